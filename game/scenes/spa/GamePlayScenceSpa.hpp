#pragma once

#include "scenes/spa/SpaNames.hpp"
#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"
#include "story/StoryScene.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
class PhysicsWorld;
class Scene;
class Timeline;
} // namespace engine

// Scene 3: a boy comforts the crying girl, then eight spa tools, one after the other, wash
// away the tears, the red eye, the pimples and the dark circles until she smiles.
class GamePlayScenceSpa : public StoryScene {
public:
    static constexpr int kNumber = 3;
    static constexpr int kTools = 8;

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceSpa();

    // What tests and tools look at.
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::Timeline* popupHints() const { return popup.timeline; }
    engine::Timeline* boyTimeline() const { return boy; }
    const Character& girlCast() const { return girl; }
    const DragChain& toolChain() const { return tools; }

protected:
    void enterScene() override;

private:
    void loadFace();
    void loadTools();
    // The girl's two timelines back to breathing and crying, with the burst and a happy word.
    std::vector<Cue> calmAgain() const;

    Character girl;
    engine::Node* faceMask = nullptr;
    engine::Node* redEye = nullptr;
    std::array<engine::Node*, 3> pimples{};
    std::array<engine::Node*, 2> darkCircles{};
    std::array<engine::Node*, 2> roughHair{};
    std::array<engine::Node*, 2> tears{};
    Panel popup;
    engine::Timeline* boy = nullptr;
    DragChain tools{this};

    const SpaNames& n = content::names<SpaNames>();
};
