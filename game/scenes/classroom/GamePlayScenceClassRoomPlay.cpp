#include "scenes/classroom/GamePlayScenceClassRoom.hpp"

#include "frame/Animations.hpp"
#include "frame/Content.hpp"

#include "engine/Node.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <string>

namespace {

constexpr const char* kExpressions = "sounds/classroomExp/";
constexpr const char* kSelection = "sounds/selection.mp3";
constexpr const char* kPutDown = "sounds/put-books.mp3";
constexpr double kPanelFade = 2.0;

// Where a released key and a laid-down brush go back to, wherever the files put them.
constexpr engine::Vec2 kKeyHome{666.27f, 324.56f};
constexpr engine::Vec2 kBrushRest{501.32f, 109.16f};
constexpr float kBrushSmall = 0.34f;
constexpr int kStrokes = 4;

// The pieces of the cabinet, the card and the gift: the outline shows while one is in hand.
DragEntry piece(const char* pickSound, double restoreAfter) {
    DragEntry e;
    e.pickSound = pickSound;
    e.dropSound = kPutDown;
    e.onPick = {showTarget()};
    e.onDrop = {hideItem(), hideTarget()};
    e.onRelease = {hideTarget()};
    e.restoreAfter = restoreAfter;
    return e;
}

// Entry k answers the finger again while `animation` loops: a hint other than its own.
Cue enable(DragChain& chain, int k, const std::string& animation) {
    return cue::call([&chain, k, animation] { chain.hint(k, animation); });
}

} // namespace

void GamePlayScenceClassRoom::openPanel(const Panel& panel, Cue ready) {
    run({{0, {cue::fadeIn(panel.node, kPanelFade)}}, {kPanelFade, {std::move(ready)}}}, Hold::Busy);
}

void GamePlayScenceClassRoom::loadTasks() {
    DragEntry button;
    button.kind = DragEntry::Kind::Tap;
    button.pickSound = kSelection;
    tasks.addNumbered(sceneRoot, sceneTimeline, n.tasks, button);
    for (int k = 0; k < tasks.count(); ++k) tasks.entry(k).badge = content::child(sceneRoot, n.badges, k);
}

// Task 0: three books onto their shelves, in order; the door closes on the last.
void GamePlayScenceClassRoom::loadBooks() {
    cabinet = Panel::load(sceneRoot, n.cabinet);
    books.addNumbered(cabinet.node, cabinet.timeline, n.books, piece(kSelection, 0.3));
    for (int j = 0; j < 2; ++j) {
        books.entry(j).step = [this, j] {
            run({{1, {cue::randomSound(kExpressions), cue::hint(books, j + 1)}}}, Hold::Busy);
        };
    }
    books.entry(2).step = [this] {
        run({{1, {cue::randomSound(kExpressions), cue::play(cabinet.timeline, n.doorCloses), cue::call([this] {
                      run({{0.5, {cue::burst()}},
                           {2.5, {cue::fadeOut(cabinet.node, kPanelFade)}},
                           {4.5, {cue::hint(tasks, 1)}}},
                          Hold::Busy);
                  })}}},
            Hold::Busy);
    };
    tasks.entry(0).step = [this] { openPanel(cabinet, cue::hint(books, 0)); };
}

