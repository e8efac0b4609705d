/*
 * Plays the breakup scene with simulated touches and checks which ones the chain accepts and which
 * it ignores. BreakUpTest supplies the scene, the gestures and the steps that lead from one hint
 * to the next; the tests stop between steps to probe. A probe notes a mark and the current state,
 * makes its gesture, lets frames run, then compares sounds, animation names and positions. Steps
 * build on one another inside one scene, so their order and waits matter, while the table of cases
 * reopens the scene for a fresh start.
 */
#include "game/breakup/BreakUpTest.hpp"

#include "engine/Sprite.hpp"

#include <cmath>
#include <functional>

namespace {

using breakuptest::BreakUpTest;

// Adds a catalogue of touchable nodes and a sweep over it, so that a test names just the live step
// and the rest is probed as dead.
class BreakUpChainTest : public BreakUpTest {
protected:
    // Everything a player could touch, with where a drag of it would go.
    struct Touchable {
        // Matched against the live list, as in "glasses 2", and shown as the trace when a check
        // fails.
        std::string name;
        engine::Node* node;
        engine::Node* target; // null: a tap
    };
    // Built anew on each call, because open() replaces the scene and with it the nodes. Task
    // button 3 and the popcorn are one node under two names, since popcorn() returns
    // taskButton(3): one entry taps it, the other drags it.
    std::vector<Touchable> everything() const {
        std::vector<Touchable> out;
        for (int i = 0; i < 5; ++i) out.push_back({"task button " + std::to_string(i), taskButton(i), nullptr});
        out.push_back({"handle", handle(), nullptr});
        for (int i = 0; i < 5; ++i) out.push_back({"glasses " + std::to_string(i), glassesItem(i), glassesShadow(i)});
        for (int i = 0; i < 3; ++i) out.push_back({"card " + std::to_string(i), cardItem(i), cardShadow(i)});
        for (int i = 0; i < 5; ++i) out.push_back({"flower " + std::to_string(i), flowerItem(i), flowerShadow(i)});
        out.push_back({"popcorn", popcorn(), popcornTarget()});
        return out;
    }

