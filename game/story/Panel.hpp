#pragma once

#include "frame/Names.hpp"

#include <string>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// A new timeline of `file` run on `node` and paused at frame 0, so the node shows the file as
// written until something plays (the node owns it).
engine::Timeline* pausedTimeline(engine::Node* node, const std::string& file);

// A task panel, popup or back layer: a child of the room with its own scene file's timeline.
struct Panel {
    engine::Node* node = nullptr;         // not owned
    engine::Timeline* timeline = nullptr; // owned by node

    // `parent` is the root of the file the panel is in.
    static Panel load(engine::Node* parent, const content::Embedded& panel);
};
