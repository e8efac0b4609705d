/*
 * Drives chains of draggable, tappable and rubbing items by feeding them touch points, and checks
 * picking, dropping, flying home and finishing. An entry answers a touch only after hint() has
 * enabled it; touch() then picks or taps it, move() carries it and tests it against its target,
 * and release() sends an unfinished item home while the scene is busy. A finished entry is
 * disabled, and its step callback runs inside the call that finished it. Most tests call the chain
 * directly, while the routing tests send touches through a scene that passes them on to its
 * chains.
 */
#include "game/story/ToolkitTest.hpp"

#include "frame/Content.hpp"
#include "scenes/breakup/BreakUpNames.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"

#include <memory>

#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {

// The breakup's glasses panel as a chain of five pieces and their outlines.
class DragChainTest : public storytest::ToolkitTest {
protected:
    // The panel must be loaded before the entries are added, since they are built from its node
    // and timeline. The chain is a plain member made without a scene, so it is attached to one
    // here.
    void SetUp() override {
        ToolkitTest::SetUp();
        panel = Panel::load(kit->room(), breakUp.glasses);
        chain.attach(kit);
        // A template for the numbered entries: what is set here, such as the drop sound, is shared
        // by the five pieces, while items, targets and animation names come from the numbering.
        DragEntry like;
        like.dropSound = "sounds/drag-piece.mp3";
        chain.addNumbered(panel.node, panel.timeline, breakUp.lenses, like);
    }
    // Read afresh on each call, so it gives the place where the item is now, which differs from
    // its home once it has been moved.
    engine::Vec2 centre(int i) { return chain.entry(i).item->boundingBox().center(); }
    engine::Vec2 targetCentre(int i) { return chain.entry(i).target->boundingBox().center(); }

    const BreakUpNames& breakUp = content::names<BreakUpNames>();
    Panel panel;
    DragChain chain;
};

TEST_F(DragChainTest, OnlyTheHintedItemCanBePicked) {
    chain.hint(1);
    EXPECT_EQ(panel.timeline->currentAnimation(), "itemAni1");
    EXPECT_TRUE(panel.timeline->isPlaying());
    EXPECT_EQ(chain.touch(centre(0)), DragChain::Touched::None) << "item 0 is not hinted";
    EXPECT_EQ(chain.touch(centre(2)), DragChain::Touched::None);
    EXPECT_EQ(chain.dragged(), -1);
    EXPECT_EQ(chain.touch(centre(1)), DragChain::Touched::Picked);
    EXPECT_EQ(chain.dragged(), 1);
    // The pick replaces the looping hint with the entry's empty animation, so the item no longer
    // plays its hint while it is in hand.
    EXPECT_EQ(panel.timeline->currentAnimation(), "itemEmpty1");
    EXPECT_TRUE(chain.entry(1).enabled) << "picking keeps the item pickable";
}

TEST_F(DragChainTest, TheDropTestIsEitherBoxesMeetingOrTheTargetHoldingThePoint) {
    struct Case {
        const char* name;
        DragEntry::Test test;
        engine::Vec2 offset; // from the target's centre
        bool hit;
    };
    // Item 0 and its outline are about 116 points wide.
    const Case cases[] = {
        {"overlap: on the target", DragEntry::Test::Overlap, {0, 0}, true},
        {"overlap: boxes just meeting", DragEntry::Test::Overlap, {100, 0}, true},
        {"overlap: apart", DragEntry::Test::Overlap, {200, 0}, false},
        {"point: on the target", DragEntry::Test::TargetContainsPoint, {0, 0}, true},
        {"point: boxes meet but the point is outside", DragEntry::Test::TargetContainsPoint, {100, 0}, false},
        {"point: apart", DragEntry::Test::TargetContainsPoint, {200, 0}, false},
    };
    // With both boxes about 116 wide, the half widths add up to 116. At an offset of 100 the boxes
    // still overlap by 16, while the point itself lies 42 beyond the target's edge, so the two
    // kinds of test part ways there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragEntry& e = chain.entry(0);
        e.test = c.test;
        // A hit in the case before has disabled the entry, and the hint makes it pickable again.
        chain.hint(0);
        ASSERT_EQ(chain.touch(centre(0)), DragChain::Touched::Picked);
        const engine::Vec2 p = targetCentre(0) + c.offset;
        chain.move(p);
        EXPECT_EQ(!e.enabled, c.hit) << "dropped";
        EXPECT_EQ(e.item->position(), p) << "the item follows the finger";
        // Put back by hand for the next case. A miss leaves the item in hand and away from home,
        // and release() would start a flight and make the scene busy.
        e.item->setPosition(e.home);
        e.dragging = false;
    }
}

