#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace engine::host {

// Incoming bridge messages waiting for the main thread. Any thread may post; the main thread
// takes them in arrival order. The queue is bounded: a host that floods it is refused until
// the game has caught up, instead of growing the game's memory without end.
class MessageQueue {
public:
    struct Limits {
        std::size_t messages; // most messages held at once
        std::size_t bytes;    // most bytes of text held at once
    };

    explicit MessageQueue(Limits limits) : limits_(limits) {}

    // False when the message was refused: it would not fit, or the queue was full a moment ago
    // and has not yet drained to half of its limits. A message longer than the whole queue is
    // counted apart (takeOversized) and does not make the queue refuse the next ones.
    bool post(std::string text);
    // Counts a message that was refused before it was even copied (longer than the limit).
    void refuseOversized();
    // The oldest messages, up to `most` of them and `mostBytes` of text (but always the first
    // one, however long); the rest stay queued.
    std::deque<std::string> take(std::size_t most, std::size_t mostBytes);
    // Puts messages that could not be delivered back in front of the newer ones.
    void putBack(std::deque<std::string> older);
    std::size_t size() const;
    // The number of refusal bursts that began since the last call: a burst starts with a
    // refusal and ends with the next message taken in.
    std::size_t takeNewBursts();
    // The messages longer than the whole queue refused since the last call.
    std::size_t takeOversized();

private:
    void refuseLocked();

    const Limits limits_;
    mutable std::mutex mutex_;
    std::deque<std::string> messages_;
    std::size_t bytes_ = 0;
    bool refusing_ = false;
    std::size_t newBursts_ = 0;
    std::size_t oversized_ = 0;
};

} // namespace engine::host
