#pragma once

#include "frame/loadAd.hpp"

namespace engine {
class Scene;
}

// The blank start screen: resets what must start fresh at every launch, then moves on.
class Policy : public loadAd {
public:
    static engine::Scene* createScene();
    static Policy* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