    // Touching anything but the live step changes nothing: no sound, no animation, nothing moves.
    void expectOnlyLive(const std::string& stage, const std::vector<std::string>& live) {
        SCOPED_TRACE(stage);
        // A touch meant for a dead item can land on the live one where their boxes overlap.
        std::vector<engine::Rect> liveBoxes;
        // Live names must be spelled as in everything(). One that matches nothing adds no box
        // here, and its node would then be probed as if it were dead.
        for (const Touchable& t : everything())
            for (const std::string& l : live)
                if (t.name == l) liveBoxes.push_back(worldBox(t.node));
        for (const Touchable& t : everything()) {
            if (std::find(live.begin(), live.end(), t.name) != live.end()) continue;
            // The gesture presses at the centre, so this point alone decides whether the probe
            // could reach a live item instead.
            const engine::Vec2 at = centreOf(t.node);
            bool overLive = false;
            for (const engine::Rect& b : liveBoxes) overLive = overLive || b.containsPoint(at);
            if (overLive) continue;
            SCOPED_TRACE(t.name);
            // note() overwrites seen when a timeline changes its animation, so the comparison
            // after the gesture needs a copy.
            const std::map<std::string, std::string> before = seen;
            const engine::Vec2 home = t.node->position();
            const bool visible = t.node->isVisible();
            std::size_t from = mark();
            if (t.target) {
                dragTo(t.node, t.target, 5);
            } else {
                tapAt(t.node);
            }
            // Eighteen frames, so that a reaction that starts a little late still shows before the
            // checks.
            run(0.6);
            EXPECT_TRUE(effectsSince(from).empty()) << storytest::StoryTest::describe(effectEventsSince(from), 0);
            EXPECT_EQ(seen, before) << "no animation started";
            EXPECT_EQ(t.node->position(), home);
            EXPECT_EQ(t.node->isVisible(), visible);
        }
    }
    engine::Rect worldBox(engine::Node* n) const {
        engine::Rect b = n->boundingBox();
        // The box comes in the parent's coordinates while touches are in world coordinates. Only
        // the origin is converted; the size is kept as the parent sees it.
        b.origin = n->parent()->convertToWorldSpace(b.origin);
        return b;
    }
};

TEST_F(BreakUpChainTest, NoTaskOrItemCanBeTakenOutOfOrder) {
    // Before the intro has hinted the first task, even task button 0 is dead.
    run(2.0);
    // At 2 s the hint due at 3 s has not started. An opacity of 0 then shows that the taps did not
    // open the filling panel.
    std::size_t from = mark();
    for (int i = 0; i < 5; ++i) tapAt(taskButton(i));
    EXPECT_TRUE(effectsSince(from).empty());
    EXPECT_EQ(room("FillingBg")->opacity(), 0);
    run(1.0);
    // The first 2 s, the frames used by the taps and 1 s more carry the clock past 3 s. Times
    // count from 0, the moment the scene opened.
    expectAnimationsAt(0, 0, {{"room", "GridCome", 1.0}, {"room", "btnAni0", 3.0}});
    expectOnlyLive("task button 0 hinted", {"task button 0"});
    tapAt(taskButton(0));
    // This wait and the next two end just after a hint: MachiAni0 starts 4.5 s after the tap,
    // MachiAni1 9.8333 s after the first touch of the handle and btnAni1 11.8333 s after the
    // second.
    run(4.6);
    expectOnlyLive("the first bottle under the spout", {"handle"});
    tapAt(handle());
    run(9.9);
    expectOnlyLive("the second bottle under the spout", {"handle"});
    tapAt(handle());
    run(11.9);
    expectOnlyLive("task button 1 hinted", {"task button 1"});
    openGlasses();
    for (int i = 0; i < 5; ++i) {
        expectOnlyLive("glasses item hinted", {"glasses " + std::to_string(i)});
        dropGlasses(i);
    }
    expectOnlyLive("task button 2 hinted", {"task button 2"});
    openCard();
    for (int i = 0; i < 2; ++i) {
        expectOnlyLive("card item hinted", {"card " + std::to_string(i)});
        dropCard(i);
    }
    expectOnlyLive("the pencil hinted", {"card 2"});
    // The 241st move completes the drawing, and btnAni3 follows 4.5 s later, just inside the 4.6 s
    // wait.
    rub(241);
    run(4.6);
    // The popcorn's disc and the tub it turns into are the same task.
    expectOnlyLive("the popcorn hinted", {"task button 3", "popcorn"});
    feedPopcorn();
    expectOnlyLive("task button 4 hinted", {"task button 4"});
    openFlower();
    // dropFlower waits 1.4 s after each of the first four pieces, past the next hint at 1.3333 s.
    // The last piece has no wait, as it leads into the ending.
    for (int i = 0; i < 5; ++i) {
        expectOnlyLive("flower piece hinted", {"flower " + std::to_string(i)});
        dropFlower(i);
    }
}

TEST_F(BreakUpChainTest, AnItemReleasedOffItsTargetFliesHomeAndStaysPickable) {
    struct Case {
        const char* name;
        // Plays a freshly opened scene up to the point where the item is hinted.
        std::function<void(BreakUpChainTest&)> reach;
        std::function<engine::Node*(BreakUpChainTest&)> item;
        std::function<engine::Node*(BreakUpChainTest&)> target;
        std::function<engine::Node*(BreakUpChainTest&)> nextItem; // null: none in the panel
        const char* hintTimeline;
        const char* hint;
        // Seconds from the release until the hint plays again.
        double hintAfter;
        const char* dropSound;
    };
    // Binds a lookup and an index, but looks the node up when called, so it belongs to the scene
    // opened for that case. The popcorn's lookups take no index and need lambdas of their own.
    auto item = [](engine::Node* (BreakUpTest::*of)(int) const, int i) {
        return [of, i](BreakUpChainTest& t) { return (t.*of)(i); };
    };
    const Case cases[] = {
        {"glasses part",
         [](BreakUpChainTest& t) {
             t.passIntro();
             t.fillBottles();
             t.openGlasses();
         },
         item(&BreakUpTest::glassesItem, 0), item(&BreakUpTest::glassesShadow, 0), item(&BreakUpTest::glassesItem, 1),
         "glasses", "itemAni0", 0.5, "sounds/drag-piece.mp3"},
        {"card sticker",
         [](BreakUpChainTest& t) {
             t.passIntro();
             t.fillBottles();
             t.makeGlasses();
             t.openCard();
         },
         item(&BreakUpTest::cardItem, 0), item(&BreakUpTest::cardShadow, 0), item(&BreakUpTest::cardItem, 1), "card",
         "ItemAni0", 0.5, "sounds/drag-piece.mp3"},
        {"flower stem",
         [](BreakUpChainTest& t) {
             t.passIntro();
             t.fillBottles();
             t.makeGlasses();
             t.makeCard();
             t.feedPopcorn();
             t.openFlower();
         },
         item(&BreakUpTest::flowerItem, 0), item(&BreakUpTest::flowerShadow, 0), item(&BreakUpTest::flowerItem, 1),
         "flower", "ItemAni0", 0.5, "sounds/petals-joining.mp3"},
        {"popcorn",
         [](BreakUpChainTest& t) {
             t.passIntro();
             t.fillBottles();
             t.makeGlasses();
             t.makeCard();
         },
         [](BreakUpChainTest& t) { return t.popcorn(); }, [](BreakUpChainTest& t) { return t.popcornTarget(); },
         nullptr, "room", "btnAni3", 0.3, "sounds/drag-piece.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case also clears the recorded animations, so starts from the previous
        // case cannot be counted in this one.
        open();
        c.reach(*this);
        engine::Node* it = c.item(*this);
        const engine::Vec2 home = it->position();
        const engine::Vec2 start = centreOf(it);

        // Picked, dragged away from its target and let go.
        const engine::Vec2 off = start - centreOf(c.target(*this));
        // Scales the offset from the target to a length of 30: an offset of (60, 80) has length
        // 100 and becomes (18, 24). Five such steps lead 150 units straight away from the target,
        // so the path cannot cross it. The item and its target must not share a centre.
        const engine::Vec2 away = off * (30.f / std::hypot(off.x, off.y));
        down(start);
        note();
        for (int i = 1; i <= 5; ++i) {
            move(start + away * float(i));
            note();
        }
        ASSERT_NE(it->position(), home) << "it followed the finger";
        ASSERT_TRUE(it->isVisible()) << "not dropped";
        // The release takes effect in the next frame, so its time is worked out before up() is
        // called.
        const double released = now() + storytest::kFrame;
        up(start + away * 5.f);
        note();
        EXPECT_TRUE(scene->isBusy());
        move(start);
        EXPECT_NE(it->position(), start) << "it no longer follows the finger";
        run(0.3);
        EXPECT_NEAR(it->position().x, home.x, 0.01);
        EXPECT_NEAR(it->position().y, home.y, 0.01);
        run(0.3);
        EXPECT_FALSE(scene->isBusy());
        // Picking the item switched its timeline to an "Empty" animation. The returning hint is
        // therefore a change of name, which note() records.
        expectAnimationsAt(released, released, {{c.hintTimeline, c.hint, c.hintAfter}});
        if (std::string(c.name) == "popcorn") {
            EXPECT_FALSE(it->isVisible()) << "the tub goes back into its disc";
            EXPECT_TRUE(room("btn3fix")->getChildByName("inner")->isVisible());
        }

        if (c.nextItem) {
            std::size_t from = mark();
            // The next item is dragged to the current item's target, which is still unfilled, to
            // show that it cannot take the place of the one in turn.
            dragTo(c.nextItem(*this), c.target(*this), 5);
            run(0.6);
            EXPECT_TRUE(effectsSince(from).empty()) << "the next item is still dead";
        }
        // Picked up again, and dropped this time.
        std::size_t from = mark();
        // The sound is searched for rather than compared with the whole list, since picking some
        // items plays the selection sound first.
        dragTo(it, c.target(*this));
        std::vector<std::string> sounds = effectsSince(from);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.dropSound), sounds.end());
    }
}

