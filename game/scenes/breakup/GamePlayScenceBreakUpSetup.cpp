#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

#include "frame/Content.hpp"
#include "story/Steps.hpp"

#include "engine/Action.hpp"
#include "engine/Scene.hpp"
#include "engine/Timeline.hpp"

namespace {

const StorySetup kSetup{
    .number = GamePlayScenceBreakUp::kNumber,
    .mainFile = "BreakUp.csb",
    .home = {770, 30},
    .next = {910, 30},
    .sound = {840, 30},
    .explosionFile = "particles/explosion_0.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

constexpr int kTasks = 5;
constexpr int kGlassesParts = 5;
constexpr int kCardItems = 3;
constexpr int kFlowerParts = 5;

} // namespace

GamePlayScenceBreakUp::GamePlayScenceBreakUp() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceBreakUp::createScene() {
    auto* scene = engine::Scene::createWithPhysics();
    if (auto* layer = create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

GamePlayScenceBreakUp* GamePlayScenceBreakUp::create(engine::PhysicsWorld* world) {
    return engine::makeNode<GamePlayScenceBreakUp>(world);
}

bool GamePlayScenceBreakUp::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;

    backBg = content::child(sceneRoot, "BackBg");
    backTimeline = content::timeline(backBg, "BreakUpBack.csb");
    backTimeline->gotoFrameAndPause(0);

    girl = Character::load(sceneRoot, "Girl", "BreakUpGirl.csb");
    girl.storyTimeline->play("MainAni", true);
    girlFlower = content::path(girl.node, {"MainBone", "BodyBone", "RightHandBone1", "RightHandBone2",
                                           "RightHandBone3", "flower2"});
    secondGirl = Character::load(sceneRoot, "Girl1", "BreakUpGirl1.csb");
    guest = Character::load(sceneRoot, "guestGirl", "BreakUpguestGirl.csb");
    boy = Character::load(sceneRoot, "Boy", "BreakUpBoy.csb");
    boy.storyTimeline->play("MainAni", true);
    girlGlasses = content::path(girl.node, {"MainBone", "BodyBone", "FaceBone", "glassesBone", "Glasses"});
    boyGlasses = content::path(boy.node, {"MainBone", "BodyBone", "faceBone", "glassesBone", "Glasses"});

    taskButtons.load(sceneRoot, sceneTimeline, kTasks);
    taskButtonDragging.fill(false);
    popcornFixed = content::path(sceneRoot, {"btn3fix", "inner"});
    popcornTarget = content::child(sceneRoot, "dummypopCorn");

    loadPanels();
    LoadButton();
    return true;
}

void GamePlayScenceBreakUp::loadPanels() {
    fillingPanel = content::child(sceneRoot, "FillingBg");
    fillingTimeline = content::timeline(fillingPanel, "BreakUpBottleFilling.csb");
    fillingTimeline->gotoFrameAndPause(0);
    fillHandle = content::child(fillingPanel, "handle");
    handleEnabled = false;
    fillCount = 0;

    glassesPanel = content::child(sceneRoot, "glassesMakingBg");
    auto* glassesTimeline = content::timeline(glassesPanel, "BreakUpGlassesMaking.csb");
    glassesTimeline->gotoFrameAndPause(0);
    glasses.load(glassesPanel, glassesTimeline, "item", "Shadow", kGlassesParts, {"itemAni", "itemEmpty", "itemDrop"});

    cardPanel = content::child(sceneRoot, "CardMakingBg");
    auto* cardTimeline = content::timeline(cardPanel, "BreakUpCardMaking.csb");
    cardTimeline->gotoFrameAndPause(0);
    card.load(cardPanel, cardTimeline, "btn", "Shadow", kCardItems, {"ItemAni", "ItemEmpty", "ItemDrop"});
    cardDrawing = content::path(cardPanel, {"item0", "item2"});
    // The drawing shows as the pencil rubs: one step of opacity a move until it passes 239.
    pencil = RubTool(cardDrawing, +1, 239, "sounds/PencilSounds.mp3");

    flowerPanel = content::child(sceneRoot, "flowerMakingBg");
    auto* flowerTimeline = content::timeline(flowerPanel, "BreakUpflowerMaking.csb");
    flowerTimeline->gotoFrameAndPause(0);
    flower.load(flowerPanel, flowerTimeline, "btn", "shadow", kFlowerParts, {"ItemAni", "ItemEmpty", "ItemDrop"});
}

void GamePlayScenceBreakUp::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    // No dialogue at the start: this scene keeps its dialogue for the ending.
    playEffect("sounds/startSP.mp3", false);
    runTimed(this, {
                       {1, [this] { sceneTimeline->play("GridCome", false); }},
                       {3, [this] { taskButtons.hint(0); }},
                   });
}

void GamePlayScenceBreakUp::onNext() { leaveForOpenScene(3); }