// Task 1: the key into the lock, then the lock tapped to turn it.
void GamePlayScenceClassRoom::loadKey() {
    keyPanel = Panel::load(sceneRoot, n.key);
    DragEntry key = piece(kSelection, 0.5);
    key.item = content::child(keyPanel.node, n.keyItem);
    key.target = content::child(keyPanel.node, n.keyTarget);
    key.timeline = keyPanel.timeline;
    key.hint = n.keyHint;
    key.pick = n.keyPick;
    key.drop = n.keyDrop;
    key.dropSound = "sounds/key-sound.mp3";
    key.step = [this] { run({{1, {cue::hint(keyAndLock, 1)}}}, Hold::Busy); };
    keyAndLock.add(key);
    keyAndLock.entry(0).home = kKeyHome;

    DragEntry lock;
    lock.kind = DragEntry::Kind::Tap;
    lock.item = content::child(keyPanel.node, n.lock);
    // The key's head stands out of the lock: a finger on it means the lock.
    lock.alsoTouched = content::child(keyPanel.node, n.keyInLock);
    lock.timeline = keyPanel.timeline;
    lock.hint = n.lockHint;
    lock.pick = n.lockTurns;
    lock.pickSound = kSelection;
    lock.step = [this] {
        run({{0.5, {cue::sound("sounds/key-sound.mp3")}},
             {1.5, {cue::stopEffects()}},
             {2.5, {cue::randomSound(kExpressions), cue::burst()}},
             {4.5, {cue::fadeOut(keyPanel.node, kPanelFade)}},
             {6.5, {cue::hint(tasks, 2)}}},
            Hold::Busy);
    };
    keyAndLock.add(lock);
    tasks.entry(1).step = [this] { openPanel(keyPanel, cue::hint(keyAndLock, 0)); };
}

// Task 2: the pen draws the heart in four strokes, the brush colours it, the grid styles it.
void GamePlayScenceClassRoom::loadHeart() {
    heartPanel = Panel::load(sceneRoot, n.heartPanel);
    heart = content::sprite(heartPanel.node, n.heart);
    lineCount = 0;

    DragEntry button;
    button.kind = DragEntry::Kind::Tap;
    button.pickSound = kSelection;
    heartTools.addNumbered(heartPanel.node, heartPanel.timeline, n.heartTools, button);
    heartTools.entry(0).step = [this] { drawStroke(); };

    DragEntry& brush = heartTools.entry(1);
    brush.kind = DragEntry::Kind::Rub;
    brush.target = heart;
    brush.pick = n.brushPick;
    brush.home = kBrushRest;
    brush.picked = [this] { heartTools.entry(1).item->setScale(1.f); };
    brush.restored = [this] { heartTools.entry(1).item->setScale(kBrushSmall); };
    brush.rub = RubTool(heart, +1, 239, "sounds/paint-brush.mp3");
    // Let go part way, the brush's own hint comes back ("btnAni1"): it is still the step, and the
    // grid button's hint would point at a button that does not answer yet.
    brush.step = [this] {
        run({{0.3,
              {cue::randomSound(kExpressions), cue::scale(heartTools.entry(1).item, 0, kBrushSmall), cue::burst()}},
             {2.3, {cue::hint(heartTools, 2)}}},
            Hold::Busy);
    };

    DragEntry& gridButton = heartTools.entry(2);
    gridButton.pick = n.gridComes;
    gridButton.step = [this] {
        stepHints().wait(StepHints::Gesture::Tap, colourGrid.style(0));
        run({{1, {}}}, Hold::Busy);
    };

    colourGrid.load(heartPanel.node, n.colourGrid);
    tasks.entry(2).step = [this] { openPanel(heartPanel, cue::hint(heartTools, 0)); };
}

void GamePlayScenceClassRoom::drawStroke() {
    engine::Node* pen = heartTools.entry(0).item;
    if (lineCount != 0) {
        // the pen pulses between strokes
        pen->stopAllActions();
        Animations::reSetNode(pen);
    }
    heartPanel.timeline->play(n.strokes[lineCount], false);
    run({{0.5, {cue::soundLoop("sounds/PencilSounds.mp3")}},
         {2.5, {cue::stopEffects(), cue::call([this] { strokeDrawn(); })}}},
        Hold::Busy);
}

void GamePlayScenceClassRoom::strokeDrawn() {
    if (lineCount != kStrokes - 1) {
        engine::Node* pen = heartTools.entry(0).item;
        Animations::scaleUpDown(pen, 0.3f, 1.1f, 1.0f);
        heartTools.offer(0);
        ++lineCount;
        return;
    }
    run({{0, {cue::randomSound(kExpressions), cue::play(heartPanel.timeline, n.penToButton)}},
         {1, {cue::burst()}},
         {3, {cue::hint(heartTools, 1)}}},
        Hold::Busy);
}

