/*
 * Splits slash-separated node paths, walks them down a tree by child name, and later tests by
 * pointer whether the walked chain still holds.
 */
#include "content/NodePath.hpp"

#include "engine/Node.hpp"

#include <algorithm>

namespace engine::content {

bool splitPath(std::string_view path, std::vector<std::string>& names) {
    names.clear();
    if (path.empty()) return true;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        // A trailing slash leaves an empty last name, so "a/" fails with "a" already stored in
        // names.
        const std::string_view name = path.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        if (name.empty()) return false;
        names.emplace_back(name);
        if (slash == std::string_view::npos) return true;
        begin = slash + 1;
    }
}

Node* followPath(Node* from, const std::vector<std::string>& names, std::vector<Node*>* chain) {
    if (chain) chain->clear();
    Node* node = from;
    // With no names the walk ends at once and gives back from itself, with an empty chain.
    for (const std::string& name : names) {
        if (!node) return nullptr;
        node = node->getChildByName(name);
        if (chain && node) chain->push_back(node);
    }
    return node;
}

bool chainIntact(const Node* from, const std::vector<Node*>& chain) {
    const Node* parent = from;
    for (const Node* node : chain) {
        const auto& kids = parent->children();
        if (std::find(kids.begin(), kids.end(), node) == kids.end()) return false;
        // A node is read as a parent only after it was found among the children of the one before.
        parent = node;
    }
    return true;
}

} // namespace engine::content
