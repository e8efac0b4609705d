#include "engine/Log.hpp"
#include "platform/Jni.hpp"

// A browser page has no JVM: the desktop host in the page answers the bridge instead.
namespace engine::jni {

bool loaded() { return false; }

void sendToJava(const std::string&) { logError("bridge: no Java host in the browser"); }

} // namespace engine::jni
