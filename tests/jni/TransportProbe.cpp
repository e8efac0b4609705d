// Test-only native library for the JVM transport test: drives engine::host from Java. It has
// its own JNI entries, as any game on the engine would.
#include "engine/Host.hpp"
#include "engine/JavaBridge.hpp"

#include <jni.h>
#include <string>
#include <thread>

namespace {

std::string javaToUtf8Bytes(JNIEnv* env, jbyteArray bytes) {
    const jsize n = env->GetArrayLength(bytes);
    std::string text(std::size_t(n), '\0');
    env->GetByteArrayRegion(bytes, 0, n, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::string javaAscii(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return copy;
}

void sendNumbered(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) engine::host::send(prefix + std::to_string(i));
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return engine::java::onLoad(vm, "com/velloq/heartmend/AndroidNDKHelper");
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) { engine::java::onUnload(vm); }

JNIEXPORT void JNICALL Java_com_velloq_heartmend_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jclass,
                                                                                       jstring json) {
    engine::java::receive(env, json);
}

JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_sendNumbered(JNIEnv* env, jclass, jstring prefix,
                                                                                  jint count) {
    sendNumbered(javaAscii(env, prefix), count);
}

// From a thread the JVM has never seen: the bridge must attach it, and detach it at its end.
JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_sendNumberedFromNativeThread(JNIEnv* env, jclass,
                                                                                                  jstring prefix,
                                                                                                  jint count) {
    std::thread sender(sendNumbered, javaAscii(env, prefix), int(count));
    sender.join();
}

JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_sendBytes(JNIEnv* env, jclass, jbyteArray bytes) {
    engine::host::send(javaToUtf8Bytes(env, bytes));
}

JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_startEcho(JNIEnv*, jclass) {
    engine::host::setReceiver([](const std::string& text) { engine::host::send(text); });
}

JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_pump(JNIEnv*, jclass) { engine::host::pump(); }

JNIEXPORT jboolean JNICALL Java_com_velloq_heartmend_test_TransportProbe_inJvm(JNIEnv*, jclass) {
    return engine::host::inJvm() ? JNI_TRUE : JNI_FALSE;
}

// The leak the bridge must not have: proves that -Xcheck:jni reports one in this setup.
JNIEXPORT void JNICALL Java_com_velloq_heartmend_test_TransportProbe_leakLocalReferences(JNIEnv* env, jclass,
                                                                                         jint count) {
    for (jint i = 0; i < count; ++i) {
        if (!env->NewStringUTF("leaked")) return;
    }
}

} // extern "C"
