#pragma once

// What a game's own JNI exports call when the game runs as a native library in a JVM. The
// game names its Java classes; the engine keeps the JVM, the message queue and the main loop.
// The JVM's handles pass through as they came (a JavaVM*, a JNIEnv*, a jstring, a
// jobjectArray): only the engine's JNI source looks inside them, so only the files that
// define JNI exports need the JNI headers.
namespace engine::java {

using JavaVmHandle = void*;
using JniEnvHandle = void*;
using JavaStringHandle = void*;
using JavaArrayHandle = void*;

// From the library's JNI_OnLoad: keeps the JVM and looks up helperClass (a JNI path), whose
// static RecieveCppMessage(String) takes the game's outgoing messages. Returns the JNI
// version to hand back to the JVM, or JNI_ERR.
int onLoad(JavaVmHandle vm, const char* helperClass);
// From the library's JNI_OnUnload.
void onUnload(JavaVmHandle vm);

// The body of the native method through which Java hands the game one message. Safe on any
// Java thread: the text is only copied and queued; the game gets it on its own thread at the
// start of its next frame. A null text is ignored.
void receive(JniEnvHandle env, JavaStringHandle json);

// The body of the native method that runs the whole game on the calling Java thread:
// calls main(argc, argv) with the program name and the Java arguments as UTF-8, and returns
// its status. One run at a time per process (a second one is refused with status 1).
int run(JniEnvHandle env, JavaArrayHandle args, const char* program, int (*main)(int argc, char** argv));

} // namespace engine::java
