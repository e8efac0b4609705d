#pragma once

#include "engine/Events.hpp"
#include "engine/Types.hpp"

#include <vector>

namespace engine::platform {

// One touch or key as the platform saw it, waiting for the start of the next frame.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
    Kind kind;
    Vec2 point;                  // view pixels, origin top left (touches)
    KeyCode key = KeyCode::None; // keys

    bool operator==(const InputEvent&) const = default;
};

using InputQueue = std::vector<InputEvent>;

void deliver(const InputEvent& event, EventDispatcher& dispatcher);

} // namespace engine::platform
