/*
 * Runs the real main menu scene and checks what taps on its buttons and title cause: settings,
 * host messages, sounds, opened pages and scene changes. The fixture turns the sound on and starts
 * the menu, and the tests then wait for the intro before most of their taps. As in the other
 * suites, mark() is taken before the action so that start-up events are left out. Order is part of
 * what is tested, both among the messages and between the store page and the next scene.
 */
#include "game/GameTest.hpp"

#include "navigation/MainMenu.hpp"

#include "engine/Scene.hpp"

namespace {

class MainMenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The setting is made before the menu is built, so the scene already finds the sound on
        // when it starts.
        engine::Settings::instance().setBool("soundState", true);
        director().runWithScene(MainMenu::createScene());
    }
    MainMenu* menu() { return static_cast<MainMenu*>(director().runningScene()->children().front()); }
};

TEST_F(MainMenuTest, PlaySendsItsMessagesAndWritesItsKeysBeforeTheFade) {
    waitSeconds(3.5);
    std::size_t from = mark();
    tapNode("playBtn");
    // The first two writes are checked by position. Later writes may follow without failing the
    // test.
    EXPECT_EQ(writesSince(from).at(0), "firstLoad=false");
    EXPECT_EQ(writesSince(from).at(1), "isOnMain=false");
    std::vector<std::string> s = sentSince(from);
    // The next check copies three elements, so a shorter list has to stop the test here.
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + 3),
              (std::vector<std::string>{
                  R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})",
                  R"({"calling_method_name":"showAd"})", R"({"calling_method_name":"requestAdMobInterstitial"})"}));
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
    std::vector<std::string> fx = effectsSince(from);
    // One tap on play gives the selection sound twice, and both are expected.
    EXPECT_EQ(fx, (std::vector<std::string>{"sounds/selection.mp3", "sounds/selection.mp3"}));
}

TEST_F(MainMenuTest, TheTitleGreetsOnlyAfterItsIntroAndAtMostOncePerSecond) {
    struct Tap {
        double waitBefore;
        bool greets;
    };
    // Taps counted from the end of the entry: the greeting is ready 3.4 s after it.
    const Tap taps[] = {{1.0, false}, {2.2, false}, {0.3, true}, {0.5, false}, {0.6, true}};
    // The waits add up to taps at about 1.0, 3.2, 3.5, 4.0 and 4.6 s. The first two come before
    // 3.4 s; the third greets; the fourth follows 0.5 s later and is too early; the fifth is 1.1 s
    // after the greeting and greets again.
    for (const Tap& t : taps) {
        waitSeconds(t.waitBefore);
        std::size_t from = mark();
        tapNode("title");
        std::vector<std::string> fx = effectsSince(from);
        bool greeted = std::find(fx.begin(), fx.end(), "welcome.mp3") != fx.end();
        EXPECT_EQ(greeted, t.greets) << "at " << director().time();
    }
}

TEST_F(MainMenuTest, NothingReactsWhileThePrivacyPanelIsOpen) {
    waitSeconds(3.5);
    // The setting is written directly instead of opening the panel, so the test depends on the
    // flag alone.
    engine::Settings::instance().setBool("isAdShowing", true);
    std::size_t from = mark();
    tapNode("playBtn");
    tapNode("moreFun");
    EXPECT_TRUE(scenesSince(from).empty());
    EXPECT_TRUE(sentSince(from).empty());
    EXPECT_TRUE(events({"url"}).empty());
}

TEST_F(MainMenuTest, ATouchOnBothMoreFunAndPlayOpensTheStoreThenPlays) {
    waitSeconds(3.5);
    engine::Node* moreFun = find("moreFun");
    engine::Node* play = find("playBtn");
    // Both buttons now share one place, so a single touch hits the two of them.
    moreFun->setPosition(play->position());
    std::size_t from = mark();
    tap(centreOf(play));
    std::vector<gametest::Event> all = events();
    std::vector<std::string> order;
    // The mark is an index into the list of events, so the loop starts at the first event after
    // it. Other kinds are dropped, because only the order of page and scene matters.
    for (std::size_t i = from; i < all.size(); ++i) {
        if (all[i].ev == "url" || all[i].ev == "scene") order.push_back(all[i].ev);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"url", "scene"}));
}

TEST_F(MainMenuTest, MoreFunOpensThePublishersStorePage) {
    waitSeconds(3.5);
    std::size_t from = mark();
    tapNode("moreFun");
    std::string raw = trace_->raw();
    EXPECT_NE(raw.find(R"("ev":"url","url":"market://search?q=pub:Velloq")"), std::string::npos);
    EXPECT_TRUE(scenesSince(from).empty());
}

} // namespace
