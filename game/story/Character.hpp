#pragma once

#include <string>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// A character standing in a room: one node with two timelines from its own file, the idle
// one breathing for the whole scene and the story one for popups, talking and expressions.
struct Character {
    engine::Node* node = nullptr;              // not owned
    engine::Timeline* idleTimeline = nullptr;  // owned by node
    engine::Timeline* storyTimeline = nullptr; // owned by node

    // Both timelines are made and paused at frame 0 before either plays, so that both can
    // move the character at once; then the idle one starts "Breathing".
    static Character load(engine::Node* parent, const char* childName, const std::string& file);
};