TEST_F(BreakUpChainTest, ThePencilCountsOnlyMovesInsideTheDrawingArea) {
    passIntro();
    fillBottles();
    makeGlasses();
    openCard();
    dropCard(0);
    dropCard(1);
    ASSERT_EQ(drawing()->opacity(), 0);

    const engine::Vec2 area = centreOf(cardShadow(2));
    std::size_t from = mark();
    down(centreOf(cardItem(2)));
    EXPECT_EQ(cardItem(2)->scale(), 1.f) << "full size in the hand";
    // The finger swings between x 100 and x 108, so it really travels, yet stays outside the area.
    for (int i = 0; i < 100; ++i) move({100.f + float(i % 2) * 8.f, 560.f});
    EXPECT_EQ(drawing()->opacity(), 0) << "moves outside change nothing";
    EXPECT_TRUE(effectsSince(from).empty());

    for (int i = 1; i <= 240; ++i) {
        move(area + engine::Vec2{i % 2 == 0 ? 4.f : -4.f, 0.f});
        ASSERT_EQ(drawing()->opacity(), i) << "move " << i;
        // Integer division gives the count: 0 up to move 39, 1 at move 40 and 6 at move 240. The
        // mark was set before the pick, so picking up the pencil must be silent too.
        ASSERT_EQ(effectsSince(from).size(), std::size_t(i / 40)) << "a pencil sound every 40 moves";
    }
    EXPECT_EQ(effectsSince(from), std::vector<std::string>(6, "sounds/PencilSounds.mp3"));
    for (int i = 0; i < 10; ++i) move({100.f, 560.f});
    EXPECT_EQ(drawing()->opacity(), 240) << "outside again: not finished";

    // The mark is also an index into events(), so at(finishing) is the first event the last move
    // causes: effects stop before anything else happens.
    std::size_t finishing = mark();
    move(area);
    const double finished = now();
    EXPECT_EQ(drawing()->opacity(), 255) << "the 241st move inside finishes it";
    EXPECT_EQ(events().at(finishing).ev, "stop_effects");
    // The finger is still down after the finish; this move and the release must not disturb the
    // sequence already running.
    move(area + engine::Vec2{40, 40});
    up(area);
    EXPECT_FALSE(scene->isBusy()) << "the finishing sequence runs with touches accepted";
    run(0.3);
    EXPECT_NEAR(cardItem(2)->position().x, 806, 0.01) << "back home in 0.3 s";
    EXPECT_NEAR(cardItem(2)->position().y, 300, 0.01);
    run(0.3);
    EXPECT_FLOAT_EQ(cardItem(2)->scale(), 0.52f);
    // No task is live until the popcorn is hinted.
    tapAt(taskButton(3));
    // Both the tap and this rub fall before btnAni3 at 4.5 s. The single expected sound and the
    // unchanged opacity of 255 show that neither had an effect.
    rub(20);
    run(4.0);
    expectSoundsAt(finishing, finished, {{"sounds/when-card-done.mp3", 0.5}});
    expectAnimationsAt(finished, finished, {{"card", "RemoveCard", 2.5}, {"room", "btnAni3", 4.5}});
    EXPECT_EQ(drawing()->opacity(), 255);
}

} // namespace
