/*
 * Sets up the make-up scene: its fixed layout, its registration as a story scene, the loading of
 * its parts and its opening sequence. init() loads her, then the bar, then the tools and hair
 * controls that refer to both, and last the photo popup and the sparkles. Nothing is offered to
 * the player until the transition has finished and the opening steps have brought in the grid and
 * enabled its buttons.
 */
#include "scenes/makeup/GamePlayScenceMakeUp.hpp"

#include "frame/Content.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"
#include "story/Wander.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {

const StorySetup kSetup{
    .number = GamePlayScenceMakeUp::kNumber,
    .mainFile = content::names<MakeUpNames>().room.file().c_str(),
    .home = {40, 560},
    .next = {250, 560},
    .sound = {110, 560},
    .explosionFile = "particles/explosion1.plist",
    .explosionZ = 5,
    .touchSparkle = false, // the scene's own sparkles follow the finger
    .exitLayerZ = 1,
};

// In line with the scene's buttons and 70 apart from its neighbours: home 40, sound 110, camera
// 180, next 250.
const engine::Vec2 kCamera{180, 560};
constexpr int kSparkleZ = 6;
constexpr int kFlyerZ = 5;

// Next leads on to the classroom once its video has been watched.
const story::Registration registered{{GamePlayScenceMakeUp::kNumber, "GamePlayScenceMakeUp",
                                      &GamePlayScenceMakeUp::createScene, 5, "callUnityAd20", UnlockFlags::Video20}};

// Three pages of four slots hold the twelve pictures of a category. The open and closed places
// differ only in x, by 158, so the move is purely sideways.
const CategoryLayout kLayout{
    .folders = {"MakeUp/Applieditem1/", "MakeUp/Applieditem2/", "MakeUp/Applieditem3/", "MakeUp/Applieditem4/",
                "MakeUp/Applieditem5/"},
    .pages = 3,
    .slots = {{97.93f, 395.9f}, {65.96f, 305.39f}, {68.42f, 202.63f}, {97.87f, 105.11f}},
    .openAt = {883.83f, 336.21f},
    .closedAt = {1041.83f, 336.21f},
    .pictureZ = 2,
    .buttonsMustShow = false, // the buttons answer even while the bar is away
};

// The sparkles that drift across the room, one each way.
const Wander kWanderB{
    {-49.01f, 261.58f}, {{{415.79f, 547}, {729.4f, 245.55f}, {912.24f, 519.82f}, {1084.74f, 523.27f}}}, 8};
const Wander kWanderA{{1004, 231}, {{{649, 539}, {378, 218}, {47, 479}, {-64, 359}}}, 10};

} // namespace

GamePlayScenceMakeUp::GamePlayScenceMakeUp() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceMakeUp::createScene() {
    return makeStoryScene<GamePlayScenceMakeUp>("GamePlayScenceMakeUp");
}

bool GamePlayScenceMakeUp::init(engine::PhysicsWorld* world) {
    // If the story base fails, init stops before any of the pointers below are set.
    if (!initStory(world)) return false;
    // loadFace() searches under her node, so she has to be loaded first.
    girl = Character::load(sceneRoot, n.girl);
    loadFace();
    // The category grid and loadHair() both look their nodes up in the bar, so it comes before
    // them.
    buttonBg = Panel::load(sceneRoot, n.bar);
    grid.load(buttonBg.node, n.grid, kLayout, this);
    loadTools();
    loadHair();
    pollUnlocks();

    LoadButton();
    // The look's photo hides the buttons (the done button too, when offered) and both bars
    // while it is taken.
    photo.load(this, kCamera, {homeButton, nextButton, grid.gridNode(), buttonBg.node, doneButton});
    moveParticleA = engine::ParticleSystem::create("particles/moveParticle.plist");
    moveParticleB = engine::ParticleSystem::create("particles/moveParticle.plist");
    // Both sparkles are stopped at once after being added. The first is restarted by each touch in
    // touchScene(); the second is also handed to the item flight, which is why the flight is made
    // after this loop.
    for (engine::ParticleSystem* sparkle : {moveParticleA, moveParticleB}) {
        sparkle->setPosition(480, 320);
        addChild(sparkle, kSparkleZ);
        sparkle->stopSystem();
    }
    flight = ItemFlight(this, moveParticleB, kFlyerZ);
    return true;
}

void GamePlayScenceMakeUp::loadFace() {
    // The order is that of categories 0, 1 and 2, because pick() uses the category number as the
    // index here.
    flightTargets = {content::sprite(girl.node, n.lens), content::sprite(girl.node, n.lashes),
                     content::sprite(girl.node, n.lashesBack)};
    blush = content::sprite(girl.node, n.blush);
    lips = content::sprite(girl.node, n.lips);
    lipstickLayer = content::sprite(girl.node, n.lipstickLayer);
    oldHair = content::child(girl.node, n.oldHair);
    hair = content::sprite(girl.node, n.hair);
    hairColour = content::sprite(girl.node, n.hairColour);
}

void GamePlayScenceMakeUp::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    // The buttons are enabled only in the last step, after the grid has been told to come in. No
    // category is done at that point, so offerNext() hints at the first one.
    run({{0, {cue::sound("sounds/dressUpstart.mp3")}},
         {3, {cue::loop(sceneTimeline, n.butterflies), cue::play(buttonBg.timeline, n.gridComes)}},
         {5.3333, {cue::loop(buttonBg.timeline, n.buttonsPulse), cue::call([this] {
                       grid.enableButtons();
                       offerNext();
                   })}}});
    kWanderB.start(moveParticleB);
    kWanderA.start(moveParticleA);
}
