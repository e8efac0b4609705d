/*
 * Keeps a process-wide map from the root node of a tree to the component that names its scene
 * file, and answers questions by walking from a node up through its parents to the first one in
 * the map. onAdd registers the owner and the destructor takes the entry out.
 */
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
    // A second component added to the same node has overwritten the entry, so the older one must
    // leave it alone.
    if (it != roots().end() && it->second == this) roots().erase(it);
}

void SourceFile::onAdd(Node* owner) {
    Component::onAdd(owner);
    roots()[owner] = this;
}

const SourceFile* SourceFile::nearest(const Node* node) {
    for (; node; node = node->parent()) {
        auto it = roots().find(node);
        if (it != roots().end()) return it->second;
    }
    return nullptr;
}

const std::string* SourceFile::of(const Node* node) {
    const SourceFile* source = nearest(node);
    return source ? &source->file_ : nullptr;
}

bool SourceFile::inUnusable(const Node* node) {
    const SourceFile* source = nearest(node);
    return source && source->unusable_;
}

} // namespace engine::content
