/*
 * Plays the dress-up scene by touch and checks when its controls answer, which pictures a chosen
 * piece puts on the girl, and how the photo and the exits behave. The fixture starts a fresh scene
 * for each case; its helpers open a category from the bar, turn the grid's pages and tap an item.
 * A picked piece flies for about 0.7 s before the sprites change, so cases wait before reading
 * them. The bar is dead during the intro, and the camera also needs a piece to have been picked,
 * which sets the order of steps. Photo requests are taken from the director and answered by the
 * test itself.
 */
#include "game/story/StoryTest.hpp"

#include "scenes/dressup/GamePlayScenceDressUp.hpp"

#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kHome{150, 560};
constexpr double kBarAlive = 20; // after the entry transition

class DressUpTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        director().reset();
        director().runWithScene(GamePlayScenceDressUp::createScene());
        scene = static_cast<GamePlayScenceDressUp*>(director().runningScene()->children().front());
        frame();
    }
    const CategoryGrid& grid() const { return scene->categoryGrid(); }
    void openCategory(int c) {
        tap(centreOf(grid().button(c)));
        // Waits just past the hold that follows opening a category; a touch made sooner would be
        // ignored.
        waitSeconds(GamePlayScenceDressUp::kCategoryBusy + 0.1);
    }
    // Item k of the open category, from whichever page shows it.
    void pick(int k) { tap(centreOf(grid().item(grid().category(), k))); }
    // Turning on from the last page wraps to the first, so the page reached depends on the one the
    // grid was on before.
    void turnPages(int n) {
        for (int i = 0; i < n; ++i) tap(centreOf(grid().nextPageButton()));
    }
    // The cast is unchecked, so the name must belong to a sprite.
    engine::Sprite* part(const char* name) const { return static_cast<engine::Sprite*>(find(name)); }

    GamePlayScenceDressUp* scene = nullptr;
};

TEST_F(DressUpTest, TheBarIsDeadUntilTheCallHasEnded) {
    // The two taps fall on either side of the 20 s limit, at about 19.8 s and 20.1 s.
    waitSeconds(kBarAlive - 0.2);
    tap(centreOf(grid().button(0)));
    EXPECT_FALSE(grid().isPickOpen()) << "during the intro";
    waitSeconds(0.3);
    tap(centreOf(grid().button(0)));
    EXPECT_TRUE(grid().isPickOpen());
}

TEST_F(DressUpTest, ACategoryHoldsEveryTouchForHalfASecond) {
    waitSeconds(kBarAlive + 0.1);
    tap(centreOf(grid().button(0)));
    tap(centreOf(grid().button(3)));
    EXPECT_EQ(grid().category(), 0) << "the second button came too soon";
    const std::size_t from = mark();
    // Still inside the hold that began with the first category tap; if home answered here, the
    // scene would be gone for the steps below.
    tap(kHome);
    EXPECT_TRUE(scenesSince(from).empty()) << "home waits too";
    waitSeconds(GamePlayScenceDressUp::kCategoryBusy);
    tap(centreOf(grid().button(3)));
    EXPECT_EQ(grid().category(), 3) << "another category while the grid is open switches its pictures";
}

TEST_F(DressUpTest, TheCameraWaitsForTheFirstPiece) {
    waitSeconds(kBarAlive + 0.1);
    engine::Vec2 camera = centreOf(scene->photo().cameraButton());
    tap(camera);
    EXPECT_TRUE(director().takeCaptureRequests().empty()) << "nothing worn yet";
    openCategory(1);
    pick(0);
    // Already true while the piece is in the air, as the wait comes after this line.
    EXPECT_TRUE(scene->isLookChanged());
    waitSeconds(1);
    tap(camera);
    EXPECT_EQ(director().takeCaptureRequests().size(), 1u);
}

TEST_F(DressUpTest, APickFliesOntoHerAndDressesEverySpriteOfItsCategory) {
    struct Case {
        int category;
        int pagesTurned;
        int slot;
        const char* dance;
        std::vector<std::pair<const char*, std::string>> parts;
    } cases[] = {
        {0,
         1,
         2,
         "dance0",
         {{"shirt", "Dressup/Applieditem1/7.png"},
          {"DressDown", "Dressup/otherDress/7/1.png"},
          {"ArmleftDress", "Dressup/otherDress/7/2.png"},
          {"ArmRightDress", "Dressup/otherDress/7/3.png"}}},
        {1, 1, 1, "dance1", {{"Bag", "Dressup/Applieditem2/10.png"}}},
        {2, 0, 0, "dance2", {{"Cap", "Dressup/Applieditem3/9.png"}}}, // the page (2) is kept
        {3,
         1,
         3,
         "dance3",
         {{"Rightleg2", "Dressup/Applieditem4/4.png"},
          {"leftleg1", "Dressup/Socks/4/1.png"},
          {"leftleg2", "Dressup/Socks/4/2.png"},
          {"Rightleg1", "Dressup/Socks/4/3.png"}}},
        {4, 2, 0, "dance4", {{"Rightleg3", "Dressup/Applieditem5/9.png"}, {"leftleg3", "Dressup/LeftShoes/9/1.png"}}},
    };
    waitSeconds(kBarAlive + 0.1);
    // The order of the cases matters, because the grid keeps its page from one category to the
    // next: the pages run 1, 2, 2, then wrap to 0, then 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dance);
        openCategory(c.category);
        turnPages(c.pagesTurned);
        // With four slots to a page, page 1 slot 2 gives k = 1 * 4 + 2 = 6. Pictures count from 1,
        // so that is 7.png.
        const int k = grid().page() * grid().slotsPerPage() + c.slot;
        pick(k);
        EXPECT_FALSE(grid().isPickOpen()) << "a pick closes the grid";
        // The checks at 0.6 s and 0.8 s bracket the landing at about 0.7 s.
        waitSeconds(0.6);
        EXPECT_NE(part(c.parts[0].first)->pictureFile(), c.parts[0].second) << "still flying";
        waitSeconds(0.2);
        for (const auto& [name, picture] : c.parts) {
            EXPECT_EQ(part(name)->pictureFile(), picture) << name;
            EXPECT_TRUE(part(name)->isVisible()) << name;
        }
        EXPECT_EQ(scene->danceTimeline()->currentAnimation(), c.dance);
        waitSeconds(1);
    }
}

