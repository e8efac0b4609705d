/*
 * Reduces SDL's mouse, finger and key events to a single touch and plain key presses. Mouse and
 * finger share touching(), so whichever presses first holds the touch until its own release. map
 * therefore has to see releases as well as presses, or the touch would stay held and block later
 * ones.
 */
#include "platform/InputMapper.hpp"

namespace engine::platform {

using Kind = InputEvent::Kind;

KeyCode InputMapper::keyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    default: return KeyCode::Other;
    }
}

std::optional<InputEvent> InputMapper::map(const SDL_Event& e, Vec2 pixelsPerUnit, Size frame) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return mapMouse(e, pixelsPerUnit);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return mapFinger(e, frame);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // F11 (full screen) and F3 (statistics) belong to the window; auto-repeat is not a new press.
        if (e.key.keysym.sym == SDLK_F11 || e.key.keysym.sym == SDLK_F3 || e.key.repeat) return std::nullopt;
        return InputEvent{e.type == SDL_KEYDOWN ? Kind::KeyPressed : Kind::KeyReleased, {}, keyCode(e.key.keysym.sym)};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> InputMapper::mapMouse(const SDL_Event& e, Vec2 scale) {
    // SDL also reports a finger as a mouse; the finger events carry it already.
    if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID : e.button.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
    if (e.type == SDL_MOUSEMOTION) {
        // Motion without a held press is mere hovering. With a scale of 2, a motion at x = 100
        // lands on view pixel 200.
        if (!mouseDown_) return std::nullopt;
        return InputEvent{Kind::TouchMoved, {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y}};
    }
    if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 at{float(e.button.x) * scale.x, float(e.button.y) * scale.y};
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press refused here leaves mouseDown_ false, so its motion and release are dropped as
        // well and the game gets no end without a beginning.
        if (touching()) return std::nullopt;
        mouseDown_ = true;
        return InputEvent{Kind::TouchBegan, at};
    }
    if (!mouseDown_) return std::nullopt;
    mouseDown_ = false;
    return InputEvent{Kind::TouchEnded, at};
}

std::optional<InputEvent> InputMapper::mapFinger(const SDL_Event& e, Size frame) {
    // SDL gives finger positions as fractions of the window: 0.5 on a frame 960 wide is 480.
    const Vec2 at{e.tfinger.x * frame.width, e.tfinger.y * frame.height};
    if (e.type == SDL_FINGERDOWN) {
        if (touching()) return std::nullopt;
        finger_ = e.tfinger.fingerId;
        return InputEvent{Kind::TouchBegan, at};
    }
    // Other fingers' events stop here, so a second finger can neither move nor end the touch.
    if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
    if (e.type == SDL_FINGERMOTION) return InputEvent{Kind::TouchMoved, at};
    // Forgetting the finger lets the next press, by mouse or finger, begin a new touch.
    finger_.reset();
    return InputEvent{Kind::TouchEnded, at};
}

} // namespace engine::platform
