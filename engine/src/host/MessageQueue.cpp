#include "host/MessageQueue.hpp"

#include <iterator>

namespace engine::host {

void MessageQueue::post(std::string text) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(text));
}

std::deque<std::string> MessageQueue::takeAll() {
    std::deque<std::string> taken;
    std::lock_guard lock(mutex_);
    taken.swap(messages_);
    return taken;
}

void MessageQueue::putBack(std::deque<std::string> older) {
    std::lock_guard lock(mutex_);
    messages_.insert(messages_.begin(), std::make_move_iterator(older.begin()),
                     std::make_move_iterator(older.end()));
}

std::size_t MessageQueue::size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

} // namespace engine::host
