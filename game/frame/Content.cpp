/*
 * Finds nodes in a loaded scene tree, either one level down by plain name or down a
 * slash-separated path from a screen's name table. The path forms share one walk, above, which
 * stops at the last node's parent; the one-level lookup of the wanted kind then finishes the job
 * through engine::SceneReader. So only the last node is asked for as a sprite, particle system or
 * progress bar.
 */
#include "frame/Content.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace content {
namespace {

// Down every level of the path but the last; returns the last level's name.
engine::Node* above(engine::Node* root, const std::string& path, std::string& last) {
    engine::Node* node = root;
    std::size_t from = 0;
    // For "a/b/c" the walk steps to "a", then to "b", and leaves "c" in last. Each child found is
    // the parent of the next search, so the order of the levels matters.
    for (std::size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
        node = child(node, path.substr(from, slash - from).c_str());
    // A path without a slash leaves the root as parent and the whole path as last.
    last = path.substr(from);
    return node;
}

} // namespace

engine::Node* load(const std::string& file) { return engine::SceneReader::createNode(file); }

engine::Timeline* timeline(engine::Node* node, const std::string& file) {
    return engine::SceneReader::runTimeline(node, file);
}

engine::Node* child(engine::Node* parent, const char* name) { return engine::SceneReader::child(parent, name); }

engine::Sprite* sprite(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::Sprite>(parent, name);
}

engine::ParticleSystem* particles(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::ParticleSystem>(parent, name);
}

engine::ProgressBar* progressBar(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::ProgressBar>(parent, name);
}

engine::Node* child(engine::Node* root, const NodeName& name) {
    std::string last;
    engine::Node* parent = above(root, name.path(), last);
    return child(parent, last.c_str());
}

engine::Node* child(engine::Node* root, const NodeSeries& series, int i) {
    std::string last;
    // The index goes to the series as it is, so the caller keeps it in range.
    engine::Node* parent = above(root, series[i], last);
    return child(parent, last.c_str());
}

engine::Sprite* sprite(engine::Node* root, const NodeName& name) {
    std::string last;
    engine::Node* parent = above(root, name.path(), last);
    return sprite(parent, last.c_str());
}

engine::Sprite* sprite(engine::Node* root, const NodeSeries& series, int i) {
    std::string last;
    engine::Node* parent = above(root, series[i], last);
    return sprite(parent, last.c_str());
}

engine::ParticleSystem* particles(engine::Node* root, const NodeName& name) {
    std::string last;
    engine::Node* parent = above(root, name.path(), last);
    return particles(parent, last.c_str());
}

engine::ProgressBar* progressBar(engine::Node* root, const NodeName& name) {
    std::string last;
    engine::Node* parent = above(root, name.path(), last);
    return progressBar(parent, last.c_str());
}

} // namespace content
