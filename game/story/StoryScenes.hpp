#pragma once

#include "frame/UnlockFlags.hpp"

namespace engine {
class Scene;
}

// The story scenes by number: 1 dress-up, 2 breakup, 3 spa, 4 make-up, 5 classroom, 6 hotel.
// Each scene registers itself from its own source file, so adding one edits nothing here:
//
//     static const story::Registration registered{{3, "GamePlayScenceSpa", &GamePlayScenceSpa::createScene,
//                                                  4, "callUnityAd30", UnlockFlags::Video30}};
namespace story {

using Factory = engine::Scene* (*)();

struct SceneInfo {
    int number;
    const char* className;
    Factory create;
    int next;                                           // where the scene's next button leads
    const char* unlockRequest = nullptr;                // the video request while `next` is locked; null when open
    UnlockFlags::Index unlockFlag = UnlockFlags::Count; // the flag that unlocks `next`
};

struct Registration {
    explicit Registration(const SceneInfo& info);
};

// The registered scene of that number, or null.
const SceneInfo* info(int number);
bool hasScene(int number);
// A new scene of that number, or null when this build has none.
engine::Scene* createScene(int number);

} // namespace story
