#pragma once

#include "engine/Node.hpp"

#include <string>

namespace engine::content {

// Marks the root of a tree built from a scene file with the file's name, so that a lookup
// that fails under it can say which file lacks the node.
class SourceFile final : public Component {
public:
    // `unusable`: the file is missing or broken and the tree is an empty stand-in.
    explicit SourceFile(std::string file, bool unusable = false) : file_(std::move(file)), unusable_(unusable) {}
    ~SourceFile() override;
    void onAdd(Node* owner) override;
    void update(float) override {}

    // The file of the nearest tree that `node` belongs to, or null.
    static const std::string* of(const Node* node);
    // True when `node` belongs to the stand-in of a file that could not be used: that was
    // reported already, so the nodes missing from it need no line each.
    static bool inUnusable(const Node* node);

private:
    static const SourceFile* nearest(const Node* node);

    std::string file_;
    bool unusable_ = false;
};

} // namespace engine::content
