// The only engine file that knows JNI; the game's own exports call in here. Two directions:
//  - out: host::send -> jni::sendToJava -> the helper class's static RecieveCppMessage(String),
//    on the sending thread (attached to the JVM as a daemon for the call if it is a native
//    thread);
//  - in: Java calls the game's native message entry on ANY of its threads; java::receive only
//    copies the text and queues it (host::post); the engine's main thread hands it to the game
//    at the start of its next frame (host::pump from the director). Nothing of the game runs on
//    the Java thread.
// java::run runs the whole game on the Java thread that calls it.

#include "platform/Jni.hpp"

#include "engine/Host.hpp"
#include "engine/JavaBridge.hpp"
#include "engine/Log.hpp"
#include "host/Unicode.hpp"

#include <jni.h>

#include <atomic>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace engine::jni {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> gVm{nullptr};
// Set once at load, before gVm is published; read-only afterwards.
jclass gHelperClass = nullptr;
jmethodID gReceive = nullptr;
std::atomic<bool> gRunning{false};

// Returns true (after printing and clearing it) when a Java exception is pending.
bool clearException(JNIEnv* env, const char* during) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    logError("bridge: Java exception during %s", during);
    return true;
}

// Native threads attached here are detached when they end.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment tAttachment;

JNIEnv* envForThisThread(JavaVM* vm) {
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, kJniVersion);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{kJniVersion, const_cast<char*>("game-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK) return nullptr;
    tAttachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

// NewStringUTF reads modified UTF-8, which differs from ours for NUL and characters outside
// the BMP; only plain ASCII goes that way, the rest is built from UTF-16.
jstring newJavaString(JNIEnv* env, const std::string& text) {
    if (host::isPlainAscii(text)) {
        jstring s = env->NewStringUTF(text.c_str());
        return clearException(env, "NewStringUTF") ? nullptr : s;
    }
    const auto utf16 = host::utf8ToUtf16(text);
    if (!utf16) {
        logError("bridge: outgoing message is not valid UTF-8 (%zu bytes), dropped", text.size());
        return nullptr;
    }
    if (utf16->size() > std::size_t(INT_MAX)) {
        logError("bridge: outgoing message too long (%zu bytes), dropped", text.size());
        return nullptr;
    }
    jstring s = env->NewString(reinterpret_cast<const jchar*>(utf16->data()), jsize(utf16->size()));
    return clearException(env, "NewString") ? nullptr : s;
}

// Copies a Java string as standard UTF-8; nullopt for text with unpaired surrogates.
std::optional<std::string> fromJavaString(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(std::size_t(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (clearException(env, "GetStringRegion")) return std::nullopt;
    return host::utf16ToUtf8(utf16);
}

void findHelper(JNIEnv* env, const char* helperClass) {
    jclass local = helperClass ? env->FindClass(helperClass) : nullptr;
    if (clearException(env, "FindClass") || !local) {
        logError("bridge: Java class %s not found, outgoing messages will be dropped",
                 helperClass ? helperClass : "(none)");
        return;
    }
    jmethodID receive = env->GetStaticMethodID(local, "RecieveCppMessage", "(Ljava/lang/String;)V");
    if (clearException(env, "GetStaticMethodID") || !receive) {
        logError("bridge: %s has no static RecieveCppMessage(String), outgoing messages will be dropped", helperClass);
        env->DeleteLocalRef(local);
        return;
    }
    gHelperClass = static_cast<jclass>(env->NewGlobalRef(local));
    gReceive = receive;
    env->DeleteLocalRef(local);
}

// The Java arguments as owned UTF-8 strings after a program name; false on unreadable text.
bool readArguments(JNIEnv* env, jobjectArray args, const char* program, std::vector<std::string>& out) {
    out.assign(1, program ? program : "game");
    const jsize count = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto arg = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        if (clearException(env, "GetObjectArrayElement")) return false;
        std::optional<std::string> text = arg ? fromJavaString(env, arg) : std::string();
        env->DeleteLocalRef(arg);
        if (!text) {
            logError("launcher: argument %d is not valid text", int(i));
            return false;
        }
        out.push_back(std::move(*text));
    }
    return true;
}

} // namespace

bool loaded() { return gVm.load(std::memory_order_acquire) != nullptr; }

void sendToJava(const std::string& text) {
    JavaVM* vm = gVm.load(std::memory_order_acquire);
    if (!vm || !gHelperClass) return;
    JNIEnv* env = envForThisThread(vm);
    if (!env) {
        logError("bridge: this thread cannot be attached to the JVM, message dropped");
        return;
    }
    clearException(env, "an earlier Java call");
    // The game's thread sits inside one long native call; without a frame per message its
    // local references would pile up until the game ends.
    if (env->PushLocalFrame(4) != JNI_OK) {
        clearException(env, "PushLocalFrame");
        logError("bridge: no room for JNI references, message dropped");
        return;
    }
    if (jstring message = newJavaString(env, text)) {
        env->CallStaticVoidMethod(gHelperClass, gReceive, message);
        clearException(env, "RecieveCppMessage");
    }
    env->PopLocalFrame(nullptr);
}

} // namespace engine::jni

namespace engine::java {

int onLoad(JavaVmHandle vmHandle, const char* helperClass) {
    auto* vm = static_cast<JavaVM*>(vmHandle);
    void* env = nullptr;
    if (vm->GetEnv(&env, jni::kJniVersion) != JNI_OK) return JNI_ERR;
    jni::findHelper(static_cast<JNIEnv*>(env), helperClass);
    jni::gVm.store(vm, std::memory_order_release);
    return jni::kJniVersion;
}

void onUnload(JavaVmHandle vmHandle) {
    auto* vm = static_cast<JavaVM*>(vmHandle);
    jni::gVm.store(nullptr, std::memory_order_release);
    void* env = nullptr;
    if (jni::gHelperClass && vm->GetEnv(&env, jni::kJniVersion) == JNI_OK)
        static_cast<JNIEnv*>(env)->DeleteGlobalRef(jni::gHelperClass);
    jni::gHelperClass = nullptr;
    jni::gReceive = nullptr;
}

// Any Java thread: copy and queue, never touch game state here.
void receive(JniEnvHandle envHandle, JavaStringHandle jsonHandle) {
    auto* env = static_cast<JNIEnv*>(envHandle);
    auto json = static_cast<jstring>(jsonHandle);
    if (!json) return;
    // Each UTF-16 unit is at least one byte of UTF-8: a longer text can never be queued.
    if (std::size_t(env->GetStringLength(json)) > host::kMaxQueuedBytes) {
        host::refuseOversized();
        return;
    }
    std::optional<std::string> text = jni::fromJavaString(env, json);
    if (!text) {
        logError("bridge: incoming message is not valid UTF-16, dropped");
        return;
    }
    host::post(std::move(*text));
}

int run(JniEnvHandle envHandle, JavaArrayHandle argsHandle, const char* program, int (*main)(int argc, char** argv)) {
    auto* env = static_cast<JNIEnv*>(envHandle);
    auto args = static_cast<jobjectArray>(argsHandle);
    if (!main) {
        logError("launcher: this library holds no game");
        return 1;
    }
    // The engine has one director and one main loop per process.
    if (jni::gRunning.exchange(true)) {
        logError("launcher: the game is already running");
        return 1;
    }
    std::vector<std::string> arguments;
    jint status = 1;
    if (jni::readArguments(env, args, program, arguments)) {
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        status = main(int(arguments.size()), argv.data());
    }
    jni::gRunning = false;
    return status;
}

} // namespace engine::java
