#pragma once

#include "engine/Types.hpp"

#include <string>
#include <vector>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// The row of task buttons "btn0", "btn1" ... of a scene. The current task is hinted by the
// scene timeline looping "btnAni" + index; taking a task stops the hint with "btnEmpty" + index.
class TaskButtons {
public:
    void load(engine::Node* root, engine::Timeline* timeline, int count);

    // Enables button i and starts its hint.
    void hint(int i);
    // The first enabled button whose box contains the point, or -1.
    int hit(engine::Vec2 point) const;
    // Ends the hint of button i; its enabled flag is the scene's to clear.
    void take(int i);

    engine::Node* button(int i) const { return buttons_[i]; }
    bool isEnabled(int i) const { return enabled_[i]; }
    void setEnabled(int i, bool on) { enabled_[i] = on; }
    int count() const { return int(buttons_.size()); }

private:
    engine::Timeline* timeline_ = nullptr;
    std::vector<engine::Node*> buttons_; // not owned
    std::vector<bool> enabled_;
};
