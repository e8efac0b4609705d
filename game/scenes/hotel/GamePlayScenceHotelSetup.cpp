#include "scenes/hotel/GamePlayScenceHotel.hpp"

#include "frame/Content.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {

const StorySetup kSetup{
    .number = GamePlayScenceHotel::kNumber,
    .mainFile = content::names<HotelNames>().room.file().c_str(),
    .home = {850, 550},
    .next = {210, 550},
    .sound = {920, 550},
    .explosionFile = "particles/explosionn.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

// The last chapter: its next button, never seen, starts the hotel again.
const story::Registration registered{{GamePlayScenceHotel::kNumber, "GamePlayScenceHotel",
                                      &GamePlayScenceHotel::createScene, GamePlayScenceHotel::kNumber}};

constexpr int kCleanBelow = 21; // a spot this faint is wiped clean by the next move over it
// The play code has its own constant of the same value for flying the cleaning tool home, so
// change the two together.
constexpr double kFlyHome = 0.3;

} // namespace

GamePlayScenceHotel::GamePlayScenceHotel() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceHotel::createScene() { return makeStoryScene<GamePlayScenceHotel>("GamePlayScenceHotel"); }

bool GamePlayScenceHotel::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;

    back = Panel::load(sceneRoot, n.back);
    back.timeline->play(n.lamp, true);
    girl = Character::load(back.node, n.girl);
    boy = Character::load(back.node, n.boy);
    // The musician breathes to his own animation, and waits hidden for his guitar.
    signer.node = content::child(back.node, n.signer.node);
    signer.idleTimeline = pausedTimeline(signer.node, n.signer.file());
    signer.storyTimeline = pausedTimeline(signer.node, n.signer.file());
    signer.idleTimeline->play(n.signerBreath, true);

    loadTasks();
    loadPanels();
    LoadButton();
    nextButton->setScale(0);
    heartEnd = content::particles(sceneRoot, n.heartEnd);
    heartEnd->stopSystem();
    return true;
}

void GamePlayScenceHotel::loadTasks() {
    DragEntry button;
    button.kind = DragEntry::Kind::Tap;
    button.pickSound = "sounds/selection.mp3";
    tasks.addNumbered(sceneRoot, sceneTimeline, n.tasks, button);

    // The cleaning tool wipes the two spots one at a time, each a little a move; one that is
    // nearly gone is wiped clean. The rubbing sound counts the moves over either spot.
    dustSpots = {content::child(sceneRoot, n.dustSpots, 0), content::child(sceneRoot, n.dustSpots, 1)};
    DragEntry& cleaner = tasks.entry(0);
    cleaner.kind = DragEntry::Kind::Rub;
    cleaner.rub = RubTool({dustSpots[0], dustSpots[1]}, -1, kCleanBelow, "sounds/cleaning-brush.mp3").oneAtATime();
    cleanerDust = content::child(sceneRoot, n.cleanerDust);
    cleaner.rubbingShows = cleanerDust;
    cleaner.onRelease = {hideNode(cleanerDust)};
    cleaner.restoreAfter = kFlyHome;
    cleaner.picked = [this] {
        tasks.entry(0).item->setScale(1.f);
        stepHints().carry(dustSpots[tasks.entry(0).rub.settled(0) ? 1 : 0]);
    };
    cleaner.restored = [this] { tasks.entry(0).item->setScale(kCleanerRest); };
    cleaner.step = [this] { cleaned(); };

    table = content::sprite(sceneRoot, n.table);
    cloths.load(sceneRoot, n.cloths);
    tasks.entry(1).step = [this] {
        stepHints().wait(StepHints::Gesture::Tap, cloths.style(0));
        run({{0, {cue::play(sceneTimeline, n.gridCome)}}, {1, {}}}, Hold::Busy);
    };

    DragEntry& candles = tasks.entry(2);
    candles.kind = DragEntry::Kind::Drop;
    candles.target = content::child(sceneRoot, n.candlesTarget);
    candles.onPick = {showTarget()};
    candles.onRelease = {hideTarget()};
    candles.onDrop = {hideItem(), hideTarget()};
    candles.drop = n.candleDrop;
    candles.dropSound = "sounds/put-books.mp3";
    candles.restoreAfter = kFlyHome;
    candles.step = [this] {
        run({{1, {cue::burst(), cue::sound("sounds/candles-burn.mp3")}}, {3, {cue::hint(tasks, 3)}}}, Hold::Busy);
    };

    tasks.entry(3).step = [this] { openPanel(guitarPanel, guitar); };
    tasks.entry(4).step = [this] { openPanel(ringPanel, ring); };
}

