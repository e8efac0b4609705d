#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace engine::runner {

// A script's way to name a node: names separated by '/', the last one the node's and the
// ones before its nearest ancestors'. '*' is any one name; "@FILE" is a node that shows the
// picture FILE and takes the rest of the path, so pictures in folders can be named
// ("@Small/1.png"); a leading '/' anchors the first name to a child of the root.
class NodePath {
public:
    // Null (and `error` set) when the text is not a path.
    static std::optional<NodePath> parse(std::string_view text, std::string* error = nullptr);

    // The first match under `root`, depth first in child order; the root itself never matches.
    Node* find(Node* root) const;
    bool matches(const Node* node, const Node* root) const;
    const std::string& text() const { return text_; }

private:
    struct Segment {
        enum class Kind { Name, Any, Picture } kind;
        std::string text;
        bool matches(const Node& node) const;
    };
    Node* search(Node* node, const Node* root, int depth) const;

    std::string text_;
    bool anchored_ = false;
    std::vector<Segment> segments_;
};

} // namespace engine::runner
