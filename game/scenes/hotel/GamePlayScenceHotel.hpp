#pragma once

#include "scenes/hotel/HotelNames.hpp"
#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"
#include "story/StoryScene.hpp"
#include "story/StyleGrid.hpp"

#include <array>

namespace engine {
class Node;
class ParticleSystem;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
} // namespace engine

// Scene 6, the last chapter: she and the boy get the hotel's dining room ready for a dinner
// (clean the table, lay a cloth, light the candles), mend the musician's guitar, make a ring,
// and they kiss.
class GamePlayScenceHotel : public StoryScene {
public:
    static constexpr int kNumber = 6;
    static constexpr float kCleanerRest = 0.46f;
    static constexpr float kPolisherRest = 0.53f;

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceHotel();

    // What tests look at.
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::Timeline* guitarHints() const { return guitarPanel.timeline; }
    engine::Timeline* ringHints() const { return ringPanel.timeline; }
    const Character& signerCast() const { return signer; }
    const DragChain& taskChain() const { return tasks; }
    engine::ParticleSystem* endHearts() const { return heartEnd; }

protected:
    void touchScene(engine::Vec2 p) override;

private:
    void loadTasks();
    void loadPanels();
    void openPanel(const Panel& panel, DragChain& chain);
    void rememberButtonHomes();
    void cleaned();
    bool touchClothGrid(engine::Vec2 p);
    void chooseCloth(int k);
    void tuneGuitar();
    void guitarMended();
    void ringPolished();
    void ending();

    const HotelNames& n = content::names<HotelNames>();
    Panel back;
    Character girl;
    Character boy;
    Character signer;

    // The task buttons; the cleaning tool and the candles are dragged off their discs.
    DragChain tasks{this};
    std::array<engine::Node*, 2> dustSpots{}; // wiped one at a time by the cleaner
    engine::Node* cleanerDust = nullptr;

    engine::Sprite* table = nullptr;
    StyleGrid cloths;

    Panel guitarPanel;
    DragChain guitar{this};
    Panel ringPanel;
    DragChain ring{this};
    engine::ParticleSystem* heartEnd = nullptr;
};
