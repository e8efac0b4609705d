#include "game/GameTest.hpp"

#include "navigation/MainMenu.hpp"
#include "overlay/mainAd.hpp"

#include "engine/Scene.hpp"
#include "engine/Timeline.hpp"

namespace {

constexpr const char* kHideAd = R"({"calling_method_name":"hideAd"})";

class OverlayTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director().runWithScene(MainMenu::createScene());
        waitSeconds(4.2); // past the overlay's own re-opening of the gate
    }
    // Searches the direct children of the menu layer by type and returns null when there is none.
    // It looks at the running scene at each call, so it works only while the menu is running.
    mainAd* overlay() {
        for (engine::Node* n : director().runningScene()->children().front()->children()) {
            if (auto* o = dynamic_cast<mainAd*>(n)) return o;
        }
        return nullptr;
    }
    engine::Node* privacyButton() { return find("privacyBtn", overlay()); }
    // The dialog's buttons are looked up below the "text" node and not in the whole overlay, so an
    // equal name elsewhere cannot be picked.
    engine::Node* dialogButton(const char* name) { return find(name, find("text", overlay())); }
    bool gateOpen() { return setting("touchState"); }
};

TEST_F(OverlayTest, BackKeyOpensThenClosesPrivacyThenClosesTheDialog) {
    ASSERT_TRUE(privacyButton()->isVisible());
    std::size_t from = mark();
    // Opening the dialog hides the privacy button, sends hideAd and closes the gate, all in this
    // one key press.
    key(engine::KeyCode::Back);
    EXPECT_TRUE(overlay()->isExitOpen());
    EXPECT_FALSE(privacyButton()->isVisible());
    EXPECT_EQ(sentSince(from), std::vector<std::string>{kHideAd});
    EXPECT_FALSE(gateOpen());

    from = mark();
    key(engine::KeyCode::Back); // the once-only privacy branch: the dialog stays
    EXPECT_TRUE(overlay()->isExitOpen());
    EXPECT_FALSE(gateOpen());
    // The gate comes back after a delay: closed right after the key, open half a second later.
    waitSeconds(0.5);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(writesSince(from).back(), "isAdShowing=false");

    // Backspace does the same as Back. The privacy branch is used up by now, so this press closes
    // the dialog.
    key(engine::KeyCode::Backspace);
    EXPECT_FALSE(overlay()->isExitOpen());
}

TEST_F(OverlayTest, AfterATapOnPrivacyTheFirstBackClosesThePanelAndTheSecondOpensTheDialog) {
    tap(centreOf(privacyButton()));
    EXPECT_TRUE(overlay()->isPrivacyOpen());
    EXPECT_TRUE(setting("isAdShowing"));
    // The gate needs time to open again after the tap before the next key is tried.
    waitSeconds(0.6);
    key(engine::KeyCode::Back);
    EXPECT_FALSE(overlay()->isPrivacyOpen());
    EXPECT_FALSE(overlay()->isExitOpen());
    waitSeconds(0.6);
    // The flag is cleared with a delay after the panel closes. The menu's buttons stay dead while
    // it is set.
    EXPECT_FALSE(setting("isAdShowing"));
    key(engine::KeyCode::Back);
    EXPECT_TRUE(overlay()->isExitOpen());
}

// "Read our full privacy policy" opens the game's own page, shipped with its content; only
// while the panel is open and answering, and the panel stays as it is.
TEST_F(OverlayTest, ThePolicyLinkOpensTheGamesOwnPolicyPage) {
    engine::Node* link = find("link", overlay());
    ASSERT_NE(link, nullptr);
    auto urls = [&](std::size_t from) {
        std::vector<std::string> out;
        std::vector<gametest::Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "url") out.push_back(all[i].url);
        return out;
    };
    tap(centreOf(privacyButton()));
    std::size_t from = mark();
    tap(centreOf(link));
    EXPECT_TRUE(urls(from).empty()) << "the panel's first half second: the gate is closed";
    waitSeconds(0.6);
    from = mark();
    tap(centreOf(link));
    const std::vector<std::string> opened = urls(from);
    ASSERT_EQ(opened.size(), 1u);
    const std::string page = engine::Files::instance().fullPath("privacy.html");
    ASSERT_FALSE(page.empty()) << "the page ships with the game";
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_EQ(opened[0].substr(opened[0].size() - 18), "/misc/privacy.html") << opened[0];
    EXPECT_TRUE(overlay()->isPrivacyOpen());
    EXPECT_TRUE(setting("isAdShowing")) << "the main menu still ignores its buttons";
    // Closed, the link goes with the panel, and the privacy button stays hidden.
    tap(centreOf(find("btnOk", overlay())));
    waitSeconds(0.6);
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(privacyButton()->isVisible());
}

