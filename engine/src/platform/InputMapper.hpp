#pragma once

#include "engine/Events.hpp"
#include "engine/Types.hpp"
#include "platform/InputEvent.hpp"

#include <SDL_events.h>

#include <optional>

namespace engine::platform {

// Turns SDL's mouse, finger and key events into the game's one finger and its keys.
class InputMapper {
public:
    // `pixelsPerUnit`: view pixels per window coordinate (the drawable can be larger than the
    // window); `frame`: the view's size in pixels, for the fingers' normalised positions.
    std::optional<InputEvent> map(const SDL_Event& event, Vec2 pixelsPerUnit, Size frame);
    bool touching() const { return mouseDown_ || finger_.has_value(); }

    static KeyCode keyCode(SDL_Keycode key);

private:
    std::optional<InputEvent> mapMouse(const SDL_Event& event, Vec2 pixelsPerUnit);
    std::optional<InputEvent> mapFinger(const SDL_Event& event, Size frame);

    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_; // the one finger followed; others are ignored
};

} // namespace engine::platform
