/*
 * Plays the classroom scene by touch, one task after another, and checks which controls answer at
 * a given step, where released items end up, and which sounds and hint animations follow. The
 * fixture starts a fresh scene and keeps its root node, from which the helpers look up panels and
 * their items by name. One group of helpers plays a whole task each and waits out its animations.
 * The tasks open in turn, so a case runs skipIntro, putBooks, openLock, drawHeart, colourAndStyle,
 * makeCard and fillGift in that order, up to the step it looks at.
 */
#include "game/story/StoryTest.hpp"

#include "scenes/classroom/GamePlayScenceClassRoom.hpp"

#include "engine/Scene.hpp"
#include "engine/Timeline.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kSelection = "sounds/selection.mp3";
constexpr engine::Vec2 kHome{900, 550};
constexpr engine::Vec2 kKeyHome{666.27f, 324.56f};
// Compared with position(), so these are coordinates in the brush's parent, not touch coordinates
// like kHome.
constexpr engine::Vec2 kBrushRest{501.32f, 109.16f};

// The classroom played by someone who knows the tasks, up to the step a case looks at.
class ClassRoomTasksTest : public storytest::StoryTest {
protected:
    // The scene object must be the first child of the running scene, as the cast is unchecked. If
    // the root is not found, the fatal assertion makes gtest skip the test body, so the helpers
    // can rely on root.
    void SetUp() override {
        StoryTest::SetUp();
        director().reset();
        director().runWithScene(GamePlayScenceClassRoom::createScene());
        scene = static_cast<GamePlayScenceClassRoom*>(director().runningScene()->children().front());
        root = find("classRoom", scene);
        ASSERT_NE(root, nullptr);
    }

    engine::Node* room(const std::string& name) const { return root->getChildByName(name); }
    // The panel must exist under the root, because its node is used at once to find the child.
    engine::Node* part(const char* panel, const std::string& name) const { return room(panel)->getChildByName(name); }
    engine::Node* taskButton(int i) const { return room("btn" + std::to_string(i)); }
    engine::Node* book(int j) const { return part("cabinetBg", "btn" + std::to_string(j)); }
    engine::Node* key() const { return part("KeyBg", "keyitem0"); }
    // This is keyShadow1, the lock that is tapped; the key is dropped on a different node,
    // keyShadow.
    engine::Node* lock() const { return part("KeyBg", "keyShadow1"); }
    engine::Node* pen() const { return part("heartMaking", "btn0"); }
    engine::Node* brush() const { return part("heartMaking", "btn1"); }
    engine::Node* heart() const { return part("heartMaking", "heart"); }
    engine::Node* cardItem(int k) const { return part("cardmakingBg", "btn" + std::to_string(k)); }
    engine::Node* giftItem(int k) const { return part("GirfBg", "btn" + std::to_string(k)); }

    // The turn-order case reaches the same moment in steps, 10 + 0.5 + 7.2 = 17.7 s, and finds the
    // first task button live there.
    void skipIntro() { waitSeconds(17.7); }
    void openTask(int i) {
        tap(centreOf(taskButton(i)));
        waitSeconds(2.2);
    }
    // The settle time lets the drop finish before the next touch; a caller that drops several
    // items in a row depends on it.
    void dropOn(engine::Node* item, engine::Node* target, double settle = 1.2) {
        dragNode(item, target);
        waitSeconds(settle);
    }
    void tapOn(engine::Node* n, double settle) {
        tap(centreOf(n));
        waitSeconds(settle);
    }
    // Down on the brush, `moves` small moves around `at`, up.
    void rub(engine::Vec2 at, int moves) {
        down(centreOf(brush()));
        // The x offset alternates between 0 and 4, so the touch keeps changing position while the
        // brush stays in one spot. The count matters because the heart gains opacity per move.
        for (int i = 0; i < moves; ++i) move(at + engine::Vec2{float(i % 2) * 4, 0});
        up(at);
    }

