#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace engine::host {

// Incoming bridge messages waiting for the main thread. Any thread may post; the main thread
// takes them in arrival order.
class MessageQueue {
public:
    void post(std::string text);
    // Everything posted so far, oldest first; the queue is left empty.
    std::deque<std::string> takeAll();
    // Puts messages that could not be delivered back in front of the newer ones.
    void putBack(std::deque<std::string> older);
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::string> messages_;
};

} // namespace engine::host
