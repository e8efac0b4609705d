#pragma once

#include <jni.h>

// What a game's own JNI exports call when the game runs as a native library in a JVM. The
// game names its Java classes; the engine keeps the JVM, the message queue and the main loop.
namespace engine::java {

// From the library's JNI_OnLoad: keeps the JVM and looks up helperClass (a JNI path), whose
// static RecieveCppMessage(String) takes the game's outgoing messages. Returns the JNI
// version to hand back to the JVM, or JNI_ERR.
jint onLoad(JavaVM* vm, const char* helperClass);
// From the library's JNI_OnUnload.
void onUnload(JavaVM* vm);

// The body of the native method through which Java hands the game one message. Safe on any
// Java thread: the text is only copied and queued; the game gets it on its own thread at the
// start of its next frame. A null text is ignored.
void receive(JNIEnv* env, jstring json);

// The body of the native method that runs the whole game on the calling Java thread:
// calls main(argc, argv) with the program name and the Java arguments as UTF-8, and returns
// its status. One run at a time per process (a second one is refused with status 1).
jint run(JNIEnv* env, jobjectArray args, const char* program, int (*main)(int argc, char** argv));

} // namespace engine::java
