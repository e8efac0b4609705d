#pragma once

#include "frame/loadAd.hpp"

namespace engine {
class Node;
class ParticleSystem;
class ProgressBar;
class Scene;
class Timeline;
} // namespace engine

// The loading screen: a bar that fills in small steps, then the main menu.
class Splash : public loadAd {
public:
    static engine::Scene* createScene();
    static Splash* create();
    bool init() override;

    engine::ProgressBar* bar() const { return loadingBar; }

private:
    void showLoadingBar();
    void advanceBar();

    engine::Node* loadingNode = nullptr;           // not owned
    engine::Timeline* loadingTimeline = nullptr;   // owned by loadingNode
    engine::ProgressBar* loadingBar = nullptr;     // not owned
    engine::ProgressBar* trackBar = nullptr;       // not owned
    engine::ParticleSystem* titleEffect = nullptr; // not owned
};
