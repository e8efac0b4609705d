#pragma once

#include "content/SceneDef.hpp"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::content {

// Builds node trees from scene definitions; embedded files come from the content cache.
class NodeFactory {
public:
    // Deeper than this, an embedding is taken for a runaway and left empty.
    static constexpr std::size_t kMaxEmbedDepth = 16;
    // Most nodes one file may expand to with what it embeds: the largest screen has about 300,
    // while files that each embed the next many times multiply past a million under the depth
    // limit. Past it the rest of the tree is left out.
    static constexpr std::size_t kMaxNodes = 10000;

    // The tree of `scene`, read from `file` (for error lines and embedding cycles).
    static Node* build(const SceneDef& scene, const std::string& file);

private:
    explicit NodeFactory(const std::string& file) { files_.push_back(file); }

    Node* buildNode(const NodeDef& def, const std::string& path);
    Node* make(const NodeDef& def, const std::string& path);
    Node* embed(const NodeDef& def, const std::string& path);
    Node* picture(const NodeDef& def, const std::string& path, bool bar);
    void apply(const NodeDef& def, Node* node, const std::string& path);
    bool pictureExists(const std::string& picture, const std::string& path, const char* what);
    std::string where(const std::string& path) const;

    std::vector<std::string> files_; // the files being built, innermost last
    std::vector<std::string> paths_; // their full paths, which tell a cycle
    std::size_t built_ = 0;          // nodes made so far
};

} // namespace engine::content
