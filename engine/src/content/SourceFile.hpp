#pragma once

#include "engine/Node.hpp"

#include <string>

namespace engine::content {

// Marks the root of a tree built from a scene file with the file's name, so that a lookup
// that fails under it can say which file lacks the node.
class SourceFile final : public Component {
public:
    explicit SourceFile(std::string file) : file_(std::move(file)) {}
    ~SourceFile() override;
    void onAdd(Node* owner) override;
    void update(float) override {}

    // The file of the nearest tree that `node` belongs to, or null.
    static const std::string* of(const Node* node);

private:
    std::string file_;
};

} // namespace engine::content
