/*
 * Sends pictures flying from a point on the layer onto hidden target sprites and checks the
 * flight, the landing and what is left behind. fly() puts a flyer on the layer and starts the
 * particle trail; on landing the target takes over the picture and is shown, and then the caller's
 * callback runs. The targets sit inside a scaled and moved body on a squeezed layer, so a flight
 * that mixed up coordinate spaces would miss them. Replacing the scene in mid-flight must drop the
 * landing.
 */
#include "game/story/StoryTest.hpp"

#include "story/ItemFlight.hpp"

#include "engine/Layer.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A target two levels down in a moved, rotated-free armature, and the layer squeezed under a
// banner the way the story scenes are, so world, layer and target spaces all differ.
class ItemFlightTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        layer = stage();
        layer->setAnchorPoint({0, 0});
        layer->setScaleY(0.9f);
        body = engine::Node::create();
        body->setPosition(420, 40);
        body->setScale(0.9f);
        layer->addChild(body);
        shirt = target("shirt", {10, 300});
        bag = target("Bag", {-90, 200});
        trail = engine::ParticleSystem::create("particles/moveParticle.plist");
        layer->addChild(trail, 6);
        // Stopped at first, so an active trail in the tests can only come from a flight.
        trail->stopSystem();
        // Built last because it takes the finished layer and trail. The 5 is the flyer's draw
        // order, just below the trail's 6.
        flight = ItemFlight(layer, trail, 5);
    }
    engine::Sprite* target(const char* name, engine::Vec2 at) {
        engine::Sprite* s = engine::Sprite::create("Dressup/Applieditem1/1.png");
        s->setName(name);
        s->setPosition(at);
        // Hidden, so a target that is visible afterwards was shown by a landing.
        s->setVisible(false);
        body->addChild(s);
        return s;
    }
    // Where a node's centre is seen on screen.
    static engine::Vec2 onScreen(engine::Node* n) { return n->parent()->convertToWorldSpace(n->position()); }
    static bool near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }

    engine::Layer* layer = nullptr;
    engine::Node* body = nullptr;
    engine::Sprite* shirt = nullptr;
    engine::Sprite* bag = nullptr;
    engine::ParticleSystem* trail = nullptr;
    ItemFlight flight;
};

TEST_F(ItemFlightTest, ThePictureFliesOntoItsTargetWithTheTrailAndLandsOnce) {
    const engine::Vec2 from{900, 400};
    int landings = 0;
    double landedAt = 0;
    frame();
    const double start = now();
    engine::Sprite* flyer = flight.fly("Dressup/Applieditem1/7.png", shirt, from, [&] {
        ++landings;
        landedAt = now();
        EXPECT_TRUE(shirt->isVisible()) << "the target is dressed before the scene's landing runs";
    });
    EXPECT_EQ(flyer->position(), from);
    EXPECT_EQ(flyer->scale(), ItemFlight::kFlyerScale);
    EXPECT_EQ(flyer->localZOrder(), 5);
    EXPECT_TRUE(trail->isActive());
    EXPECT_EQ(trail->position(), from);

    frames(10);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(find("shirt")->pictureFile(), "Dressup/Applieditem1/1.png") << "not yet";
    const engine::Vec2 midway = flyer->position();
    EXPECT_TRUE(midway.x < from.x && midway.x > onScreen(shirt).x) << "on its way";
    // Ten and twelve frames together outlast the flight; the time noted in the callback is what
    // pins down its length.
    frames(12);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(landedAt - start, ItemFlight::kFlight, storytest::kOneFrame);
    EXPECT_EQ(shirt->pictureFile(), "Dressup/Applieditem1/7.png");
    // The flyer is looked for by its draw order among the layer's children, because its pointer
    // may no longer be valid after the landing. The trail is drawn at 6 and does not match.
    EXPECT_EQ(std::count_if(layer->children().begin(), layer->children().end(),
                            [](engine::Node* n) { return n->localZOrder() == 5; }),
              0)
        << "the flyer is gone";
    EXPECT_FALSE(trail->isActive()) << "the trail stops where the picture landed";
    EXPECT_TRUE(near(layer->convertToWorldSpace(trail->position()), onScreen(shirt)))
        << "it aims where the target is seen, under the banner's squeeze too";
    // Two more seconds or so of frames show that the callback does not run again.
    frames(60);
    EXPECT_EQ(landings, 1);
}

TEST_F(ItemFlightTest, TwoFlightsInTheAirEachDressTheirOwnTarget) {
    std::vector<std::string> landed;
    flight.fly("Dressup/Applieditem1/3.png", shirt, {900, 400}, [&] { landed.push_back("shirt"); });
    frames(10);
    // Started while the first picture is still in the air, through the same ItemFlight, so each
    // flight has to keep its own target, picture and callback.
    flight.fly("Dressup/Applieditem2/5.png", bag, {900, 300}, [&] { landed.push_back("bag"); });
    frames(30);
    EXPECT_EQ(landed, (std::vector<std::string>{"shirt", "bag"}));
    EXPECT_EQ(shirt->pictureFile(), "Dressup/Applieditem1/3.png");
    EXPECT_EQ(bag->pictureFile(), "Dressup/Applieditem2/5.png");
    EXPECT_TRUE(bag->isVisible());
}

TEST_F(ItemFlightTest, AFlightCutShortByLeavingTheSceneLandsNowhere) {
    bool landed = false;
    flight.fly("Dressup/Applieditem1/3.png", shirt, {900, 400}, [&] { landed = true; });
    frames(5);
    stage(); // the next scene replaces this one
    // Longer than the rest of the flight would have taken, so a landing that survived the change
    // of scene would show up here.
    frames(30);
    EXPECT_FALSE(landed);
}

} // namespace
