#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace engine::content {

// "a/b/c" into its names; "" has none. False when a name is empty ("a//b", "/a").
bool splitPath(std::string_view path, std::vector<std::string>& names);

// Follows child names down from `from`; null when one is missing. `chain` (if given) gets
// every node passed, `from` excluded.
Node* followPath(Node* from, const std::vector<std::string>& names, std::vector<Node*>* chain = nullptr);

// True while every node of `chain` is still a child of the one before it (the first of
// `from`); only pointers are compared, so nodes that were freed are never touched.
bool chainIntact(const Node* from, const std::vector<Node*>& chain);

} // namespace engine::content
