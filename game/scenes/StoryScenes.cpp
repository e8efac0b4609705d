#include "scenes/StoryScenes.hpp"

#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

namespace story {
namespace {

using Factory = engine::Scene* (*)();

// Story scenes not yet in this build have no factory; their boards and buttons open nothing.
Factory factoryFor(int number) {
    switch (number) {
    case GamePlayScenceBreakUp::kNumber:
        return &GamePlayScenceBreakUp::createScene;
    default:
        return nullptr;
    }
}

} // namespace

bool hasScene(int number) { return factoryFor(number) != nullptr; }

engine::Scene* createScene(int number) {
    Factory f = factoryFor(number);
    return f ? f() : nullptr;
}

} // namespace story
