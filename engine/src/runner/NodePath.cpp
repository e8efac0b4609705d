/*
 * Turns a script's node path into segments and looks for them in a node tree. parse() checks the
 * text and builds the segment list. find() then walks down from the root's children through
 * search(), and matches() tests one node by comparing it and its ancestors with the segments, last
 * one first.
 */
#include "runner/NodePath.hpp"

#include "engine/Log.hpp"
#include "engine/Node.hpp"

namespace engine::runner {

std::optional<NodePath> NodePath::parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<NodePath> {
        if (error) *error = "bad node path '" + excerpt(text) + "': " + why;
        return std::nullopt;
    };
    NodePath path;
    path.text_ = text;
    std::string_view rest = text;
    if (rest.starts_with('/')) {
        path.anchored_ = true;
        rest.remove_prefix(1);
    }
    if (rest.empty()) return fail("no name");
    while (!rest.empty()) {
        if (rest.starts_with('@')) {
            if (rest.size() == 1) return fail("'@' needs a picture file");
            // The remainder goes in with its slashes, so a picture segment ends the path:
            // "Panel/@Small/1.png" gives the name Panel and the picture Small/1.png.
            path.segments_.push_back({Segment::Kind::Picture, std::string(rest.substr(1))});
            break;
        }
        const auto slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty()) return fail("empty name");
        path.segments_.push_back({name == "*" ? Segment::Kind::Any : Segment::Kind::Name, std::string(name)});
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
        if (rest.empty()) return fail("ends with '/'");
    }
    return path;
}

bool NodePath::Segment::matches(const Node& node) const {
    switch (kind) {
    case Kind::Any: return true;
    case Kind::Name: return node.name() == text;
    case Kind::Picture: {
        // The picture as the game named it, or by its last folders ("1.png" for "Small/1.png").
        const std::string& file = node.pictureFile();
        if (file == text) return true;
        // The character before the suffix must be '/': "1.png" matches "Small/1.png" (index 11 - 5
        // - 1 = 5) but not "Small/11.png".
        return file.size() > text.size() && file.ends_with(text) && file[file.size() - text.size() - 1] == '/';
    }
    }
    return false;
}

bool NodePath::matches(const Node* node, const Node* root) const {
    // Walk up from the node, the segments from last to first; the root is never one of them.
    for (auto seg = segments_.rbegin(); seg != segments_.rend(); ++seg) {
        if (!node || node == root || !seg->matches(*node)) return false;
        node = node->parent();
    }
    // The loop leaves `node` at the parent of the first segment's node, so "/a/b" needs that
    // parent to be the root.
    return !anchored_ || node == root;
}

Node* NodePath::find(Node* root) const {
    if (!root) return nullptr;
    for (Node* child : root->children())
        if (Node* found = search(child, root, 1)) return found;
    return nullptr;
}

// `depth` is 1 at the root's children. An unanchored path of n segments can't fit above depth n,
// so shallower nodes skip the test. An anchored one stops descending at n, which keeps the segment
// index in range.
Node* NodePath::search(Node* node, const Node* root, int depth) const {
    const int n = int(segments_.size());
    if (anchored_) {
        // Anchored paths only go down along matching names.
        if (!segments_[depth - 1].matches(*node)) return nullptr;
        if (depth == n) return node;
    } else if (depth >= n && matches(node, root)) {
        return node;
    }
    for (Node* child : node->children())
        if (Node* found = search(child, root, depth + 1)) return found;
    return nullptr;
}

} // namespace engine::runner