    void putBooks() {
        openTask(0);
        // Books go in by number: one tried ahead of its turn does not stay on the shelf.
        for (int j = 0; j < 3; ++j) dropOn(book(j), part("cabinetBg", "itemshadow" + std::to_string(j)));
        waitSeconds(4.6);
    }
    void openLock() {
        openTask(1);
        dropOn(key(), part("KeyBg", "keyShadow"));
        tapOn(lock(), 6.8);
    }
    void drawHeart() {
        openTask(2);
        // A stroke takes 2.5 s, so 2.7 s is enough between strokes. The last wait is longer
        // because the brush step has to open before colourAndStyle can use it.
        for (int stroke = 0; stroke < 4; ++stroke) tapOn(pen(), stroke < 3 ? 2.7 : 5.7);
    }
    void colourAndStyle() {
        // The heart starts at opacity 50 and gains 1 per move, so 190 moves bring it to 240 and
        // the 191st makes it opaque. 200 moves leave a small margin. The heart panel must still be
        // open from drawHeart.
        rub(centreOf(heart()), 200);
        waitSeconds(2.5);
        tapOn(part("heartMaking", "btn2"), 1.3);
        engine::Node* grid = part("heartMaking", "colourGrid");
        tapOn(grid->getChildByName("gridbtn1"), 0);
        tapOn(grid->getChildByName("style0"), 0.7);
        tapOn(part("heartMaking", "donebtn"), 5.8);
    }
    void makeCard() {
        openTask(3);
        for (int k = 0; k < 3; ++k) dropOn(cardItem(k), part("cardmakingBg", "shadow" + std::to_string(k)));
        // Item 3 is the pen, which writes once the three pieces are in place, so it has to come
        // after the loop.
        tapOn(cardItem(3), 8.3);
    }
    void fillGift() {
        openTask(4);
        for (int k = 0; k < 4; ++k) dropOn(giftItem(k), part("GirfBg", "shadow" + std::to_string(k)));
        waitSeconds(5.5);
    }

    // Borrowed pointers, set in SetUp and not deleted here.
    GamePlayScenceClassRoom* scene = nullptr;
    engine::Node* root = nullptr;
};

TEST_F(ClassRoomTasksTest, TaskButtonsAnswerOnlyInTheirTurn) {
    waitSeconds(10); // the intro is still talking
    // The intro's last clip starts 9 s in, so a mark taken at 10 s leaves the intro's own sounds
    // out of the check.
    std::size_t from = mark();
    for (int i = 0; i < 5; ++i) tap(centreOf(taskButton(i)));
    waitSeconds(0.5);
    EXPECT_TRUE(effectsSince(from).empty()) << "no button answers during the intro";
    EXPECT_EQ(room("cabinetBg")->opacity(), 0) << "the cabinet stays shut";

    waitSeconds(7.7 - 0.5);
    from = mark();
    // The later buttons are tapped while task 0 is still unopened; tapping button 0 first would
    // change the state being tested.
    for (int i = 4; i >= 1; --i) tap(centreOf(taskButton(i)));
    EXPECT_TRUE(effectsSince(from).empty()) << "only the first task is open";
    tap(centreOf(taskButton(0)));
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{kSelection});
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "btnEmpty0");
}