void GamePlayScenceHotel::loadPanels() {
    DragEntry piece;
    piece.onDrop = {hideItem(), hideTarget()};
    piece.dropSound = "sounds/put-books.mp3";
    piece.restoreAfter = kFlyHome;

    guitarPanel = Panel::load(sceneRoot, n.guitar);
    guitar.addNumbered(guitarPanel.node, guitarPanel.timeline, n.guitarParts, piece);
    // Only the first part shows its place while it is held.
    guitar.entry(0).onPick = {showTarget()};
    guitar.entry(0).onRelease = {hideTarget()};
    for (int k = 0; k < 2; ++k) {
        guitar.entry(k).step = [this, k] {
            run({{1, {cue::randomSound("sounds/SpaExp/"), cue::hint(guitar, k + 1)}}}, Hold::Busy);
        };
    }
    // The tuning key stays in the pegs, turning them, with no drop sound.
    DragEntry& key = guitar.entry(2);
    key.onDrop = {hideTarget()};
    key.dropSound = "";
    key.step = [this] { tuneGuitar(); };
    guitar.entry(3).step = [this] { guitarMended(); };

    ringPanel = Panel::load(sceneRoot, n.ring);
    piece.onPick = {showTarget()};
    piece.onRelease = {hideTarget()};
    ring.addNumbered(ringPanel.node, ringPanel.timeline, n.ringParts, piece);
    for (int k = 0; k < 3; ++k) {
        ring.entry(k).step = [this, k] {
            run({{1.5, {cue::randomSound("sounds/SpaExp/"), cue::hint(ring, k + 1)}}}, Hold::Busy);
        };
    }
    // The cloth polishes the ring's shine up until it is above 239.
    DragEntry polisher = piece;
    polisher.item = content::child(ringPanel.node, n.polisher);
    polisher.target = content::child(ringPanel.node, n.polished);
    polisher.timeline = ringPanel.timeline;
    polisher.hint = n.polisherHint;
    polisher.pick = n.polisherPick;
    polisher.kind = DragEntry::Kind::Rub;
    polisher.onPick = {};
    polisher.onRelease = {};
    polisher.onDrop = {};
    // While the cloth is on the ring no new touch begins, until it is lifted or the ring shines.
    polisher.busyWhileRubbing = true;
    polisher.rub = RubTool(polisher.target, +1, 239, "sounds/cleaning-with-sponge.mp3");
    polisher.picked = [this] { ring.entry(3).item->setScale(1.f); };
    polisher.restored = [this] { ring.entry(3).item->setScale(kPolisherRest); };
    polisher.step = [this] { ringPolished(); };
    ring.add(std::move(polisher));
}

void GamePlayScenceHotel::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    playEffect("sounds/startSP.mp3", false);
    boy.storyTimeline->play(n.boyExpression, true);
    girl.storyTimeline->play(n.girlMain, true);
    run({{2, {cue::play(sceneTimeline, n.buttonCome)}},
         {3.5, {cue::call([this] { rememberButtonHomes(); }), cue::hint(tasks, 0), cue::call([this] {
                    // The cleaner has no target of its own: it rubs the spots.
                    stepHints().wait(StepHints::Gesture::Rub, tasks.entry(0).item, dustSpots[0]);
                })}}});
}

// The buttons fly in with "ButtonCome": where they are then is where dragged ones spring back to.
void GamePlayScenceHotel::rememberButtonHomes() {
    for (int i = 0; i < tasks.count(); ++i) tasks.entry(i).home = tasks.entry(i).item->position();
}
