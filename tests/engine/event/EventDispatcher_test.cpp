/*
 * Checks which listeners hear a touch, a key press or a tilt, and in what order. A touch's began
 * phase is offered to listeners by priority; returning true claims the touch, and only claimers
 * hear its later phases. A claimer that also swallows keeps the touch from those after it. Most
 * tests register recorders that append to the fixture's log, drive the dispatcher directly and
 * compare the whole log, so a missing, extra or misplaced call shows up.
 */
#include "engine/Events.hpp"
#include "engine/Node.hpp"
#include "engine/scene/EngineTest.hpp"

#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

class Dispatch : public EngineTest {
protected:
    EventDispatcher& events() { return director().eventDispatcher(); }
    std::vector<std::string> log;

    // A listener that records every phase it hears, claiming when `claim`.
    std::unique_ptr<TouchListener> recorder(const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->swallowTouches = swallow;
        // The handlers copy name, because the parameter is a reference that may be gone by the
        // time a touch arrives. They also hold the fixture itself, so they must not be called
        // after the test ends.
        l->onTouchBegan = [this, name, claim](Touch&) {
            log.push_back(name + ".began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch&) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch&) { log.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch&) { log.push_back(name + ".cancelled"); };
        return l;
    }
    Node* child(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // Sends one whole touch through its three phases. A listener that refuses it logs just the
    // first, a claiming one all three.
    void tap() {
        events().touchBegan({100, 100});
        events().touchMoved({110, 100});
        events().touchEnded({110, 100});
    }
};

TEST_F(Dispatch, TopMostNodeFirstFixedPrioritiesAround) {
    Layer* layer = stage();
    Node* low = child(layer, 0);
    Node* high = child(layer, 2);
    Node* lifted = child(low);
    lifted->setGlobalZOrder(5); // drawn over everything, so asked first among nodes
    events().addListenerWithSceneGraphPriority(recorder("low", false, false), low);
    events().addListenerWithSceneGraphPriority(recorder("high", false, false), high);
    events().addListenerWithSceneGraphPriority(recorder("lifted", false, false), lifted);
    events().addListenerWithFixedPriority(recorder("after", false, false), 1);
    // Negative fixed priorities are asked before the scene's nodes and positive ones after them,
    // lowest number first: -10, -1, nodes, 1.
    events().addListenerWithFixedPriority(recorder("before", false, false), -1);
    events().addListenerWithFixedPriority(recorder("first", false, false), -10);
    // Every recorder refuses the touch, so nothing cuts the round short and the log shows the full
    // order.
    events().touchBegan({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first.began", "before.began", "lifted.began", "high.began", "low.began",
                                             "after.began"}));
}

TEST_F(Dispatch, ClaimAndSwallow) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows, bottomClaims;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"nobody claims", false, false, false, {"top.began", "bottom.began"}},
        {"swallowed on top", true, true, true, {"top.began", "top.moved", "top.ended"}},
        {"claimed without swallowing",
         true,
         false,
         true,
         {"top.began", "bottom.began", "top.moved", "bottom.moved", "top.ended", "bottom.ended"}},
        {"refused on top, claimed below",
         false,
         true,
         true,
         {"top.began", "bottom.began", "bottom.moved", "bottom.ended"}},
    };
    for (const Case& c : cases) {
        // Drops the scene and listeners of the previous row, so each row starts with just the two
        // recorders it adds.
        director().reset();
        log.clear();
        Layer* layer = stage();
        events().addListenerWithSceneGraphPriority(recorder("bottom", c.bottomClaims, true), child(layer, 0));
        // Added last but asked first, since z 1 lies above z 0. Its swallow flag counts only
        // together with a claim: in the last row it refuses, and the touch goes on to the bottom
        // one.
        events().addListenerWithSceneGraphPriority(recorder("top", c.topClaims, c.topSwallows), child(layer, 1));
        tap();
        EXPECT_EQ(log, c.log) << c.name;
    }
}

