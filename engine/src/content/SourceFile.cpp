#include "content/SourceFile.hpp"

#include <unordered_map>

namespace engine::content {
namespace {

// Entries leave with their component, which the node frees when it goes.
std::unordered_map<const Node*, const SourceFile*>& roots() {
    static std::unordered_map<const Node*, const SourceFile*> map;
    return map;
}

} // namespace

SourceFile::~SourceFile() {
    auto it = roots().find(owner_);
    if (it != roots().end() && it->second == this) roots().erase(it);
}

void SourceFile::onAdd(Node* owner) {
    Component::onAdd(owner);
    roots()[owner] = this;
}

const std::string* SourceFile::of(const Node* node) {
    for (; node; node = node->parent()) {
        auto it = roots().find(node);
        if (it != roots().end()) return &it->second->file_;
    }
    return nullptr;
}

} // namespace engine::content
