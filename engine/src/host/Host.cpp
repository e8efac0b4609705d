#include "engine/Host.hpp"

#include "engine/Log.hpp"
#include "engine/Trace.hpp"
#include "host/MessageQueue.hpp"
#include "platform/Jni.hpp"
#include "runner/Recorder.hpp"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace engine::host {
namespace {

using Handler = std::function<void(const std::string&)>;

// A handler is swapped as a whole, so one being called stays alive even if it replaces itself.
class HandlerSlot {
public:
    void set(Handler handler) {
        auto next = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
        std::lock_guard lock(mutex_);
        current_.swap(next);
    }
    std::shared_ptr<const Handler> get() const {
        std::lock_guard lock(mutex_);
        return current_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Handler> current_;
};

struct State {
    HandlerSlot desktop;
    HandlerSlot receiver;
    MessageQueue incoming{{kMaxQueuedMessages, kMaxQueuedBytes}};
    std::atomic<bool> pumping{false};
};

// Never destroyed: Java threads may still post while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

// A throwing handler must not take the bridge down with it.
void callSafely(const Handler& handler, const std::string& text, const char* who) {
    try {
        handler(text);
    } catch (const std::exception& e) {
        logError("bridge: the %s failed on a message: %s", who, e.what());
    } catch (...) {
        logError("bridge: the %s failed on a message", who);
    }
}

} // namespace

void send(const std::string& text) {
    trace::event("send", {{"text", text}});
    if (jni::loaded()) {
        jni::sendToJava(text);
        return;
    }
    if (auto inbox = state().desktop.get()) callSafely(*inbox, text, "desktop host");
}

void setDesktopHost(std::function<void(const std::string&)> inbox) { state().desktop.set(std::move(inbox)); }

void setReceiver(std::function<void(const std::string&)> receiver) { state().receiver.set(std::move(receiver)); }

bool post(std::string text) { return state().incoming.post(std::move(text)); }

void refuseOversized() { state().incoming.refuseOversized(); }

void pump() {
    State& s = state();
    // A pump from inside a delivery would let newer messages overtake the rest of this batch.
    if (s.pumping.exchange(true)) return;
    if (s.incoming.takeNewBursts() > 0)
        logError("bridge: the incoming queue is full (%zu messages or %zu bytes); messages are dropped "
                 "until it has drained to half",
                 kMaxQueuedMessages, kMaxQueuedBytes);
    if (const std::size_t n = s.incoming.takeOversized())
        logError("bridge: dropped %zu incoming message%s longer than the whole queue (%zu bytes)", n, n == 1 ? "" : "s",
                 kMaxQueuedBytes);
    // Without a receiver the messages wait: the Java side may answer before the game is set up.
    std::deque<std::string> batch =
        s.receiver.get() ? s.incoming.take(kMaxDeliveredPerPump, kMaxDeliveredBytesPerPump) : std::deque<std::string>{};
    while (!batch.empty()) {
        auto receiver = s.receiver.get();
        if (!receiver) break;
        const std::string text = std::move(batch.front());
        batch.pop_front();
        trace::event("recv", {{"text", text}});
        if (auto* recorder = runner::Recorder::active()) recorder->bridge(text);
        callSafely(*receiver, text, "message receiver");
    }
    if (!batch.empty()) s.incoming.putBack(std::move(batch));
    s.pumping = false;
}

bool inJvm() { return jni::loaded(); }

} // namespace engine::host