TEST_F(Dispatch, CancelGoesToClaimersOnly) {
    Layer* layer = stage();
    events().addListenerWithSceneGraphPriority(recorder("a", true, false), child(layer));
    // Both nodes have z 0, and the one added later lies on top, so b is asked before a.
    events().addListenerWithSceneGraphPriority(recorder("b", false, false), child(layer));
    events().touchBegan({0, 0});
    events().touchCancelled({0, 0});
    events().touchEnded({0, 0}); // nobody claims a finished touch
    EXPECT_EQ(log, (std::vector<std::string>{"b.began", "a.began", "a.cancelled"}));
}

TEST_F(Dispatch, NodesOffTheStageAreNotAsked) {
    Layer* layer = stage();
    // Never given a parent, so it isn't on the stage. Its listener would claim and swallow the
    // touch if it were asked.
    Node* off = Node::create();
    events().addListenerWithSceneGraphPriority(recorder("off", true, true), off);
    events().addListenerWithSceneGraphPriority(recorder("on", true, true), child(layer));
    events().touchBegan({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"on.began"}));
}

TEST_F(Dispatch, RemovalDuringDispatchIsSafe) {
    Layer* layer = stage();
    EventListener* victim = nullptr;
    auto remover = TouchListener::create();
    remover->onTouchBegan = [&](Touch&) {
        log.push_back("remover.began");
        // victim is captured by reference because it is set only after this handler has been
        // handed over. The remover lies on top, so the victim is gone before its turn in the same
        // round.
        events().removeListener(victim);
        return true;
    };
    remover->onTouchEnded = [&](Touch&) {
        log.push_back("remover.ended");
        // Clears the list while it is being walked, this listener included, so "fixed" never hears
        // the end. The one added next is not offered the current touch; it hears the second tap.
        events().removeAllListeners();
        events().addListenerWithFixedPriority(recorder("late", true, false), 1);
    };
    events().addListenerWithSceneGraphPriority(std::move(remover), child(layer, 1));
    victim = events().addListenerWithSceneGraphPriority(recorder("victim", true, false), child(layer, 0));
    events().addListenerWithFixedPriority(recorder("fixed", true, false), 5);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"remover.began", "fixed.began", "fixed.moved", "remover.ended"}));
    EXPECT_EQ(events().listenerCount(), 1u);
    log.clear();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"late.began", "late.moved", "late.ended"}));
}

TEST_F(Dispatch, ANodeRemovedByItsOwnHandlerStopsHearing) {
    Layer* layer = stage();
    Node* n = child(layer);
    auto l = recorder("n", true, true);
    // Replaces just the began handler of the recorder. The touch is claimed, yet moved and ended
    // stay unheard because the node has left the stage by then.
    l->onTouchBegan = [&, n](Touch&) {
        log.push_back("n.began");
        n->removeFromParent();
        return true;
    };
    events().addListenerWithSceneGraphPriority(std::move(l), n);
    // The tap runs inside a frame, so the removed node, which nobody else holds, is freed by the
    // time the frame is over.
    frame([&] { tap(); });
    EXPECT_EQ(log, (std::vector<std::string>{"n.began"}));
    EXPECT_EQ(events().listenerCount(), 0u); // went with the node
}

TEST_F(Dispatch, DisabledDispatcherDeliversNothing) {
    Layer* layer = stage();
    events().addListenerWithSceneGraphPriority(recorder("a", true, true), child(layer));
    int keys = 0;
    auto k = KeyboardListener::create();
    k->onKeyPressed = [&](KeyCode) { ++keys; };
    events().addListenerWithFixedPriority(std::move(k), 1);
    // Switches off every kind of input checked here: the tap would have been claimed and the key
    // counted.
    events().setEnabled(false);
    tap();
    events().keyPressed(KeyCode::Back);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(keys, 0);
}