TEST_F(OverlayTest, OtherKeysAndHeldKeysDoNothing) {
    std::size_t from = mark();
    // Back is pressed but not released, and then another key is released. Neither half may open
    // the dialog.
    frame([&] { director().eventDispatcher().keyPressed(engine::KeyCode::Back); });
    EXPECT_FALSE(overlay()->isExitOpen()) << "acts on release";
    frame([&] { director().eventDispatcher().keyReleased(engine::KeyCode::Other); });
    key(engine::KeyCode::Other);
    EXPECT_FALSE(overlay()->isExitOpen());
    EXPECT_TRUE(sentSince(from).empty());
}

TEST_F(OverlayTest, NoClosesTheDialogAndSendsHideAdEveryTime) {
    // In the first round one Back opens the dialog. In the second, the first Back goes to the
    // privacy branch and opens nothing, so another is needed.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            key(engine::KeyCode::Back); // the privacy button is hidden now: this spends the privacy branch
            waitSeconds(0.6);
            EXPECT_FALSE(overlay()->isExitOpen());
        }
        key(engine::KeyCode::Back);
        ASSERT_TRUE(overlay()->isExitOpen());
        waitSeconds(0.5); // the dialog comes in
        // Opening the dialog sends hideAd as well, so the mark is taken afterwards and only the
        // message from closing is counted.
        std::size_t from = mark();
        tap(centreOf(dialogButton("no")));
        EXPECT_FALSE(overlay()->isExitOpen());
        EXPECT_EQ(sentSince(from), std::vector<std::string>{kHideAd});
        waitSeconds(0.6);
        EXPECT_TRUE(gateOpen());
    }
}

// A banner was shown over the squeezed menu: the dialog hides it and gives it back on closing,
// by "no" as by the back key, so no black strip stays at the top.
TEST_F(OverlayTest, ClosingTheDialogShowsAKnownBannerAgain) {
    engine::Settings::instance().setInt("adData", 64);
    engine::Settings::instance().setBool("scaleY", true);
    const std::vector<std::string> showAd{R"({"calling_method_name":"showAd"})"};
    struct Case {
        const char* name;
        bool byBack;
    } cases[] = {{"no", false}, {"back key", true}};
    key(engine::KeyCode::Back); // spends the once-only privacy branch on the next back
    waitSeconds(0.6);
    tap(centreOf(dialogButton("no")));
    waitSeconds(0.6);
    key(engine::KeyCode::Back);
    waitSeconds(0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!overlay()->isExitOpen()) key(engine::KeyCode::Back);
        ASSERT_TRUE(overlay()->isExitOpen());
        waitSeconds(0.5);
        std::size_t from = mark();
        if (c.byBack) key(engine::KeyCode::Back);
        else tap(centreOf(dialogButton("no")));
        EXPECT_FALSE(overlay()->isExitOpen());
        EXPECT_EQ(sentSince(from), showAd);
        waitSeconds(0.6);
    }
}

TEST_F(OverlayTest, YesEndsTheGameWithStatusZero) {
    key(engine::KeyCode::Back);
    waitSeconds(0.5);
    tap(centreOf(dialogButton("yes")));
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().exitStatus(), 0);
    EXPECT_NE(trace_->raw().find(R"("ev":"exit","status":0)"), std::string::npos);
}

TEST_F(OverlayTest, TheClosedDialogKeepsItsButtonsAwayFromTouches) {
    // The exit tests run for every touch: a tap on the play button must end nothing.
    tapNode("playBtn");
    EXPECT_FALSE(director().hasEnded());
}

// Leaves out the long wait of the other fixture, so the test can watch the gate during the first
// four seconds.
class FreshOverlayTest : public gametest::GameTest {};

TEST_F(FreshOverlayTest, TheGateReopensFourSecondsAfterTheMenuWasBuiltEvenWithTheDialogOpen) {
    director().runWithScene(MainMenu::createScene());
    waitSeconds(1);
    key(engine::KeyCode::Back);
    EXPECT_FALSE(setting("touchState"));
    // 1 s and 2.8 s make about 3.8 s since the menu was built, and the gate is still closed.
    // Another 0.2 s brings it to 4 s, when it opens although the dialog is up.
    waitSeconds(2.8);
    EXPECT_FALSE(setting("touchState"));
    waitSeconds(0.2);
    EXPECT_TRUE(setting("touchState"));
}

} // namespace