TEST_F(DressUpTest, APieceStillFlyingWhenAnotherCategoryOpensDressesItsOwnCategory) {
    waitSeconds(kBarAlive + 0.1);
    openCategory(0);
    pick(2);
    const std::string socks = part("leftleg1")->pictureFile();
    // Tapped without a wait, so the dress is still flying when the open category becomes 3. The
    // piece has to keep the category it was picked from; reading the grid's current one on landing
    // would change the socks.
    tap(centreOf(grid().button(3)));
    waitSeconds(1);
    EXPECT_EQ(grid().category(), 3);
    EXPECT_EQ(part("shirt")->pictureFile(), "Dressup/Applieditem1/3.png");
    EXPECT_EQ(part("DressDown")->pictureFile(), "Dressup/otherDress/3/1.png") << "the dress's skirt came with it";
    EXPECT_EQ(part("leftleg1")->pictureFile(), socks) << "no sock was chosen";
    EXPECT_EQ(scene->danceTimeline()->currentAnimation(), "dance0");
}

TEST_F(DressUpTest, WhileThePhotoShowsTheHiddenBarAndGridDoNotAnswer) {
    waitSeconds(kBarAlive + 0.1);
    openCategory(2);
    // A piece has to be worn first, or the camera would not answer.
    pick(0);
    waitSeconds(1);
    // Opens the grid again, since the pick closed it; the photo then has an open grid to hide and
    // give back.
    openCategory(0);
    tap(centreOf(scene->photo().cameraButton()));
    auto asked = director().takeCaptureRequests();
    ASSERT_EQ(asked.size(), 1u);
    // The test plays the part of the picture writer: false reports a failed capture, and true,
    // further down, a successful one.
    director().captureDone(std::move(asked[0]), false, "");
    frame();
    waitSeconds(0.3);
    EXPECT_TRUE(grid().gridNode()->isVisible()) << "a failed photo gives the grid back";
    // A photo that worked: the bar and the grid are away while the popup shows.
    tap(centreOf(scene->photo().cameraButton()));
    asked = director().takeCaptureRequests();
    ASSERT_EQ(asked.size(), 1u);
    director().captureDone(std::move(asked[0]), true, "");
    frame();
    waitSeconds(3.6);
    // Touches are enabled again by now, so the ignored taps below are due to the hidden bar and
    // grid, not to a general lock.
    ASSERT_TRUE(scene->isSceneTouchEnable());
    const std::string shirt = part("shirt")->pictureFile();
    pick(1);
    tap(centreOf(grid().button(3)));
    waitSeconds(1);
    EXPECT_EQ(part("shirt")->pictureFile(), shirt) << "no piece picked from the hidden grid";
    EXPECT_EQ(grid().category(), 0) << "no category opened from the hidden bar";
}

TEST_F(DressUpTest, HomeRemembersTheFirstBoardAndLeavesEvenDuringTheCall) {
    // Well inside the intro, when the category bar is still dead.
    waitSeconds(3);
    const std::size_t from = mark();
    tap(kHome);
    std::vector<std::string> hint;
    for (const std::string& w : writesSince(from))
        if (w.rfind("HandPointerPosition=", 0) == 0) hint.push_back(w);
    // Other settings may be written on leaving, so just this key is collected; comparing the whole
    // list also requires a single write.
    EXPECT_EQ(hint, std::vector<std::string>{"HandPointerPosition=1"});
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

TEST_F(DressUpTest, ATouchOnNextAndTheCameraAtOnceLeavesWithoutAPhoto) {
    waitSeconds(kBarAlive + 0.1);
    openCategory(1);
    pick(0);
    // Lets the piece land so that the camera is live; with a dead camera, the missing photo would
    // prove nothing about which button wins.
    waitSeconds(1);
    // Where the two buttons' boxes meet.
    const engine::Rect camera = scene->photo().cameraButton()->boundingBox();
    // One unit inside the camera's right edge, where the next button's box overlaps it. The box is
    // used directly as a touch point, so the button's parent space must match touch coordinates.
    const engine::Vec2 both{camera.maxX() - 1, camera.center().y};
    const std::size_t from = mark();
    tap(both);
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceBreakUp"});
    EXPECT_TRUE(director().takeCaptureRequests().empty());
    waitSeconds(1);
    EXPECT_TRUE(scene->isSceneTouchEnable()) << "the breakup answers";
}

} // namespace
