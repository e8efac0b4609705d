/*
 * Builds the dress-up room and plays the phone call that opens it. init loads the popup, the girl
 * with the sprites her clothes go on, and the category bar, then LoadButton adds the particles,
 * the item flight and the photo popup that depend on them. When the transition ends, a script of
 * 20 seconds runs the call, brings in the girl and the bar, and only then enables the category
 * buttons. From there touches drive the play code.
 */
#include "scenes/dressup/GamePlayScenceDressUp.hpp"

#include "frame/Content.hpp"
#include "story/Panel.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"
#include "story/Wander.hpp"

#include "engine/Action.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <vector>

namespace {

const StorySetup kSetup{
    .number = GamePlayScenceDressUp::kNumber,
    .mainFile = content::names<DressUpNames>().room.file().c_str(),
    .home = {150, 560},
    .next = {360, 560},
    .sound = {220, 560},
    .explosionFile = "particles/explosion.plist",
    .explosionZ = 12,
    .touchSparkle = false,
    .exitLayerZ = 1,
};

constexpr engine::Vec2 kCamera{290, 560};
constexpr int kFlyerZ = 5;

// Next always leads on to the breakup.
const story::Registration registered{
    {GamePlayScenceDressUp::kNumber, "GamePlayScenceDressUp", &GamePlayScenceDressUp::createScene, 2}};

// Category c, counted from 0, takes its pictures from folder c + 1, so category 0 reads
// "Dressup/Applieditem1/".
CategoryLayout gridLayout() {
    CategoryLayout layout;
    for (int c = 1; c <= GamePlayScenceDressUp::kCategories; ++c)
        layout.folders.push_back("Dressup/Applieditem" + std::to_string(c) + "/");
    // Three pages of four slots give 12 pictures, the same 12 items the content list names for
    // each category.
    layout.pages = 3;
    layout.slots = {{94.19f, 394.7f}, {63.75f, 302.98f}, {63.77f, 201.14f}, {94.6f, 102.62f}};
    // Both places share one height, so the grid slides sideways: closed is 156 to the right of
    // open.
    layout.openAt = {885.83f, 336.21f};
    layout.closedAt = {1041.83f, 336.21f};
    return layout;
}

// The two sparkles drifting across the room, one each way.
const Wander kWanderB{
    {-49.01f, 261.58f}, {{{415.79f, 547}, {729.4f, 245.55f}, {912.24f, 519.82f}, {1084.74f, 523.27f}}}, 8};
const Wander kWanderA{{1004, 231}, {{{649, 539}, {378, 218}, {47, 479}, {-64, 359}}}, 10};

} // namespace

GamePlayScenceDressUp::GamePlayScenceDressUp() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceDressUp::createScene() {
    return makeStoryScene<GamePlayScenceDressUp>("GamePlayScenceDressUp");
}

bool GamePlayScenceDressUp::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;
    cameraAllowed = true;
    // touchScene hands this flag to the camera; it turns true in pick, when the first piece sets
    // off, not when it lands.
    lookChanged = false;
    chosenItemIndex = 0;

    popupRoot = content::load(n.popup.file());
    popupRoot->setPosition(480, 320);
    popupRoot->setAnchorPoint({0.5f, 0.5f});
    // Above the sparkles' 6, so they drift behind the popup during the call.
    addChild(popupRoot, 10);
    popupTimeline = pausedTimeline(popupRoot, n.popup.file());

    girl = content::child(sceneRoot, n.girl.node);
    girlTimeline = pausedTimeline(girl, n.girl.file());
    // A second timeline on the same node lets a dance play once on landing while the first one
    // keeps its breathing loop.
    girlDanceTimeline = pausedTimeline(girl, n.girl.file());
    girlTimeline->play(n.girl.breathing, true);

    // The index is the category that pick and land use. The loop runs over this array's size, so
    // the name table must list at least as many targets.
    for (std::size_t c = 0; c < categoryTarget.size(); ++c)
        categoryTarget[c] = content::sprite(girl, n.categoryTargets[c]);
    dressDown = content::sprite(girl, n.dressDown);
    armLeftDress = content::sprite(girl, n.armLeftDress);
    armRightDress = content::sprite(girl, n.armRightDress);
    leftLeg1 = content::sprite(girl, n.leftLeg1);
    leftLeg2 = content::sprite(girl, n.leftLeg2);
    leftLeg3 = content::sprite(girl, n.leftLeg3);
    rightLeg1 = content::sprite(girl, n.rightLeg1);

    buttonBg = content::child(sceneRoot, n.bar.node);
    buttonBgTimeline = pausedTimeline(buttonBg, n.bar.file());
    // Has to run before LoadButton, which passes the grid's node and the bar on to the photo
    // popup.
    grid.load(buttonBg, n.grid, gridLayout(), this);

    LoadButton();
    return true;
}

void GamePlayScenceDressUp::LoadButton() {
    StoryScene::LoadButton();
    moveParticleA = engine::ParticleSystem::create("particles/moveParticle.plist");
    moveParticleB = engine::ParticleSystem::create("particles/moveParticle.plist");
    for (engine::ParticleSystem* p : {moveParticleA, moveParticleB}) {
        p->setPosition(480, 320);
        addChild(p, 6);
        // Both emitters stay quiet from here until the entry code starts the sparkles.
        p->stopSystem();
    }
    // The flight gets moveParticleB, the same emitter that drifts as one of the two sparkles, so a
    // change to it shows in both uses.
    flight = ItemFlight(this, moveParticleB, kFlyerZ);
    photoPopup.load(this, kCamera, {homeButton, nextButton, grid.gridNode(), buttonBg});
}

void GamePlayScenceDressUp::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    // The boy calls, she answers; the category buttons stay dead until the bar is in.
    run({{1, {cue::play(popupTimeline, n.popupComes)}},
         {2.5, {cue::play(popupTimeline, n.calling)}},
         {4.5, {cue::play(popupTimeline, n.bubbleIn)}},
         {5, {cue::sound("sounds/dressPopup1.mp3"), cue::loop(popupTimeline, n.boyTalks)}},
         {11, {cue::play(popupTimeline, n.bubbleOut)}},
         {12, {cue::sound("sounds/dressPopup2.mp3"), cue::play(popupTimeline, n.girlTalks)}},
         {13, {cue::play(popupTimeline, n.answerOut)}},
         {14, {cue::burst()}},
         {16, {cue::play(popupTimeline, n.popupGoes)}},
         {17.5, {cue::play(sceneTimeline, n.girlComes)}},
         {18.5, {cue::play(buttonBgTimeline, n.gridComes)}},
         {20, {cue::loop(buttonBgTimeline, n.buttonsPulse), cue::call([this] {
                   // The buttons are enabled before one is hinted at. Nothing is worn yet, so the
                   // search finds index 0 and the hint points at the first category.
                   grid.enableButtons();
                   offerNextCategory();
               })}}});
    startSparkles();
}

void GamePlayScenceDressUp::startSparkles() {
    kWanderB.start(moveParticleB);
    kWanderA.start(moveParticleA);
}
