// The native library's entries, named after the Java classes in java/com/velloq/heartmend.
#include "frame/AppInfo.hpp"
#include "frame/GameMain.hpp"

#include "engine/JavaBridge.hpp"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return engine::java::onLoad(vm, heartmendApp().javaHelperClass.c_str());
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) { engine::java::onUnload(vm); }

// AndroidNDKHelper.CPPNativeCallHandler(String): any Java thread.
JNIEXPORT void JNICALL Java_com_velloq_heartmend_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jclass,
                                                                                       jstring json) {
    engine::java::receive(env, json);
}

// HeartmendNative.run(String[]): the whole game on the calling thread.
JNIEXPORT jint JNICALL Java_com_velloq_heartmend_HeartmendNative_run(JNIEnv* env, jclass, jobjectArray args) {
    return engine::java::run(env, args, heartmendApp().name.c_str(), gameMain);
}

} // extern "C"