// The grid answers in the scene's coordinates: done, then the page buttons, then the styles.
bool GamePlayScenceClassRoom::touchGrid(engine::Vec2 p) {
    const engine::Vec2 world = convertToWorldSpace(p);
    bool hit = false;
    if (colourGrid.touchDone(world)) {
        confirmStyle();
        hit = true;
    }
    if (colourGrid.touchPage(world) != 0) {
        playEffect(kSelection, false);
        hit = true;
    }
    const int k = colourGrid.touchStyle(world);
    if (k >= 0) {
        pickStyle(k);
        hit = true;
    }
    return hit;
}

// Any number of picks; each one replaces the heart's picture and offers done again.
void GamePlayScenceClassRoom::pickStyle(int k) {
    run({{0, {cue::sound("sounds/seleapp1.mp3"), cue::call([this, k] {
                  heart->setTexture(StyleGrid::picture("heartColor/", k));
              })}},
         {0.5, {cue::randomSound(kExpressions), cue::call([this] {
                    colourGrid.offerDone();
                    stepHints().wait(StepHints::Gesture::Tap, colourGrid.doneButton());
                })}}},
        Hold::Busy);
}

void GamePlayScenceClassRoom::confirmStyle() {
    stepHints().done(colourGrid.doneButton());
    run({{0, {cue::play(heartPanel.timeline, n.gridOut)}},
         {1.5, {cue::burst()}},
         {3.5, {cue::fadeOut(heartPanel.node, kPanelFade)}},
         {5.5, {cue::hint(tasks, 3)}}},
        Hold::Busy);
}

// Task 3: three pieces onto the card, then the pen writes on it.
void GamePlayScenceClassRoom::loadCard() {
    cardPanel = Panel::load(sceneRoot, n.card);
    card.addNumbered(cardPanel.node, cardPanel.timeline, n.cardPieces, piece("", 0.3));
    for (int k = 0; k < 3; ++k) {
        card.entry(k).step = [this, k] {
            run({{1, {cue::randomSound(kExpressions), enable(card, k + 1, n.cardHints[k + 1])}}}, Hold::Busy);
        };
    }
    DragEntry pen;
    pen.kind = DragEntry::Kind::Tap;
    pen.item = content::child(cardPanel.node, n.pen);
    pen.timeline = cardPanel.timeline;
    pen.hint = n.cardHints[3];
    pen.pick = n.penWrites;
    pen.step = [this] {
        run({{0.5, {}},
             {3, {cue::stopEffects()}},
             {4, {cue::burst()}},
             {6, {cue::fadeOut(cardPanel.node, kPanelFade)}},
             {8, {cue::hint(tasks, 4)}}},
            Hold::Busy);
    };
    card.add(pen);
    tasks.entry(3).step = [this] { openPanel(cardPanel, cue::hint(card, 0)); };
}

// Task 4: four things into the box; the last is its cap, and the wrapped box goes to Sam.
void GamePlayScenceClassRoom::loadGift() {
    giftPanel = Panel::load(sceneRoot, n.gift);
    gift.addNumbered(giftPanel.node, giftPanel.timeline, n.giftPieces, piece("", 0.3));
    gift.hintInTurn(1, [this] { wrapGift(); });
    tasks.entry(4).step = [this] { openPanel(giftPanel, cue::hint(gift, 0)); };
}

// The last task: the scene stays open with its idle looks until home or next, which invites.
void GamePlayScenceClassRoom::wrapGift() {
    run({{0, {cue::play(giftPanel.timeline, n.capOn), cue::randomSound(kExpressions)}},
         {1, {cue::burst()}},
         {3, {cue::fadeOut(giftPanel.node, kPanelFade)}},
         {4, {cue::play(sceneTimeline, n.boxMovesDown), cue::call([this] {
                  tasks.showBadges();
                  chapterDone();
              })}}},
        Hold::Busy);
}

// The chains in their order, with the colour grid between the heart's tools and the card.
void GamePlayScenceClassRoom::touchScene(engine::Vec2 p) {
    if (touchChains(p, {&tasks, &books, &keyAndLock, &heartTools})) return;
    touchGrid(p);
    touchChains(p, {&card, &gift});
}
