#pragma once

#include <vector>

namespace engine {

class Node;

// Appends `root` and its subtree in drawing order: children below local z 0 before their
// parent, the rest after it, then stably sorted by global z. Hidden subtrees are skipped
// unless `includeHidden` (touch order counts nodes whatever they show).
void appendDrawOrder(Node* root, std::vector<Node*>& out, bool includeHidden);

} // namespace engine
