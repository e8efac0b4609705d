#include "host/MessageQueue.hpp"

#include <iterator>

namespace engine::host {

bool MessageQueue::post(std::string text) {
    std::lock_guard lock(mutex_);
    // Longer than the whole queue: it could never be taken, whatever the queue holds.
    if (text.size() > limits_.bytes) {
        ++oversized_;
        return false;
    }
    // Messages put back while posts arrived may hold the queue above its limit for a while.
    const bool fits =
        messages_.size() < limits_.messages && bytes_ <= limits_.bytes && text.size() <= limits_.bytes - bytes_;
    // Once full, it takes in again only when it has drained to half, which keeps the refusals
    // of one flood together.
    const bool drained = messages_.size() <= limits_.messages / 2 && bytes_ <= limits_.bytes / 2;
    if (!fits || (refusing_ && !drained)) {
        refuseLocked();
        return false;
    }
    refusing_ = false;
    bytes_ += text.size();
    messages_.push_back(std::move(text));
    return true;
}

void MessageQueue::refuseOversized() {
    std::lock_guard lock(mutex_);
    ++oversized_;
}

// Needs mutex_ held already; locking again here would deadlock, as std::mutex is not recursive.
void MessageQueue::refuseLocked() {
    if (!refusing_) ++newBursts_;
    refusing_ = true;
}

std::deque<std::string> MessageQueue::take(std::size_t most, std::size_t mostBytes) {
    std::deque<std::string> taken;
    std::size_t takenBytes = 0;
    std::lock_guard lock(mutex_);
    while (!messages_.empty() && taken.size() < most) {
        const std::size_t size = messages_.front().size();
        // With mostBytes 100 and 60 taken, a message of 50 stays queued. The first one skips this
        // test, or an oversized message would block the queue for good.
        if (!taken.empty() && (takenBytes >= mostBytes || size > mostBytes - takenBytes)) break;
        takenBytes += size;
        bytes_ -= size;
        taken.push_back(std::move(messages_.front()));
        messages_.pop_front();
    }
    return taken;
}

void MessageQueue::putBack(std::deque<std::string> older) {
    std::lock_guard lock(mutex_);
    for (const std::string& text : older) bytes_ += text.size();
    messages_.insert(messages_.begin(), std::make_move_iterator(older.begin()), std::make_move_iterator(older.end()));
}

std::size_t MessageQueue::size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

std::size_t MessageQueue::takeOversized() {
    std::lock_guard lock(mutex_);
    const std::size_t count = oversized_;
    oversized_ = 0;
    return count;
}

std::size_t MessageQueue::takeNewBursts() {
    std::lock_guard lock(mutex_);
    const std::size_t bursts = newBursts_;
    newBursts_ = 0;
    return bursts;
}

} // namespace engine::host
