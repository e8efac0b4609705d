/*
 * Flattens a node tree into a drawing list: a recursive walk gives the local order, then a sort
 * applies global z.
 */
#include "scene/DrawOrder.hpp"

#include "engine/Node.hpp"

#include <algorithm>

namespace engine {
namespace {

void visit(Node* node, std::vector<Node*>& out, bool includeHidden) {
    if (!includeHidden && !node->isVisible()) return;
    const auto& kids = node->children();
    std::size_t i = 0;
    // children() comes sorted by local z, so this takes just the negative ones and leaves `i` at
    // the first child that follows the node.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i], out, includeHidden);
    out.push_back(node);
    for (; i < kids.size(); ++i) visit(kids[i], out, includeHidden);
}

} // namespace

void appendDrawOrder(Node* root, std::vector<Node*>& out, bool includeHidden) {
    if (!root) return;
    const std::size_t first = out.size();
    visit(root, out, includeHidden);
    // Sorts only what this call appended; earlier entries in `out` keep their places.
    std::stable_sort(out.begin() + std::ptrdiff_t(first), out.end(),
                     [](const Node* a, const Node* b) { return a->globalZOrder() < b->globalZOrder(); });
}

} // namespace engine
