// Screens and the desktop host in the orders that once reached freed memory.
#include "game/GameTest.hpp"

#include "frame/DesktopHost.hpp"
#include "frame/NDKHelper.hpp"
#include "navigation/MainMenu.hpp"

#include "engine/Director.hpp"
#include "engine/Scene.hpp"

namespace {

using Lifetimes = gametest::GameTest;

// The menu builds its nodes in init and adds them in onEnter; a frame may lie between.
TEST_F(Lifetimes, TheMenuMayBeBuiltAFrameBeforeItRuns) {
    engine::Settings::instance().setBool("soundState", true);
    engine::Scene* scene = MainMenu::createScene();
    scene->retain();
    frame();
    director().runWithScene(scene);
    scene->release();
    ASSERT_NE(find("playBtn"), nullptr);
    waitSeconds(3.5);
    std::size_t from = mark();
    tapNode("playBtn");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

// Leaving the menu without clearing the listeners first takes the overlay's back key with it.
TEST_F(Lifetimes, TheBackKeyAfterLeavingTheMenuReachesNothingFreed) {
    director().runWithScene(MainMenu::createScene());
    waitSeconds(1);
    director().replaceScene(engine::Scene::create("Elsewhere"), 0.f);
    frames(2);
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
    std::size_t from = mark();
    key(engine::KeyCode::Back);
    EXPECT_TRUE(writesSince(from).empty());
}

// A reset frees the overlay the desktop host draws on; the host goes with it.
TEST_F(Lifetimes, BridgeMessagesAndTouchesAfterAResetReachNoFreedHost) {
    stage();
    DesktopHost::install();
    ASSERT_NE(DesktopHost::instance(), nullptr);
    director().reset();
    EXPECT_EQ(DesktopHost::instance(), nullptr);
    stage();
    SendMessageWithParams("loadAdMobBanner", nullptr);
    SendMessageWithParams("showAd", nullptr);
    SendMessageWithParams("requestAdMobInterstitial", nullptr);
    frames(2);
    tap({480, 320});
    EXPECT_FALSE(director().eventDispatcher().touchIntercepted());
    EXPECT_EQ(director().overlay(), nullptr);
    DesktopHost::uninstall(); // harmless once gone
}

} // namespace