TEST_F(ClassRoomTasksTest, TheKeyLetGoAnywhereGoesBackToItsOwnPlace) {
    skipIntro();
    putBooks();
    openTask(1);
    // Wherever it is picked up from, a released key goes to the same place. (Both drags keep
    // well above the lock.)
    for (engine::Vec2 from : {key()->position(), engine::Vec2{300, 500}}) {
        SCOPED_TRACE(from.x);
        // The second start, {300, 500}, is away from the key's home, so a key that merely returned
        // to where it was picked up would fail here.
        key()->setPosition(from);
        drag(centreOf(key()), {720, 500});
        waitSeconds(0.6);
        EXPECT_NEAR(key()->position().x, kKeyHome.x, 0.01f);
        EXPECT_NEAR(key()->position().y, kKeyHome.y, 0.01f);
        EXPECT_FALSE(part("KeyBg", "keyShadow")->isVisible());
        // The key's own hint is playing, so the failed drop has not moved the task on to the lock.
        EXPECT_EQ(scene->keyHints()->currentAnimation(), "itemAni0");
    }
    // The lock turns only once the key sits in it.
    std::size_t from = mark();
    tapOn(lock(), 0.5);
    EXPECT_TRUE(effectsSince(from).empty());
    dropOn(key(), part("KeyBg", "keyShadow"));
    // The mark dates from before the early tap on the lock, so this exact pair also shows that the
    // tap added no late sound.
    EXPECT_EQ(effectsSince(from), (std::vector<std::string>{kSelection, "sounds/key-sound.mp3"}));
    EXPECT_EQ(scene->keyHints()->currentAnimation(), "itemAni1");
}

TEST_F(ClassRoomTasksTest, APenTapMidPulseStopsThePulseBeforeTheStroke) {
    skipIntro();
    putBooks();
    openLock();
    openTask(2);
    tapOn(pen(), 2.5 + 0.2); // the first stroke is drawn; the pen pulses
    EXPECT_GT(pen()->numberOfRunningActions(), 0);
    // Without this check the scale test after the tap could pass on a pen that was at rest anyway.
    EXPECT_NE(pen()->scale(), 1.f) << "caught part way through a pulse";
    EXPECT_EQ(scene->strokesDrawn(), 1);
    tap(centreOf(pen()));
    EXPECT_EQ(pen()->numberOfRunningActions(), 0);
    EXPECT_EQ(pen()->scale(), 1.f);
    // Strokes are numbered from 0: with one drawn, the second tap plays Drawline1.
    EXPECT_EQ(scene->heartHints()->currentAnimation(), "Drawline1");
}

TEST_F(ClassRoomTasksTest, TheBrushColoursOnlyOverTheHeartAndKeepsWhatItDid) {
    skipIntro();
    putBooks();
    openLock();
    drawHeart();
    const std::uint8_t start = heart()->opacity();
    const engine::Rect heartBox = heart()->boundingBox();

    // Beside the heart, the brush's box just clear of the heart's: nothing.
    std::size_t from = mark();
    down(centreOf(brush()));
    // Measured after the touch goes down, because the brush in hand need not have the size it has
    // at rest. leftOfPoint is then the distance from its position to its left edge.
    const engine::Rect inHand = brush()->boundingBox();
    const float leftOfPoint = brush()->position().x - inHand.minX();
    // Puts the brush's left edge 2 units right of the heart. With a heart ending at x 600 and
    // leftOfPoint 40, the position is 642 and the box starts at 602. The boxes are in panel
    // coordinates and touches in world coordinates, hence the conversion.
    const engine::Vec2 beside =
        room("heartMaking")->convertToWorldSpace({heartBox.maxX() + leftOfPoint + 2, heartBox.center().y});
    for (int i = 0; i < 30; ++i) {
        move(beside + engine::Vec2{0, float(i % 2) * 4});
        ASSERT_FALSE(brush()->boundingBox().intersectsRect(heartBox)) << "the brush strayed over the heart";
    }
    up(beside);
    EXPECT_EQ(heart()->opacity(), start);
    // Gives the brush time to return to its rest before rub picks it up there.
    waitSeconds(0.6);

    // Over it, every move counts; let go part way, the colour stays and the brush goes back.
    rub(centreOf(heart()), 30);
    EXPECT_EQ(heart()->opacity(), start + 30);
    waitSeconds(0.6);
    EXPECT_NEAR(brush()->position().x, kBrushRest.x, 0.01f);
    EXPECT_NEAR(brush()->position().y, kBrushRest.y, 0.01f);
    EXPECT_LT(brush()->scale(), 0.5f) << "laid down small";
    EXPECT_EQ(heart()->opacity(), start + 30);
    EXPECT_EQ(scene->heartHints()->currentAnimation(), "btnAni1") << "the brush's own hint: it is still the step";

    // Past 239 the next move finishes it at once.
    heart()->setOpacity(240);
    down(centreOf(brush()));
    // One move takes the opacity from 240 to 255, not to 241.
    move(centreOf(heart()));
    EXPECT_EQ(heart()->opacity(), 255);
    move(centreOf(heart()) + engine::Vec2{4, 0});
    up(centreOf(heart()));
    EXPECT_EQ(heart()->opacity(), 255);
    waitSeconds(2.4);
    EXPECT_EQ(scene->heartHints()->currentAnimation(), "btnAni2") << "the grid button's hint";
    std::vector<std::string> sounds = effectsSince(from);
    EXPECT_EQ(sounds.front(), kSelection);
    // The test fixes only the folder of the closing clip, so it compares the prefix: rfind with
    // position 0 matches at the start or not at all.
    EXPECT_EQ(sounds.back().rfind("sounds/classroomExp/", 0), 0u) << sounds.back();
}

