/*
 * Checks the one hook that sees touches ahead of the listeners. An interceptor gets the position
 * in design points and takes the touch by returning true, after which the listeners hear neither
 * its beginning nor its end. If it declines, the touch reaches them as usual. It is asked even
 * while the dispatcher is disabled.
 */
#include "engine/scene/EngineTest.hpp"

#include "engine/Events.hpp"

namespace {

using enginetest::EngineTest;

class TouchInterceptorTest : public EngineTest {};

TEST_F(TouchInterceptorTest, TakesWholeTouchesBeforeAnyListenerAndOutlivesTheirRemoval) {
    engine::Layer* layer = stage();
    int began = 0, ended = 0;
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch&) { return ++began, true; };
    listener->onTouchEnded = [&](engine::Touch&) { ++ended; };
    auto& dispatcher = director().eventDispatcher();
    dispatcher.addListenerWithSceneGraphPriority(std::move(listener), layer);

    bool take = true;
    engine::Vec2 seen;
    dispatcher.setTouchInterceptor([&](engine::Vec2 world) {
        seen = world;
        return take;
    });
    // The position is converted to view points first, so the interceptor should get back 100, 200.
    frame([&] { dispatcher.touchBegan(director().convertToView({100, 200})); });
    frame([&] { dispatcher.touchEnded(director().convertToView({100, 200})); });
    EXPECT_EQ(began, 0);
    EXPECT_EQ(ended, 0) << "the end of a taken touch goes nowhere else";
    EXPECT_NEAR(seen.x, 100, 0.01);
    EXPECT_NEAR(seen.y, 200, 0.01);

    // The interceptor holds this flag by reference, so no new one has to be set.
    take = false;
    frame([&] { dispatcher.touchBegan(director().convertToView({100, 200})); });
    frame([&] { dispatcher.touchEnded(director().convertToView({100, 200})); });
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    dispatcher.removeAllListeners();
    take = true;
    int asked = 0;
    dispatcher.setTouchInterceptor([&](engine::Vec2) { return ++asked, true; });
    dispatcher.setEnabled(false); // as during a fade
    frame([&] { dispatcher.touchBegan(director().convertToView({1, 1})); });
    EXPECT_EQ(asked, 1);
}

} // namespace
