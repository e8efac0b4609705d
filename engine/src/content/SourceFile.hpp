#pragma once

#include "engine/Node.hpp"

#include <string>

namespace engine::content {

// Marks the root of a tree built from a scene file with the file's name, so that a lookup
// that fails under it can say which file lacks the node.
class SourceFile final : public Component {
public:
    // `unusable`: the tree is an empty stand-in (the file is missing or broken, or the node).
    explicit SourceFile(std::string file, bool unusable = false) : file_(std::move(file)), unusable_(unusable) {}
    ~SourceFile() override;
    void onAdd(Node* owner) override;
    void update(float) override {}

    // The file of the nearest tree that `node` belongs to, or null.
    static const std::string* of(const Node* node);
    // True when `node` belongs to a stand-in: of a file that could not be used, or of a node
    // missing from one. That was reported already, so what is missing below needs no line.
    static bool inUnusable(const Node* node);

private:
    static const SourceFile* nearest(const Node* node);

    std::string file_;
    bool unusable_ = false;
};

} // namespace engine::content
