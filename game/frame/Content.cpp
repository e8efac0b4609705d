#include "frame/Content.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace content {

engine::Node* load(const std::string& file) { return engine::SceneReader::createNode(file); }

engine::Timeline* timeline(engine::Node* node, const std::string& file) {
    return engine::SceneReader::runTimeline(node, file);
}

engine::Node* child(engine::Node* parent, const char* name) { return engine::SceneReader::child(parent, name); }

engine::Node* path(engine::Node* parent, std::initializer_list<const char*> names) {
    engine::Node* node = parent;
    for (const char* name : names) node = child(node, name);
    return node;
}

engine::Sprite* sprite(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::Sprite>(parent, name);
}

engine::Sprite* sprite(engine::Node* parent, std::initializer_list<const char*> names) {
    engine::Node* node = parent;
    const char* last = "";
    for (const char* name : names) {
        if (*last) node = child(node, last);
        last = name;
    }
    return sprite(node, last);
}

engine::ParticleSystem* particles(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::ParticleSystem>(parent, name);
}

engine::ProgressBar* progressBar(engine::Node* parent, const char* name) {
    return engine::SceneReader::childAs<engine::ProgressBar>(parent, name);
}

} // namespace content
