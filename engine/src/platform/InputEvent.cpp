#include "platform/InputEvent.hpp"

namespace engine::platform {

void deliver(const InputEvent& e, EventDispatcher& dispatcher) {
    switch (e.kind) {
    case InputEvent::Kind::TouchBegan: dispatcher.touchBegan(e.point); break;
    case InputEvent::Kind::TouchMoved: dispatcher.touchMoved(e.point); break;
    case InputEvent::Kind::TouchEnded: dispatcher.touchEnded(e.point); break;
    case InputEvent::Kind::TouchCancelled: dispatcher.touchCancelled(e.point); break;
    case InputEvent::Kind::KeyPressed: dispatcher.keyPressed(e.key); break;
    case InputEvent::Kind::KeyReleased: dispatcher.keyReleased(e.key); break;
    }
}

} // namespace engine::platform