TEST_F(DragChainTest, ADropIsDoneForGood) {
    int steps = 0;
    chain.entry(0).step = [&] { ++steps; };
    chain.entry(0).onDrop = {hideItem(), hideTarget()};
    chain.hint(0);
    chain.touch(centre(0));
    // Marked after the pick, so the list checked below holds only what the drop played.
    std::size_t from = mark();
    chain.move(targetCentre(0));
    // The step has already run when move() returns; no frame is needed in between.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(panel.timeline->currentAnimation(), "itemDrop0");
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/drag-piece.mp3"});
    EXPECT_FALSE(chain.entry(0).item->isVisible());
    EXPECT_FALSE(chain.entry(0).target->isVisible());
    EXPECT_FALSE(chain.entry(0).enabled);
    EXPECT_FALSE(chain.entry(0).dragging);
    EXPECT_EQ(chain.dragged(), -1);
    EXPECT_EQ(chain.touch(targetCentre(0)), DragChain::Touched::None);
    EXPECT_FALSE(chain.release()) << "nothing left to fly home";
    // A further move onto the target must not count as a second drop, because the entry is no
    // longer in hand.
    chain.move(targetCentre(0));
    EXPECT_EQ(steps, 1);
}

TEST_F(DragChainTest, ReleasedOffTheTargetItFliesHomeAndCanBePickedAgain) {
    DragEntry& e = chain.entry(0);
    // The three lists run at different times: on the pick, at once on the release, and when the
    // hint comes back after the flight.
    e.onPick = {showTarget()};
    e.onRelease = {hideTarget()};
    e.onRestore = {showNode(panel.node)};
    int restored = 0;
    e.restored = [&] { ++restored; };
    chain.hint(0);
    const engine::Vec2 home = e.home;
    // Hidden so that the restore action has a visible effect to check. The pick still works,
    // because it goes by the item's box.
    panel.node->setVisible(false);
    chain.touch(centre(0));
    EXPECT_TRUE(e.target->isVisible()) << "shown on the pick";
    const engine::Vec2 off{200, 560};
    chain.move(off);
    ASSERT_TRUE(e.enabled);
    EXPECT_TRUE(chain.release());
    EXPECT_FALSE(e.target->isVisible()) << "hidden on the release";
    EXPECT_TRUE(kit->isBusy()) << "busy while it flies home";
    EXPECT_EQ(chain.dragged(), -1) << "no longer follows the finger";
    chain.move({300, 300});
    EXPECT_EQ(e.item->position(), off);

    // Five frames into a flight of nine, the item must be strictly on its way, to the right of
    // where it was let go and not past its home.
    frames(5);
    engine::Vec2 halfway = e.item->position();
    EXPECT_GT(halfway.x, off.x);
    EXPECT_LT(halfway.x, home.x + 1e-3f);
    frames(4);
    EXPECT_NEAR(e.item->position().x, home.x, 1e-3) << "home after 0.3 s";
    EXPECT_NEAR(e.item->position().y, home.y, 1e-3);
    EXPECT_EQ(restored, 0) << "the hint comes back only after 0.5 s";
    EXPECT_EQ(panel.timeline->currentAnimation(), "itemEmpty0");
    // Six more frames make fifteen since the release, which is the 0.5 s. The wait is therefore
    // counted from the release and not from the landing.
    frames(6);
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(panel.node->isVisible());
    EXPECT_EQ(panel.timeline->currentAnimation(), "itemAni0");
    EXPECT_FALSE(kit->isBusy());
    EXPECT_TRUE(e.enabled);

    EXPECT_EQ(chain.touch(centre(0)), DragChain::Touched::Picked) << "picked up again";
    chain.move(targetCentre(0));
    EXPECT_FALSE(e.enabled);
}

