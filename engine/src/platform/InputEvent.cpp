/*
 * Hands one queued input event to the dispatcher and then, if a recorder is active, records it
 * unless it is a touch the host's screens intercepted.
 */
#include "platform/InputEvent.hpp"

#include "engine/Director.hpp"
#include "runner/Recorder.hpp"

namespace engine::platform {

void deliver(const InputEvent& e, EventDispatcher& dispatcher) {
    // Read before dispatching, because handling the event may change the flag, and a move, end or
    // cancel is judged by the state it arrived in.
    const bool wasIntercepted = dispatcher.touchIntercepted();
    switch (e.kind) {
    case InputEvent::Kind::TouchBegan: dispatcher.touchBegan(e.point); break;
    case InputEvent::Kind::TouchMoved: dispatcher.touchMoved(e.point); break;
    case InputEvent::Kind::TouchEnded: dispatcher.touchEnded(e.point); break;
    case InputEvent::Kind::TouchCancelled: dispatcher.touchCancelled(e.point); break;
    case InputEvent::Kind::KeyPressed: dispatcher.keyPressed(e.key); break;
    case InputEvent::Kind::KeyReleased: dispatcher.keyReleased(e.key); break;
    }
    // What the host's own screens took is not the game's: the replay has no such screens.
    if (auto* recorder = runner::Recorder::active()) {
        // A beginning touch is judged by the flag after its dispatch, since only then is it known
        // who took it.
        const bool intercepted =
            e.kind == InputEvent::Kind::TouchBegan ? dispatcher.touchIntercepted() : wasIntercepted;
        const bool touch = e.kind != InputEvent::Kind::KeyPressed && e.kind != InputEvent::Kind::KeyReleased;
        // Keys are recorded even while a touch is intercepted.
        if (!(touch && intercepted)) recorder->input(e, Director::instance().convertToGL(e.point));
    }
}

} // namespace engine::platform
