/*
 * Registers the breakup scene, loads its cast and panels, and wires the steps that the play
 * functions carry out. init() loads everything, and onEnterTransitionDidFinish() then starts the
 * play by hinting task 0. Steps refer to chain entries by index, so the order in which entries are
 * added decides what each number means. The callbacks capture this and read the panels when they
 * run.
 */
#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

#include "frame/Content.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Timeline.hpp"

#include <string>

namespace {

// Initialised with the program's static objects, so the name table must be usable that early.
// Taking the file name from the table keeps "BreakUp.csb" written in one place.
const StorySetup kSetup{
    .number = GamePlayScenceBreakUp::kNumber,
    .mainFile = content::names<BreakUpNames>().room.file().c_str(),
    .home = {770, 30},
    .next = {910, 30},
    .sound = {840, 30},
    .explosionFile = "particles/explosion_0.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

// From a piece's drop to the next piece's hint.
constexpr double kPieceSettles = 1.3333;

// Next always leads on to the spa.
const story::Registration registered{
    {GamePlayScenceBreakUp::kNumber, "GamePlayScenceBreakUp", &GamePlayScenceBreakUp::createScene, 3}};

} // namespace

GamePlayScenceBreakUp::GamePlayScenceBreakUp() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceBreakUp::createScene() {
    return makeStoryScene<GamePlayScenceBreakUp>("GamePlayScenceBreakUp");
}

// initStory() has to succeed first, since all the loading below hangs on the base class's
// sceneRoot and sceneTimeline.
bool GamePlayScenceBreakUp::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;

    back = Panel::load(sceneRoot, n.back);
    girl = Character::load(sceneRoot, n.girl);
    girl.storyTimeline->play(n.coupleMain, true);
    girlFlower = content::child(girl.node, n.girlFlower);
    secondGirl = Character::load(sceneRoot, n.secondGirl);
    guest = Character::load(sceneRoot, n.guest);
    boy = Character::load(sceneRoot, n.boy);
    boy.storyTimeline->play(n.coupleMain, true);
    girlGlasses = content::child(girl.node, n.girlGlasses);
    boyGlasses = content::child(boy.node, n.boyGlasses);

    // The task steps name panels that are not loaded yet. That works because they look them up
    // through this when a button is tapped, long after loadPanels() has run.
    loadTasks();
    loadPanels();
    LoadButton();
    return true;
}

void GamePlayScenceBreakUp::loadTasks() {
    DragEntry button;
    button.kind = DragEntry::Kind::Tap;
    button.pickSound = "sounds/selection.mp3";
    // All five entries start as tap buttons from one template, so they must exist before the
    // badges and steps are set, and before entry 3 is turned into a drop.
    tasks.addNumbered(sceneRoot, sceneTimeline, n.tasks, button);
    for (int k = 0; k < tasks.count(); ++k) tasks.entry(k).badge = content::child(sceneRoot, n.badges[k]);
    tasks.entry(0).step = [this] {
        // Ready once the first bottle stands under the spout.
        run({{0, {cue::fadeIn(filling.node, 2)}},
             {2.5, {cue::play(filling.timeline, n.bottleToMachine[0])}},
             {4.5, {cue::loop(filling.timeline, n.machine[0]), cue::call([this] { offerHandle(); })}}},
            Hold::Busy);
    };
    tasks.entry(1).step = [this] { openPanel(glassesPanel, glasses); };
    tasks.entry(2).step = [this] { openPanel(cardPanel, card); };
    tasks.entry(4).step = [this] { openPanel(flowerPanel, flower); };

    // The popcorn button's tub is the hidden "btn3" at the disc's place; the disc's own
    // picture stands in for it while it rests.
    popcornFixed = content::child(sceneRoot, n.popcornFixed);
    DragEntry& popcorn = tasks.entry(3);
    popcorn.kind = DragEntry::Kind::Drop;
    popcorn.target = content::child(sceneRoot, n.popcornTarget);
    popcorn.drop = n.girlEating;
    popcorn.dropSound = "sounds/drag-piece.mp3";
    // onPick and onRestore mirror each other: one shows the tub and hides the resting picture, the
    // other undoes it. If they differed, a missed drop would leave both pictures or neither on
    // screen.
    popcorn.onPick = {showItem(), hideNode(popcornFixed)};
    popcorn.onRestore = {hideItem(), showNode(popcornFixed)};
    popcorn.restoreAfter = 0.3;
    popcorn.step = [this] { feedPopcorn(); };
}

