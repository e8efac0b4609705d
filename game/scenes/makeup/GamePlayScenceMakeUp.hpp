#pragma once

#include "scenes/makeup/MakeUpNames.hpp"
#include "story/CategoryGrid.hpp"
#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/ItemFlight.hpp"
#include "story/Panel.hpp"
#include "story/PhotoPopup.hpp"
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

// Scene 4: she does her eyes, cheeks and lips from the category bar, then picks a new hair
// style and colour and the dye brush brings the colour in.
class GamePlayScenceMakeUp : public StoryScene {
public:
    static constexpr int kNumber = 4;
    static constexpr int kCategories = 5;
    static constexpr int kHairStyles = 6;

    // The tools, by their place in the tool chain.
    enum Tool { kBrush, kLipstick, kDye };

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceMakeUp();

    // What tests and tools look at.
    const CategoryGrid& categories() const { return grid; }
    const DragChain& toolChain() const { return tools; }
    const Character& girlCast() const { return girl; }
    engine::Timeline* barTimeline() const { return buttonBg.timeline; }
    bool isCategoryDone(int c) const { return categoryDone[std::size_t(c)]; }
    bool isDoneOffered() const { return doneButtonActive; }
    bool isStyleButtonEnabled() const { return styleButtonEnabled; }
    int style() const { return chosenStyle; }
    const PhotoPopup& photoPopup() const { return photo; }

protected:
    void touchScene(engine::Vec2 p) override;

private:
    // A sprite child of the content, or a stand-in when the file lacks it.
    void loadFace();
    void loadTools();
    void loadHair();

    // The make-up phase.
    void openCategory(int category);
    void pick(int k, engine::Vec2 p);
    void landed();
    void dropTools();
    // The hint while she is made up: the done button once offered, else a category not done.
    void offerNext();
    void offerDone();
    void finishBlush();
    void finishLipstick();

    // The hair phase.
    bool touchDone(engine::Vec2 p);
    void touchHair(engine::Vec2 p);
    void chooseStyle(int j);
    void chooseColour(int j);
    void finishDye();

    PhotoPopup photo;
    Character girl;
    Panel buttonBg;
    CategoryGrid grid;
    ItemFlight flight;
    engine::ParticleSystem* moveParticleA = nullptr;
    engine::ParticleSystem* moveParticleB = nullptr;

    // Where each category's pick lands, and her lips under the lipstick.
    std::array<engine::Sprite*, 3> flightTargets{};
    engine::Sprite* blush = nullptr;
    engine::Sprite* lipstickLayer = nullptr;
    engine::Sprite* lips = nullptr;
    std::array<bool, kCategories> categoryDone{};
    int chosenItemIndex = 0;
    bool lookChanged = false;

    engine::Sprite* brushTool = nullptr;
    engine::Sprite* lipstickTool = nullptr;
    DragChain tools{this};
    engine::Sprite* doneButton = nullptr;
    bool doneButtonActive = false;

    engine::Node* oldHair = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* hairColour = nullptr; // "Hair_0": the style in the chosen colour, dyed in
    StyleGrid styleGrid;
    StyleGrid colourGrid;
    std::array<engine::Sprite*, kHairStyles> colourSwatches{};
    engine::Node* styleButton = nullptr; // opens the style grid, once
    bool styleButtonEnabled = false;
    int chosenStyle = 0;

    const MakeUpNames& n = content::names<MakeUpNames>();
};