TEST_F(DragChainTest, EachItemDropsOnlyOnItsOwnTarget) {
    // Outlines 0 and 3 lie on the same spot; item 1 must go to outline 1.
    chain.hint(1);
    chain.touch(centre(1));
    // Passing over another piece's outline does nothing, since only the entry's own target is
    // tested.
    chain.move(targetCentre(0));
    chain.move(targetCentre(2) + engine::Vec2{-130, 0});
    EXPECT_TRUE(chain.entry(1).enabled);
    chain.move(targetCentre(1));
    EXPECT_FALSE(chain.entry(1).enabled);
}

TEST_F(DragChainTest, PiecesPlacedInTurnHintTheNextAndFinishAfterTheLast) {
    int finished = 0;
    // The finish callback takes the place of a next hint after the last piece. The chain does not
    // hint the first piece by itself, so the test does that next.
    chain.hintInTurn(1.0, [&] { ++finished; });
    chain.hint(0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(chain.touch(centre(i)), DragChain::Touched::Picked);
        chain.move(targetCentre(i));
        EXPECT_TRUE(kit->isBusy()) << "settling";
        // The settling time is 1 s: at 0.9 s the next piece must still be disabled, and at 1.1 s
        // it is hinted and the scene is free again.
        waitSeconds(0.9);
        if (i < 4) {
            EXPECT_FALSE(chain.entry(i + 1).enabled) << "not yet";
        }
        waitSeconds(0.2);
        EXPECT_FALSE(kit->isBusy());
        if (i < 4) {
            EXPECT_TRUE(chain.entry(i + 1).enabled);
            EXPECT_EQ(panel.timeline->currentAnimation(), "itemAni" + std::to_string(i + 1));
        }
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(DragChainTest, AnItemNamedFreelyGoesToAnyTarget) {
    // A tool of the room dropped on a node of another parent, as the spa's tools are.
    DragChain tools(kit);
    // Filled in by hand instead of through the numbering, so the entry names its own hint and pick
    // animations. It borrows the panel's fifth item, which stays unhinted in its own chain.
    DragEntry e;
    e.item = chain.entry(4).item;
    e.target = content::child(kit->room(), "dummypopCorn");
    e.timeline = kit->roomTimeline();
    e.hint = "btnAni2";
    e.pick = "btnEmpty2";
    e.pickSound = "sounds/selection.mp3";
    // Draw order given to the item when it is picked up, checked below on the node itself.
    e.pickZ = 7;
    e.onPick = {showItem()};
    int done = 0;
    e.step = [&] { ++done; };
    tools.add(e);
    tools.hint(0);
    std::size_t from = mark();
    ASSERT_EQ(tools.touch(centre(4)), DragChain::Touched::Picked);
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/selection.mp3"});
    EXPECT_EQ(kit->roomTimeline()->currentAnimation(), "btnEmpty2");
    EXPECT_EQ(tools.entry(0).item->localZOrder(), 7);
    tools.move(centreOf(e.target));
    EXPECT_EQ(done, 1);
}

// The task buttons of the room: tapped, they end their hint and run their step.
TEST_F(DragChainTest, ATaskButtonAnswersOnlyWhileHintedAndIsTakenByATap) {
    DragChain buttons(kit);
    DragEntry tap;
    tap.kind = DragEntry::Kind::Tap;
    tap.pickSound = "sounds/selection.mp3";
    std::vector<int> taken;
    // The template gives each button the tap kind and the sound; the numbering supplies the node
    // and the animation names, such as btnAni2 and btnEmpty2 for button 2.
    buttons.addNumbered(kit->room(), kit->roomTimeline(), breakUp.tasks, tap);
    // The index is captured by value, so each step reports its own button.
    for (int i = 0; i < 5; ++i) buttons.entry(i).step = [&taken, i] { taken.push_back(i); };
    auto at = [&](int i) { return buttons.entry(i).item->boundingBox().center(); };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buttons.touch(at(i)), DragChain::Touched::None) << "all start disabled: " << i;
    buttons.hint(2);
    EXPECT_EQ(kit->roomTimeline()->currentAnimation(), "btnAni2");
    EXPECT_TRUE(kit->roomTimeline()->isPlaying());
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(buttons.touch(at(i)), DragChain::Touched::None) << i;
    // Taken after the refused touches, so the single sound found belongs to the tap.
    std::size_t from = mark();
    EXPECT_EQ(buttons.touch(at(2)), DragChain::Touched::Tapped);
    EXPECT_EQ(kit->roomTimeline()->currentAnimation(), "btnEmpty2");
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/selection.mp3"});
    EXPECT_EQ(taken, std::vector<int>{2});
    EXPECT_EQ(buttons.touch(at(2)), DragChain::Touched::None) << "a taken task is done";
    EXPECT_EQ(buttons.dragged(), -1) << "a tap is not dragged";
}

TEST_F(DragChainTest, ARubbingToolCountsOnlyOverItsTargetAndFinishesOnce) {
    engine::Node* a = chain.entry(1).target;
    engine::Node* b = chain.entry(2).target;
    a->setOpacity(30);
    b->setOpacity(200);
    DragEntry& towel = chain.entry(0);
    towel.kind = DragEntry::Kind::Rub;
    // Each counted move lowers both surfaces by 1, and the work is finished once the opacity is
    // found below 21. The first surface starts at 30 and gets there long before the second, which
    // starts at 200.
    towel.rub = RubTool({a, b}, -1, 21, "sounds/drag-piece.mp3");
    int done = 0;
    towel.step = [&] { ++done; };
    chain.hint(0);
    chain.touch(centre(0));
    const engine::Vec2 on = targetCentre(0);
    for (int i = 0; i < 5; ++i) chain.move(on + engine::Vec2{300, float(i)});
    EXPECT_EQ(towel.rub.moves(), 0) << "away from the target nothing counts";
    EXPECT_EQ(int(a->opacity()), 30);
    // Small steps of 4 points to either side keep the tool on its target. Nine of them take the
    // opacities from 30 to 21 and from 200 to 191.
    for (int i = 0; i < 9; ++i) chain.move(on + engine::Vec2{i % 2 ? 4.f : -4.f, 0});
    EXPECT_EQ(towel.rub.moves(), 9);
    EXPECT_EQ(int(a->opacity()), 21);
    EXPECT_EQ(int(b->opacity()), 191) << "every surface steps";
    EXPECT_EQ(done, 0);
    // The tenth move finds 21, which is not below 21, and lowers it to 20. Only the eleventh finds
    // 20 and finishes, and it also clears the second surface, still at 190.
    chain.move(on);
    EXPECT_EQ(towel.rub.moves(), 10);
    EXPECT_EQ(done, 0) << "20 is below the threshold only now";
    std::size_t from = mark();
    chain.move(on);
    EXPECT_EQ(done, 1) << "tested before the step: the next move finishes it";
    EXPECT_EQ(int(a->opacity()), 0);
    EXPECT_EQ(int(b->opacity()), 0) << "settled fully worn away";
    // The whole log is read here, so the search starts at the mark and skips stops from before the
    // finishing move.
    std::vector<gametest::Event> all = events();
    bool stopped = false;
    for (std::size_t i = from; i < all.size(); ++i) stopped = stopped || all[i].ev == "stop_effects";
    EXPECT_TRUE(stopped) << "the rub's sounds stop";
    EXPECT_FALSE(towel.enabled);
    EXPECT_EQ(chain.dragged(), -1);
    // Ten frames cover the 0.3 s flight home that follows a finished rub, with one to spare.
    frames(10);
    EXPECT_NEAR(towel.item->position().x, towel.home.x, 1e-3) << "flown home";
    chain.move(on);
    EXPECT_EQ(done, 1);
}

} // namespace

