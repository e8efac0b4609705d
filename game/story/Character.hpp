#pragma once

#include "frame/Names.hpp"

#include <string>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// A character's node in a room, the root of its own file, whose idle animation is "Breathing".
struct CastName : content::Embedded {
    CastName(content::NameTable& table, const content::SceneFile& in, const std::string& path, std::string file)
        : Embedded(table, in, path, std::move(file)), breathing(*this, "Breathing") {}
    content::AnimationName breathing;
};

// A character standing in a room: one node with two timelines from its own file, the idle
// one breathing for the whole scene and the story one for popups, talking and expressions.
struct Character {
    engine::Node* node = nullptr;              // not owned
    engine::Timeline* idleTimeline = nullptr;  // owned by node
    engine::Timeline* storyTimeline = nullptr; // owned by node

    // Both timelines are made and paused at frame 0 before either plays, so that both can
    // move the character at once; then the idle one starts "Breathing".
    // `parent` is the root of the file the character is in.
    static Character load(engine::Node* parent, const CastName& cast);
};
