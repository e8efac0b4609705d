/*
 * Checks the scene graph: geometry, child order and lookup, draw order, node lifetime, pictures,
 * progress and physics bodies. The tests share EngineTest, which resets the one director before
 * and after each of them, and they step time by hand through frame(). A new node belongs to the
 * autorelease pool until the frame ends, so a test that runs frames must first give the node a
 * parent or retain it, or the pointer goes stale. The lifetime tests count live objects through
 * Tracked, while the geometry tests need no stage and read the transforms directly.
 */
#include "engine/Action.hpp"
#include "engine/Layer.hpp"
#include "engine/Node.hpp"
#include "engine/Physics.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/scene/EngineTest.hpp"
#include "scene/AutoreleasePool.hpp"
#include "scene/DrawOrder.hpp"

#include <cmath>

using namespace engine;
using enginetest::EngineTest;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro of its own.
#define FREED_MEMORY_WATCHED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature instead. The check is nested because a preprocessor without
// __has_feature could not parse the call, even behind a defined() test on the same line.
#define FREED_MEMORY_WATCHED 1
#endif
#endif

namespace {

using NodeTest = EngineTest;

// Compares corner and size within a thousandth, since rotation leaves rounding errors. The name
// tells which table row failed.
void expectRect(const Rect& got, const Rect& want, const char* name) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << name;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << name;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << name;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << name;
}