TEST_F(Dispatch, KeysAndAcceleration) {
    Layer* layer = stage();
    std::vector<std::string> heard;
    auto k = KeyboardListener::create();
    k->onKeyPressed = [&](KeyCode c) { heard.push_back("down " + std::to_string(int(c))); };
    k->onKeyReleased = [&](KeyCode c) { heard.push_back("up " + std::to_string(int(c))); };
    events().addListenerWithSceneGraphPriority(std::move(k), child(layer));
    events().addListenerWithFixedPriority(AccelerationListener::create([&](const Acceleration& a) {
                                              heard.push_back("tilt " + std::to_string(int(a.x)));
                                          }),
                                          1);
    events().keyPressed(KeyCode::Escape);
    events().keyReleased(KeyCode::Backspace);
    events().acceleration({3, 0, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down 6", "up 7", "tilt 3"}));
    // Escape was pressed above and arrived as 6 as well: both keys share one value, so a handler
    // can't tell them apart.
    EXPECT_EQ(int(KeyCode::Back), 6);
}

TEST_F(Dispatch, ContactListenersAreKeptAndNeverFire) {
    Layer* layer = stage();
    bool fired = false;
    auto c = ContactListener::create();
    // Assigns and returns in one expression. The listener is stored and counted, but neither
    // frames nor touches call it.
    c->onContactBegin = [&](PhysicsContact&) { return fired = true; };
    events().addListenerWithSceneGraphPriority(std::move(c), layer);
    frames(5);
    tap();
    EXPECT_FALSE(fired);
    EXPECT_EQ(events().listenerCount(), 1u);
}

TEST_F(Dispatch, TouchLocationsArriveInDesignPoints) {
    Layer* layer = stage();
    director().view()->setFrameSize({1920, 1280});
    Vec2 got;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch& t) {
        got = t.location();
        return false;
    };
    events().addListenerWithSceneGraphPriority(std::move(l), layer);
    events().touchBegan({200, 100});
    // The frame is twice the 960 by 640 design size, so x is 200 / 2 = 100 and y, counted from the
    // bottom, is 640 - 100 / 2 = 590.
    EXPECT_EQ(got, Vec2(100, 590));
    director().view()->setFrameSize({960, 640});
}

TEST_F(Dispatch, TheOverlayIsAskedBeforeTheScene) {
    Layer* layer = stage();
    Node* overlay = Node::create();
    director().setOverlay(overlay);
    Node* top = child(layer, 100);
    // Neither a high local z nor a high global one lifts a scene node above the overlay.
    top->setGlobalZOrder(50);
    events().addListenerWithSceneGraphPriority(recorder("scene", false, false), top);
    events().addListenerWithSceneGraphPriority(recorder("overlay", false, false), overlay);
    events().touchBegan({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"overlay.began", "scene.began"}));
}

} // namespace

// A fixed-priority listener with an owner keeps its place among the fixed ones, hears only
// while the owner is on the stage, and goes when the owner is freed: its captures may point
// at the owner.
TEST_F(Dispatch, AnOwnedFixedListenerLivesAndHearsWithItsOwner) {
    Layer* layer = stage();
    Node* owner = child(layer);
    std::vector<std::string> heard;
    auto owned = KeyboardListener::create();
    owned->onKeyPressed = [&heard, owner](KeyCode) { heard.push_back("owned " + std::to_string(owner->tag())); };
    events().addListenerWithFixedPriority(std::move(owned), 2, owner);
    auto plain = KeyboardListener::create();
    plain->onKeyPressed = [&heard](KeyCode) { heard.push_back("plain"); };
    events().addListenerWithFixedPriority(std::move(plain), 1);
    // Set after registering: the handler reads the tag through the owner pointer when the key
    // arrives, so it reports 7.
    owner->setTag(7);

    events().keyPressed(KeyCode::Back);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "owned 7"}));

    heard.clear();
    // Keeps the owner alive once it leaves its parent; otherwise the frame would free it along
    // with its listener. This gives the state between the two, where the listener is still counted
    // but hears nothing.
    owner->retain();
    frame([&] {
        owner->removeFromParent();
        events().keyPressed(KeyCode::Back); // off the stage, not yet freed
    });
    EXPECT_EQ(heard, std::vector<std::string>{"plain"});
    EXPECT_EQ(events().listenerCount(), 2u);
    owner->release();
    frame();
    // With the last hold gone the owner is freed, and only the plain listener remains.
    EXPECT_EQ(events().listenerCount(), 1u);
    heard.clear();
    events().keyPressed(KeyCode::Back);
    EXPECT_EQ(heard, std::vector<std::string>{"plain"});
}