TEST_F(ClassRoomTasksTest, TheCardPenOnlyWritesAndOnlyOnceTheThirdPieceSits) {
    skipIntro();
    putBooks();
    openLock();
    drawHeart();
    colourAndStyle();
    openTask(3);
    std::size_t from = mark();
    // Too early: no piece is on the card yet, so the pen must stay silent.
    tapOn(cardItem(3), 0.5);
    EXPECT_TRUE(effectsSince(from).empty());
    EXPECT_NE(scene->cardHints()->currentAnimation(), "PenWorking");

    for (int k = 0; k < 3; ++k) dropOn(cardItem(k), part("cardmakingBg", "shadow" + std::to_string(k)));
    // A drag on the pen writes; the pen does not follow the finger.
    const engine::Vec2 finger{150, 580};
    drag(centreOf(cardItem(3)), finger);
    // Converted to world space so that it can be compared with the finger's position.
    const engine::Vec2 penAt = cardItem(3)->parent()->convertToWorldSpace(cardItem(3)->position());
    EXPECT_GT(std::hypot(penAt.x - finger.x, penAt.y - finger.y), 150) << "the pen stays on the card";
    EXPECT_EQ(scene->cardHints()->currentAnimation(), "PenWorking");
    waitSeconds(8.3);
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "btnAni4");
}

TEST_F(ClassRoomTasksTest, OnceTheBoxHasSlidAwayOnlyHomeAndNextAnswer) {
    skipIntro();
    putBooks();
    openLock();
    drawHeart();
    colourAndStyle();
    makeCard();
    fillGift();
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "BoxmoveonDown");
    // Rules out a busy scene as the reason for the silence checked below.
    EXPECT_FALSE(scene->isBusy());

    std::vector<engine::Node*> everything;
    for (int i = 0; i < 5; ++i) everything.push_back(taskButton(i));
    for (int j = 0; j < 3; ++j) everything.push_back(book(j));
    for (engine::Node* n : {key(), lock(), pen(), brush(), part("heartMaking", "btn2")}) everything.push_back(n);
    for (int k = 0; k < 4; ++k) everything.push_back(cardItem(k));
    for (int k = 0; k < 4; ++k) everything.push_back(giftItem(k));
    std::size_t from = mark();
    for (engine::Node* n : everything) tapOn(n, 0.1);
    // Leaves time for a delayed reaction to the last taps to show up.
    waitSeconds(1);
    EXPECT_TRUE(effectsSince(from).empty()) << storytest::StoryTest::describe(effectEventsSince(from), 0);
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "BoxmoveonDown");

    // Home goes last because it replaces the scene whose nodes were tapped above.
    tap(kHome);
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

} // namespace
