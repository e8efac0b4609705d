#pragma once

#include "engine/Types.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// One draggable item: picked by a touch inside it, dragged with the finger, dropped when it
// meets its target, flown back home when released anywhere else.
struct DragItem {
    engine::Node* node = nullptr;   // not owned
    engine::Node* target = nullptr; // not owned
    engine::Vec2 home;              // where it was after loading
    bool enabled = false;           // pickable; only a drop clears it
    bool dragging = false;
};

// The items of one task panel, hinted one at a time on the panel's timeline.
class DragSet {
public:
    // Animation names are these prefixes followed by the item's index.
    struct Animations {
        std::string hint;  // looped while the item waits to be picked
        std::string empty; // the hint stops when it is picked
        std::string drop;  // it settles on its target
    };
    enum class DropTest { Overlap, TargetContainsPoint };

    void load(engine::Node* panel, engine::Timeline* timeline, const char* itemPrefix, const char* targetPrefix,
              int count, Animations names);

    // Enables item i and starts its hint.
    void hint(int i);
    // Picks the first enabled item containing the point; -1 when none.
    int pick(engine::Vec2 point);
    // The item being dragged, or -1.
    int dragged() const;
    // Moves the dragged item to the point; true when it now meets its target.
    bool dragTo(engine::Vec2 point, DropTest test);
    // The dragged item is done: flags cleared, its drop animation plays.
    int drop();
    // Sends a dragged item home in 0.3 s; `restored(i)` runs on `runner` after `restoreAfter`
    // seconds, once the hint is back. Returns the item, or -1 when nothing was dragged.
    int release(engine::Node* runner, double restoreAfter, std::function<void(int)> restored);

    DragItem& item(int i) { return items_[i]; }
    int count() const { return int(items_.size()); }
    engine::Timeline* timeline() const { return timeline_; }

private:
    engine::Timeline* timeline_ = nullptr;
    Animations names_;
    std::vector<DragItem> items_;
    int picked_ = 0;
};
