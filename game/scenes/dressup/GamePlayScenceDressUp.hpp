#pragma once

#include "scenes/dressup/DressUpNames.hpp"
#include "story/CategoryGrid.hpp"
#include "story/ItemFlight.hpp"
#include "story/PhotoPopup.hpp"
#include "story/StoryScene.hpp"

#include <array>
#include <string>

namespace engine {
class Node;
class ParticleSystem;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
} // namespace engine

// Scene 1: her boyfriend calls, and she dresses up for him: a dress, a bag, a cap, socks and
// shoes picked from a sliding grid fly onto her, and a photo keeps the look.
class GamePlayScenceDressUp : public StoryScene {
public:
    static constexpr int kNumber = 1;
    static constexpr int kCategories = 5;
    static constexpr double kCategoryBusy = 0.5;
    static constexpr double kBurstAfterLanding = 2;

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceDressUp();

    // What tests look at.
    const CategoryGrid& categoryGrid() const { return grid; }
    const PhotoPopup& photo() const { return photoPopup; }
    engine::Timeline* danceTimeline() const { return girlDanceTimeline; }
    // The category must be 0 to 4, since the array access is not checked.
    engine::Sprite* target(int category) const { return categoryTarget[std::size_t(category)]; }
    bool isLookChanged() const { return lookChanged; }

protected:
    void touchScene(engine::Vec2 p) override;
    void onNext() override;

private:
    void LoadButton();
    void startSparkles();
    void openCategory(int category);
    void pick(int k, engine::Vec2 from);
    void land(int category, int k);
    // The hints: the next category not worn yet, or the next button once she wears all five.
    void offerNextCategory();
    void offerPicture();

    engine::Node* popupRoot = nullptr;
    engine::Timeline* popupTimeline = nullptr; // owned by popupRoot
    engine::Node* girl = nullptr;
    engine::Timeline* girlTimeline = nullptr;      // "Breathing"
    engine::Timeline* girlDanceTimeline = nullptr; // "dance0" ... "dance4"
    std::array<engine::Sprite*, kCategories> categoryTarget{};
    engine::Sprite* dressDown = nullptr;
    engine::Sprite* armLeftDress = nullptr;
    engine::Sprite* armRightDress = nullptr;
    engine::Sprite* leftLeg1 = nullptr;
    engine::Sprite* leftLeg2 = nullptr;
    engine::Sprite* leftLeg3 = nullptr;
    engine::Sprite* rightLeg1 = nullptr;
    engine::Node* buttonBg = nullptr;
    engine::Timeline* buttonBgTimeline = nullptr; // "GridCome", "ButtonAni"
    CategoryGrid grid;
    int chosenItemIndex = 0;
    std::array<bool, kCategories> worn{};
    bool cameraAllowed = true;
    // Set when a piece is picked, not when it lands, and lets the camera answer from then on.
    bool lookChanged = false;
    engine::ParticleSystem* moveParticleA = nullptr;
    engine::ParticleSystem* moveParticleB = nullptr;
    ItemFlight flight;
    PhotoPopup photoPopup;

    const DressUpNames& n = content::names<DressUpNames>();
};