namespace {

TEST_F(DragChainTest, AToolWithNoAnimationsOfItsOwnIsPickedLetGoAndFinished) {
    engine::Node* item = chain.entry(3).item;
    engine::Node* target = chain.entry(3).target;
    target->setOpacity(0);
    DragEntry brush;
    brush.item = item;
    brush.target = target;
    brush.kind = DragEntry::Kind::Rub;
    // A tool that builds opacity up: it adds 1 for each counted move, finishes once the value is
    // above 2, and then settles the surface at 255. The empty sound name fits a tool that has no
    // effects of its own.
    brush.rub = RubTool(target, +1, 2, "");
    // As long as the flight home itself, so the restore comes with the landing and ten frames are
    // enough for both.
    brush.restoreAfter = 0.3;
    int restored = 0, done = 0;
    brush.restored = [&] { ++restored; };
    brush.step = [&] { ++done; };
    // The brush is moved into the chain, so from here on it is reached through the returned index,
    // which is 5 after the five panel pieces. No timeline is set, which is accepted because the
    // entry names no animation.
    const int k = chain.add(std::move(brush));
    chain.hint(k);
    EXPECT_EQ(chain.touch(item->boundingBox().center()), DragChain::Touched::Picked);
    chain.move(target->boundingBox().center());
    EXPECT_EQ(int(target->opacity()), 1);
    EXPECT_TRUE(chain.release());
    frames(10);
    EXPECT_EQ(restored, 1) << "back home after 0.3 s";
    EXPECT_FALSE(kit->isBusy());
    chain.touch(item->boundingBox().center());
    // The opacity goes on from 1. The first two moves raise it to 3, and the third finds 3 above 2
    // and finishes.
    for (int i = 0; i < 3; ++i) chain.move(target->boundingBox().center());
    EXPECT_EQ(done, 1) << "the reached opacity was kept: two more moves and the finishing one";
    EXPECT_EQ(int(target->opacity()), 255);
}

// A tool wiping spots one at a time (the hotel's cleaner): each spot under it steps on its own,
// its rubbing node shows only while it is over one, and it is done when every spot is settled.
TEST_F(DragChainTest, AToolRubbingSurfacesOneAtATimeIsDoneWhenAllAreSettled) {
    engine::Node* a = chain.entry(1).target;
    engine::Node* b = chain.entry(2).target;
    a->setOpacity(22);
    b->setOpacity(23);
    b->setPosition(a->position() + engine::Vec2{0, 300}); // well apart
    engine::Node* dust = chain.entry(4).item;
    DragEntry& cleaner = chain.entry(0);
    cleaner.kind = DragEntry::Kind::Rub;
    // In this mode a move steps only the surface under the tool and each surface settles by
    // itself, so the step waits for the last one.
    cleaner.rub = RubTool({a, b}, -1, 21, "").oneAtATime();
    cleaner.rubbingShows = dust;
    int done = 0;
    cleaner.step = [&] { ++done; };
    chain.hint(0);
    ASSERT_EQ(chain.touch(centre(0)), DragChain::Touched::Picked);
    chain.move(a->boundingBox().center());
    EXPECT_EQ(int(a->opacity()), 21);
    EXPECT_EQ(int(b->opacity()), 23) << "only the spot under the tool";
    EXPECT_TRUE(dust->isVisible());
    // Away from a on the side opposite to b, so the tool ends up over neither spot.
    chain.move(a->boundingBox().center() - engine::Vec2{0, 300});
    EXPECT_FALSE(dust->isVisible()) << "away from the spots";
    // The first of these finds 21 and lowers it to 20; the second finds 20, below the threshold,
    // and settles the spot at 0.
    chain.move(a->boundingBox().center());
    chain.move(a->boundingBox().center());
    EXPECT_TRUE(cleaner.rub.settled(0));
    EXPECT_EQ(int(a->opacity()), 0);
    EXPECT_EQ(done, 0) << "one spot is left";
    // Three moves take this spot from 23 to 20, and the fourth settles it and finishes the tool.
    for (int i = 0; i < 4; ++i) chain.move(b->boundingBox().center());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(chain.dragged(), -1);
}

// A tool that keeps the scene busy while it is on its target: no new touch begins until it is
// lifted (and flown home) or done.
TEST_F(DragChainTest, AToolBusyWhileRubbingHoldsTheSceneUntilItIsLifted) {
    DragEntry& cloth = chain.entry(0);
    cloth.target->setOpacity(0);
    cloth.kind = DragEntry::Kind::Rub;
    // The limit of 239 is far beyond the single counted move of this test, so the tool cannot
    // finish and only lifting it can free the scene.
    cloth.rub = RubTool(cloth.target, +1, 239, "");
    cloth.busyWhileRubbing = true;
    cloth.restoreAfter = 0.3;
    chain.hint(0);
    ASSERT_EQ(chain.touch(centre(0)), DragChain::Touched::Picked);
    chain.move(targetCentre(0) + engine::Vec2{0, 400});
    EXPECT_FALSE(kit->isBusy()) << "not on its target yet";
    chain.move(targetCentre(0));
    EXPECT_TRUE(kit->isBusy());
    chain.move(targetCentre(0) + engine::Vec2{0, 400});
    EXPECT_TRUE(kit->isBusy()) << "until it is lifted";
    EXPECT_TRUE(chain.release());
    EXPECT_TRUE(kit->isBusy()) << "while it flies home";
    // More than the nine frames that the flight and the restore take. The scene stays busy without
    // a gap from the first rub until then.
    frames(12);
    EXPECT_FALSE(kit->isBusy());
}

// A chain asked for an entry it lacks, or given one without its item, stops the test build with
// a line that says what to fix.
TEST_F(DragChainTest, AMistakeInTheChainsSetUpIsRefusedWithWhatToFix) {
#if !defined(HEARTMEND_CHECKS)
    GTEST_SKIP() << "checks are off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The chain holds entries 0 to 4, so 5 is the first index past the end.
    EXPECT_DEATH(chain.entry(5), "no such entry in this chain");
    EXPECT_DEATH(chain.hint(-1), "no such entry in this chain");
    EXPECT_DEATH(chain.add(DragEntry{}), "needs its item");
    // This one has its item but names a hint animation without a timeline to play it on, which is
    // refused too.
    DragEntry loose;
    loose.item = content::child(kit->room(), "btn0");
    loose.hint = "btnAni0";
    EXPECT_DEATH(chain.add(loose), "needs the timeline");
}

// The one lookup for sprites: a sprite by name or by path, and a harmless sprite in place of a
// missing node or one of another kind, so a chain or a rub never gets null.
TEST_F(DragChainTest, SpritesAreLookedUpWithStandIns) {
    engine::Node* room = kit->room();
    EXPECT_EQ(content::sprite(room, "btn0"), content::child(room, "btn0"));
    // The name here is a path, so the lookup goes through btn3fix to its child inner.
    EXPECT_EQ(content::sprite(room, breakUp.popcornFixed), content::child(content::child(room, "btn3fix"), "inner"));
    engine::Sprite* missing = content::sprite(room, "noSuchSprite");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(content::sprite(room, "noSuchSprite"), missing) << "the same stand-in each time";
    // A bare node under the room that exists by name but is not a sprite, unlike the missing one
    // above.
    engine::Node* plain = engine::Node::create();
    plain->setName("plainNode");
    room->addChild(plain);
    engine::Sprite* standIn = content::sprite(room, "plainNode");
    ASSERT_NE(standIn, nullptr);
    EXPECT_NE(static_cast<engine::Node*>(standIn), plain) << "a node of another kind gets a sprite in its place";
}

// A scene that leaves its touches to its chains, as the story scenes do by default.
class RoutedScene : public storytest::KitScene {
protected:
    // The qualified calls skip the overrides in between and use the story scene's own routing,
    // which is what these tests are about.
    void touchScene(engine::Vec2 p) override { StoryScene::touchScene(p); }
    void dragScene(engine::Vec2 p) override { StoryScene::dragScene(p); }
    void releaseScene() override { StoryScene::releaseScene(); }
};

class ChainRoutingTest : public storytest::StoryTest {};

// Chains made with a scene answer its touches in the order they were made: a tap does not end
// the walk, a pick does; moves and the release reach the one in hand; a chain that goes leaves.
TEST_F(ChainRoutingTest, ASceneOffersItsTouchesToItsChainsInOrder) {
    auto* scene = storytest::runStoryLayer<RoutedScene>();
    ASSERT_NE(scene, nullptr);
    frame();
    engine::Node* room = scene->room();
    // The chains get the same item and target, so one touch point lies on an entry of each and
    // only their order decides who answers.
    auto entry = [&](const char* item, DragEntry::Kind kind) {
        DragEntry e;
        e.item = content::child(room, item);
        e.target = content::child(room, "btn4");
        e.kind = kind;
        return e;
    };
    // The order in which the chains are made matters here: taps, then first, then second.
    DragChain taps(scene);
    taps.add(entry("btn0", DragEntry::Kind::Tap));
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto first = std::make_unique<DragChain>(scene);
    first->add(entry("btn0", DragEntry::Kind::Drop));
    DragChain second(scene);
    second.add(entry("btn0", DragEntry::Kind::Drop));
    taps.hint(0);
    first->hint(0);
    second.hint(0);
    const engine::Vec2 at = centreOf(content::child(room, "btn0"));
    // The touch goes in through the scene, not through a chain's own touch(), so the scene's walk
    // over its chains is what is tested.
    down(at);
    EXPECT_TRUE(taps.entry(0).taken) << "the tap ran";
    EXPECT_EQ(first->dragged(), 0) << "and the walk went on to the first pick";
    EXPECT_EQ(second.dragged(), -1) << "which ended it";
    EXPECT_TRUE(first->holdsTouch()) << "moves and the release go to the chain that took the touch";
    EXPECT_FALSE(taps.holdsTouch());
    EXPECT_FALSE(second.holdsTouch());
    move(at + engine::Vec2{5, 5});
    EXPECT_NE(first->entry(0).item->position().x, first->entry(0).home.x) << "the item in hand follows";
    up(at);
    EXPECT_EQ(first->dragged(), -1) << "released";
    EXPECT_FALSE(first->holdsTouch());
    // Lets the released item get home and the 0.5 s restore pass, so the next touch finds it in
    // its place and the scene free.
    waitSeconds(0.6);

    first.reset();
    // The tap entry was taken by the first touch and the chain after it is destroyed, so the walk
    // reaches the last chain, whose entry is still hinted.
    down(at);
    EXPECT_EQ(second.dragged(), 0) << "a chain that went no longer answers";
    up(at);
}

} // namespace