TEST_F(NodeTest, BoundingBoxesUnderAnchorsScalesAndRotation) {
    struct Case {
        const char* name;
        Vec2 anchor, position;
        float sx, sy, rotation;
        bool ignoreAnchor;
        Rect box;
    };
    // Every row uses a 100 x 50 node. A quarter turn about the centre (100, 100) swaps the sides
    // to 50 x 100, so the box starts at (75, 50). With the anchor ignored, the unscaled corner
    // sits at the position, but scaling still works about the centre (50, 25): half size leaves 50
    // x 25 starting at (25, 12.5).
    const Case cases[] = {
        {"corner anchor", {0, 0}, {10, 20}, 1, 1, 0, false, {10, 20, 100, 50}},
        {"centre anchor", {0.5f, 0.5f}, {100, 100}, 1, 1, 0, false, {50, 75, 100, 50}},
        {"scaled about the centre", {0.5f, 0.5f}, {100, 100}, 2, 2, 0, false, {0, 50, 200, 100}},
        {"quarter turn", {0.5f, 0.5f}, {100, 100}, 1, 1, 90, false, {75, 50, 50, 100}},
        {"independent axes", {0, 0}, {0, 0}, 2, 0.5f, 0, false, {0, 0, 200, 25}},
        {"anchor ignored for position", {0.5f, 0.5f}, {0, 0}, 0.5f, 0.5f, 0, true, {25, 12.5f, 50, 25}},
        {"top-right anchor", {1, 1}, {100, 100}, 1, 1, 0, false, {0, 50, 100, 50}},
        {"half turn", {0, 0}, {0, 0}, 1, 1, 180, false, {-100, -50, 100, 50}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize({100, 50});
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorForPosition(c.ignoreAnchor);
        expectRect(n->boundingBox(), c.box, c.name);
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    Node* n = Node::create();
    n->setRotation(90);
    // With y pointing up, a clockwise quarter turn sends a point on the right to straight below.
    Vec2 p = n->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(NodeTest, WorldConversionsRoundTripThroughAChain) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->setPosition(100, 50);
    a->setScale(2);
    b->setContentSize({40, 40});
    b->setAnchorPoint({0.5f, 0.5f});
    b->setRotation(30);
    b->setPosition(10, 10);
    c->setScale(0.5f, 3);
    c->setPosition(-5, 7);
    // The chain mixes an offset anchor, a rotation and unequal scales, so the way back has to undo
    // the parents' transforms in reverse order. The points lie at the origin, on a negative side
    // and far out.
    for (Vec2 p : {Vec2{0, 0}, Vec2{12, -3}, Vec2{300, 200}}) {
        Vec2 back = c->convertToNodeSpace(c->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The origin of a child of a translated, scaled parent.
    Node* d = Node::create();
    a->addChild(d);
    d->setPosition(5, 5);
    // The parent's scale applies to the child's position before its own offset: 100 + 2 * 5 = 110
    // and 50 + 2 * 5 = 60.
    Vec2 w = d->convertToWorldSpace({0, 0});
    EXPECT_NEAR(w.x, 110, 1e-4);
    EXPECT_NEAR(w.y, 60, 1e-4);
}

TEST_F(NodeTest, ZeroScaleNodesHaveNoInsidePoints) {
    Node* n = Node::create();
    n->setContentSize({50, 50});
    n->setScale(0);
    // A zero scale cannot be inverted. The point asked for is the node's own position, so a result
    // of (0, 0) would count as inside; the conversion must give something outside the content
    // instead.
    Vec2 local = n->convertToNodeSpace({0, 0});
    EXPECT_FALSE(Rect(0, 0, 50, 50).containsPoint(local));
}

TEST_F(NodeTest, LayerFillsTheDesignAreaAndShrinksTowardsItsAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(960, 640));
    layer->setScaleY(0.9f);
    // The anchor is still in the middle, so the top edge, 320 above it, comes down to 320 + 288 =
    // 608.
    EXPECT_NEAR(layer->convertToWorldSpace({0, 640}).y, 320 + 320 * 0.9f, 1e-3);
    // The banner squeeze: anchor at the bottom, so the top edge comes down.
    layer->setAnchorPoint({0, 0});
    // From the bottom the whole height shrinks: 640 * 0.9 = 576. The bottom edge and the width
    // stay as they were.
    EXPECT_NEAR(layer->convertToWorldSpace({0, 640}).y, 576, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).y, 0, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({960, 0}).x, 960, 1e-3);
}

TEST_F(NodeTest, ChildrenKeepLocalZThenInsertionOrder) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    p->addChild(a, 1);
    p->addChild(b, 0);
    p->addChild(c, 1);
    p->addChild(d, -1);
    EXPECT_EQ(p->children(), (std::vector<Node*>{d, b, a, c}));
    // The value is the same as before, yet the call still counts as a reorder, so a, c becomes c,
    // a.
    a->setLocalZOrder(1); // a reorder moves it behind its equals
    EXPECT_EQ(p->children(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, LookupByNameAndTagIsOneLevelDeep) {
    Node* p = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    p->addChild(child, 0, "btn0");
    // The third argument is a tag here and a name in the call above; its type picks the overload.
    child->addChild(grandchild, 0, 5);
    grandchild->setName("deep");
    EXPECT_EQ(p->getChildByName("btn0"), child);
    EXPECT_EQ(p->getChildByName("deep"), nullptr);
    EXPECT_EQ(child->getChildByTag(5), grandchild);
    EXPECT_EQ(p->getChildByTag(5), nullptr);
}

TEST_F(NodeTest, BadTreeEditsAreRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    a->addChild(nullptr);
    // b already hangs under a, so accepting this would close a loop and a walk down the tree would
    // never end.
    b->addChild(a); // a cycle
    a->addChild(a);
    Node* other = Node::create();
    other->addChild(b); // already parented
    // Each refused call must leave both sides untouched: no new parent on the child and no stray
    // entry in the other node's list.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->children().size(), 1u);
    EXPECT_TRUE(other->children().empty());
}

TEST_F(NodeTest, DrawOrderFollowsLocalThenGlobalZ) {
    Node* root = Node::create();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* under = Node::create();
    Node* lifted = Node::create();
    root->addChild(front, 1);
    root->addChild(back, 0);
    front->addChild(under, -1);
    back->addChild(lifted);
    lifted->setGlobalZOrder(3);
    std::vector<Node*> order;
    appendDrawOrder(root, order, false);
    // A child with negative local z is drawn before its parent, so under precedes front. Global z
    // outranks the tree: lifted, at 3, comes after everything at 0 although its parent is drawn
    // early.
    EXPECT_EQ(order, (std::vector<Node*>{root, back, under, front, lifted}));
    // Hiding a node hides its subtree, so under goes too. lifted stays, because its own parent is
    // still visible.
    front->setVisible(false);
    order.clear();
    appendDrawOrder(root, order, false);
    EXPECT_EQ(order, (std::vector<Node*>{root, back, lifted}));
}

// Counts its living instances, which makes a free visible without touching the freed node. The
// count is static and shared by the tests, so each one sets it to zero first.
struct Tracked : Node {
    static int alive;
    static Tracked* create() { return makeNode<Tracked>(); }
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
};
int Tracked::alive = 0;

TEST_F(NodeTest, ThePoolFreesWhatNobodyTookAtTheEndOfTheFrame) {
    Tracked::alive = 0;
    Layer* layer = stage();
    Tracked* kept = nullptr;
    frame([&] {
        // No parent and no retain, so the pool is its only holder and frees it when the frame
        // ends.
        Tracked::create();
        kept = Tracked::create();
        layer->addChild(kept);
        Tracked* moved = Tracked::create();
        layer->addChild(moved);
        moved->removeFromParent(); // back to the pool
        Tracked* readded = Tracked::create();
        layer->addChild(readded);
        readded->removeFromParent();
        layer->addChild(readded);
    });
    // Four were made. The first and moved are gone; kept and readded have a parent at the end of
    // the frame and survive.
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    director().reset();
    EXPECT_EQ(Tracked::alive, 0);
}

// retain() keeps a node over any number of frames, with or without a parent, and across a
// director reset; release() hands it back, and the frame it ends in frees it.
TEST_F(NodeTest, ARetainedNodeOutlivesItsFrameItsParentAndAReset) {
    Tracked::alive = 0;
    Layer* layer = stage();

    Tracked* early = Tracked::create();
    // Without this hold the pool would free the node in the first of the three frames.
    early->retain();
    frames(3);
    EXPECT_EQ(Tracked::alive, 1);
    layer->addChild(early); // built frames ago, added now
    // The layer holds the node by now, so giving up this hold does not end its life.
    early->release();
    frame();
    EXPECT_EQ(early->parent(), layer);

    // Its parent goes; the kept child stays, off the stage and without a parent.
    Node* box = Node::create();
    layer->addChild(box);
    Tracked* inBox = Tracked::create();
    box->addChild(inBox);
    inBox->retain();
    // box has no other holder and is freed with this frame. The two still alive are early, on the
    // layer, and inBox, which is retained.
    frame([&] { box->removeFromParent(); });
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(inBox->parent(), nullptr);
    EXPECT_FALSE(inBox->isRunning());
    inBox->release();
    frame();
    EXPECT_EQ(Tracked::alive, 1);

    // A scene someone keeps survives the reset that stops it.
    Scene* kept = Scene::create("Kept");
    kept->retain();
    Tracked* onKept = Tracked::create();
    kept->addChild(onKept);
    director().runWithScene(kept);
    director().reset();
    // The first stage is gone and early with it; the one left is onKept, held by the retained
    // scene.
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_FALSE(kept->isRunning());
    // The last hold on the scene: the next frame frees it, and its child along with it.
    kept->release();
    frame();
    EXPECT_EQ(Tracked::alive, 0);
}

// The handle: copies hold too, a move passes the hold on, and the last one to go lets go.
TEST_F(NodeTest, RetainedHandlesHoldUntilTheLastOneGoes) {
    Tracked::alive = 0;
    Tracked* n = Tracked::create();
    {
        Retained<Tracked> a = n;
        {
            Retained<Tracked> b = a;
            Retained<Tracked> c = std::move(b);
            // a and c hold one each. The move handed b's hold to c without raising the count, and
            // left b empty.
            EXPECT_EQ(n->retainCount(), 2);
            EXPECT_EQ(b.get(), nullptr);
            Retained<Tracked>& same = c;
            c = same; // assigning itself keeps the hold
            EXPECT_EQ(n->retainCount(), 2);
        }
        // b and c are out of scope, so a alone carries the node through this frame.
        frame();
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(n->retainCount(), 1);
        // Assigning the pointer it already holds must take and drop one hold in balance, leaving
        // the count at 1.
        a = a.get();
        EXPECT_EQ(n->retainCount(), 1);
    }
    // The last handle is gone, but the node is freed when a frame ends, not at the moment of
    // release.
    frame();
    EXPECT_EQ(Tracked::alive, 0);
}

// A release without a retain is an error, not a free.
TEST_F(NodeTest, AnUnmatchedReleaseIsRefused) {
    Layer* layer = stage();
    Node* n = Node::create();
    layer->addChild(n);
    // The layer's hold is not a retain, so there is nothing to give back. The count must stay at 0
    // and the layer must keep its child.
    n->release();
    frame();
    EXPECT_EQ(n->retainCount(), 0);
    EXPECT_EQ(n->parent(), layer);
}

// Adding a node the pool already freed dies with a clear line: in Debug builds the freed
// memory is poisoned, under the sanitizers they report it.
TEST_F(NodeTest, ANodeUsedAfterThePoolFreedItFailsLoudly) {
#if !defined(HEARTMEND_POISON_NODES) && !defined(FREED_MEMORY_WATCHED)
    // In such a build, touching freed memory may go unnoticed, so there would be no dependable
    // death to expect.
    GTEST_SKIP() << "freed nodes are neither poisoned nor watched in this build";
#endif
    // In this style the child process starts the test program afresh instead of only forking,
    // which is safer when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so neither the freed node nor the stage reaches
    // this one. early has no parent and no hold when frame() ends, so addChild meets freed memory.
    // The pattern accepts any of three reports, as the build decides which one appears.
    EXPECT_DEATH(
        {
            Layer* layer = stage();
            Node* early = Node::create();
            frame();
            layer->addChild(early);
        },
        "used after it was freed|use-after-free|invalid vptr");
}

TEST_F(NodeTest, RemovingItselfInsideItsOwnCallbackIsSafe) {
    Tracked::alive = 0;
    Layer* layer = stage();
    Tracked* n = Tracked::create();
    layer->addChild(n);
    int after = 0;
    // The first callback takes the node off stage while its own sequence is being stepped.
    // Callbacks take no time, so the second still runs in that step; the delay then keeps the last
    // one from following.
    n->runAction(Sequence::create(CallFunc::create([n] { n->removeFromParent(); }), CallFunc::create([&] { ++after; }),
                                  DelayTime::create(1), CallFunc::create([&] { ++after; })));
    frame();
    EXPECT_EQ(after, 1); // the same step goes on; the node is off stage after it
    EXPECT_EQ(Tracked::alive, 0);
    // 40 frames of 1/30 s pass the one-second delay, so a sequence that was still running would
    // have raised the count to 2.
    frames(40);
    EXPECT_EQ(after, 1);
}

TEST_F(NodeTest, DestroyingANodeTakesItsActionsSchedulesAndListeners) {
    Layer* layer = stage();
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(RepeatForever::create(DelayTime::create(0.1)));
    n->schedule([](float) {}, 0.f, "k");
    director().eventDispatcher().addListenerWithSceneGraphPriority(TouchListener::create(), n);
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 1u);
    // frame() runs this before update(), so the node leaves with an endless action and a schedule
    // still pending, and the same frame's update has to cope with that.
    frame([&] { n->removeFromParent(); });
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
}

TEST_F(NodeTest, StageHooksReachTheWholeSubtree) {
    Layer* layer = stage();
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    layer->addChild(a);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(b->scene(), director().runningScene());
    // The state must change at once, with no frame in between. The pool keeps a alive until a
    // frame ends, so b can still be read here.
    a->removeFromParent();
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(b->scene(), nullptr);
}

TEST_F(NodeTest, AMissingPictureLeavesAnEmptyStandIn) {
    enginetest::TempDir dir;
    // Opened before the first sprite so that the error is caught. Declared after the folder, it is
    // destroyed first, and the file is closed before its folder is removed.
    enginetest::TraceFile trace(dir);
    Sprite* s = Sprite::create("no-such-picture.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(0, 0));
    EXPECT_EQ(s->texture(), nullptr);
    // Asks for the same missing picture again: the single error expected below means a name is
    // reported once, not at each request.
    Sprite::create("no-such-picture.png");
    auto errors = trace.lines({"error"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no-such-picture.png"), std::string::npos);
}

TEST_F(NodeTest, SpritePicturesChangeAtRunTime) {
    enginetest::TempDir dir;
    const std::string small = enginetest::writePng(dir, "small.png", 10, 20, {255, 0, 0, 255});
    const std::string big = enginetest::writePng(dir, "big.png", 30, 40, {0, 255, 0, 255});
    Sprite* s = Sprite::create(small);
    EXPECT_EQ(s->contentSize(), Size(10, 20));
    EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
    // A new picture also brings its size; the content size goes from 10 x 20 to 30 x 40.
    s->setTexture(big);
    EXPECT_EQ(s->contentSize(), Size(30, 40));
    EXPECT_EQ(s->pictureFile(), big);
    EXPECT_EQ(director().textureCache().count(), 2u);
    // Sprites share the cached picture; emptying the cache leaves theirs alone.
    Sprite* t = Sprite::create(big);
    EXPECT_EQ(t->texture(), s->texture());
    // The sprites hold the texture themselves, so it must stay usable after the cache lets go of
    // it.
    director().textureCache().removeAllTextures();
    EXPECT_EQ(s->texture()->width(), 30);
}

TEST_F(NodeTest, ProgressIsClampedToItsRange) {
    ProgressBar* bar = ProgressBar::create("missing-bar.png");
    // NaN fails every comparison, so a plain clamp would let it through; it has to end up as 0.
    // The picture does not exist, which must not matter to the percentage.
    const std::pair<float, float> cases[] = {{50, 50}, {-5, 0}, {150, 100}, {0, 0}, {100, 100}, {NAN, 0}};
    for (auto [in, out] : cases) {
        bar->setPercent(in);
        EXPECT_EQ(bar->percent(), out) << in;
    }
}

TEST_F(NodeTest, PhysicsScenesHoldStaticBodiesOnly) {
    Scene* scene = Scene::createWithPhysics("World");
    ASSERT_NE(scene->physicsWorld(), nullptr);
    EXPECT_EQ(Scene::create("Flat")->physicsWorld(), nullptr);
    Node* edge = Node::create();
    // The body is attached before its node joins the scene, so addChild has to bring it into the
    // physics world's list. The last argument is read back below as the border width.
    edge->setPhysicsBody(PhysicsBody::createEdgeBox({960, 640}, {0.1f, 0.5f, 0.5f}, 3));
    scene->addChild(edge);
    auto bodies = scene->physicsWorld()->bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->node(), edge);
    EXPECT_FALSE(bodies[0]->isDynamic());
    EXPECT_EQ(bodies[0]->borderWidth(), 3.f);
}

} // namespace
