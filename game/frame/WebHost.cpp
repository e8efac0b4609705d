/*
 * Passes outgoing bridge messages to a function the page supplies as Module.heartmendHost, and
 * queues the page's answers for the game. install() has to succeed first: until then answers are
 * dropped.
 */
#include "frame/WebHost.hpp"

#ifdef __EMSCRIPTEN__
#include "engine/Host.hpp"

#include <emscripten.h>

#include <string>

namespace {
// Set only once the page's function was found, so a failed install() can be tried again.
bool gInstalled = false;

EM_JS(int, pageHasHost, (), { return Module.heartmendHost ? 1 : 0; });
EM_JS(void, pageHostReceive, (const char* text), {
    try {
        Module.heartmendHost(UTF8ToString(text));
    } catch (e) {
        console.error('Heartmend: the page could not take a message: ' + e);
    }
});
} // namespace

bool WebHost::install() {
    if (gInstalled) return true;
    if (!pageHasHost()) return false;
    gInstalled = true;
    engine::host::setDesktopHost([](const std::string& text) { pageHostReceive(text.c_str()); });
    return true;
}

// The page's answer: queued as any incoming message and delivered at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void heartmend_host_answer(const char* text) {
    if (!gInstalled || !text) return;
    std::string message(text);
    // A message of exactly the limit still passes.
    if (message.size() > engine::host::kMaxQueuedBytes) {
        engine::host::refuseOversized();
        return;
    }
    engine::host::post(std::move(message));
}
#else
bool WebHost::install() { return false; }
#endif