void GamePlayScenceBreakUp::loadPanels() {
    filling = Panel::load(sceneRoot, n.filling);
    fillHandle = content::child(filling.node, n.fillHandle);
    // The handle stays dead until offerHandle(), and filling starts with bottle 0.
    handleEnabled = false;
    fillCount = 0;

    // A template copied for lenses, stickers and petals: the outline shows while a piece is held
    // and goes when it is dropped or let go. The pencil is copied from a sticker, so a change here
    // reaches it too.
    DragEntry piece;
    piece.onPick = {showTarget()};
    piece.onDrop = {hideItem(), hideTarget()};
    piece.onRelease = {hideTarget()};

    glassesPanel = Panel::load(sceneRoot, n.glasses);
    DragEntry lens = piece;
    lens.pickSound = "sounds/selection.mp3";
    lens.dropSound = "sounds/drag-piece.mp3";
    glasses.addNumbered(glassesPanel.node, glassesPanel.timeline, n.lenses, lens);
    // finishGlasses() follows the last lens, where there is no next piece to hint.
    glasses.hintInTurn(kPieceSettles, [this] { finishGlasses(); });

    cardPanel = Panel::load(sceneRoot, n.card);
    DragEntry sticker = piece;
    sticker.test = DragEntry::Test::TargetContainsPoint;
    sticker.dropSound = "sounds/drag-piece.mp3";
    card.addNumbered(cardPanel.node, cardPanel.timeline, n.stickers, sticker);
    // The stickers set off a burst and a sound of their own, so their steps are written out
    // instead of using hintInTurn(). Sticker 0 hints entry 1, and sticker 1 hints entry 2, the
    // pencil added below.
    for (int k = 0; k < 2; ++k) {
        card.entry(k).step = [this, k] {
            run({{1, {cue::burst(), cue::sound("sounds/card-making1.mp3")}}, {3, {cue::hint(card, k + 1)}}},
                Hold::Busy);
        };
    }
    cardDrawing = content::child(cardPanel.node, n.drawing);
    // The pencil reveals the drawing: one step of opacity a move inside the area until it passes 239.
    DragEntry pencil = sticker;
    pencil.item = content::child(cardPanel.node, n.pencil);
    pencil.target = content::child(cardPanel.node, n.pencilTarget);
    pencil.timeline = cardPanel.timeline;
    pencil.hint = n.pencilHint;
    pencil.pick = n.pencilPick;
    pencil.kind = DragEntry::Kind::Rub;
    // The copy from the sticker would show the outline on pick, so that action is cleared here.
    pencil.onPick = {};
    // The pencil is full size in the hand and 0.52 at rest. finishDrawing() shrinks it again
    // itself once the rubbing is done.
    pencil.picked = [this] { card.entry(2).item->setScale(1.f); };
    pencil.restored = [this] { card.entry(2).item->setScale(kPencilRest); };
    pencil.rub = RubTool(cardDrawing, +1, 239, "sounds/PencilSounds.mp3");
    pencil.step = [this] { finishDrawing(); };
    // It must be added after the two stickers: the callbacks above and finishDrawing() reach the
    // pencil as entry 2.
    card.add(std::move(pencil));

    flowerPanel = Panel::load(sceneRoot, n.flower);
    DragEntry petal = piece;
    petal.dropSound = "sounds/petals-joining.mp3";
    flower.addNumbered(flowerPanel.node, flowerPanel.timeline, n.petals, petal);
    // The last petal leads straight to ending(), as no task is left to hint.
    flower.hintInTurn(kPieceSettles, [this] { ending(); });
}

void GamePlayScenceBreakUp::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    // No dialogue at the start: this scene keeps its dialogue for the ending.
    playEffect("sounds/startSP.mp3", false);
    // Started here and not in init(), so the seconds count from the end of the transition. The
    // grid comes in at 1 s and the first button answers from 3 s.
    run({{1, {cue::play(sceneTimeline, n.gridCome)}}, {3, {cue::hint(tasks, 0)}}});
}
