#pragma once

#include <string>

// The engine's side of the JVM link. Only Jni.cpp knows JNI; the rest of the engine sees this.
namespace engine::jni {

// True once the JVM has loaded this library (JNI_OnLoad ran).
bool loaded();

// Calls AndroidNDKHelper.RecieveCppMessage(text) on the calling thread, attaching it to the
// JVM first when it is a native thread. Drops the message with an error line when the text
// is not valid UTF-8 or the Java class was not found; never throws.
void sendToJava(const std::string& text);

} // namespace engine::jni
