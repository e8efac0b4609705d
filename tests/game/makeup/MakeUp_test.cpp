#include "game/story/StoryTest.hpp"

#include "scenes/makeup/GamePlayScenceMakeUp.hpp"

#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <string>

namespace {

// The make-up scene played in process, up to the step a case looks at.
class MakeUpTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        director().reset();
        director().runWithScene(GamePlayScenceMakeUp::createScene());
        scene = static_cast<GamePlayScenceMakeUp*>(director().runningScene()->children().front());
        waitSeconds(0.6); // the fade, then the intro
    }

    engine::Node* node(const std::string& name) const { return find(name, scene); }
    void skipIntro() { waitSeconds(5.5); }
    void openCategory(int c) {
        tap(centreOf(node("btn" + std::to_string(c))));
        waitSeconds(0.6);
    }
    void pickFirst() {
        const CategoryGrid& grid = scene->categories();
        tap(centreOf(grid.item(grid.category(), grid.page() * grid.slotsPerPage())));
        waitSeconds(0.6);
    }
    // Down on the tool, `moves` moves over its zone, up there.
    void rub(const char* tool, const char* zone, int moves) {
        down(centreOf(node(tool)));
        const engine::Vec2 at = centreOf(node(zone));
        for (int i = 0; i < moves; ++i) move(at + engine::Vec2{i % 2 ? 4.f : -4.f, 0});
        up(at);
    }

    GamePlayScenceMakeUp* scene = nullptr;
};

TEST_F(MakeUpTest, ATouchDuringTheIntroOpensNoCategory) {
    openCategory(3);
    EXPECT_FALSE(scene->categories().isPickOpen());
    skipIntro();
    openCategory(3);
    EXPECT_TRUE(scene->categories().isPickOpen());
}

TEST_F(MakeUpTest, TheBlushTakes241MovesFromAFreshPickAndOffersDoneAtOnce) {
    skipIntro();
    openCategory(3);
    pickFirst();
    engine::Node* blush = node("chickshade");
    rub("chickbrush", "chickbrushdummy", 240);
    EXPECT_EQ(int(blush->opacity()), 240);
    EXPECT_FALSE(scene->isCategoryDone(3)) << "240 moves only bring the colour up";
    waitSeconds(0.5);
    rub("chickbrush", "chickbrushdummy", 1);
    EXPECT_TRUE(scene->isCategoryDone(3));
    EXPECT_EQ(int(blush->opacity()), 255);
    EXPECT_FALSE(node("chickbrush")->isVisible()) << "the finished brush is put away";
    EXPECT_TRUE(scene->isDoneOffered()) << "before any other category";
    EXPECT_TRUE(node("donebtn")->isVisible());
    EXPECT_EQ(scene->girlCast().storyTimeline->currentAnimation(), "MakeUpAni2");
}

// The photo holds the look: the done button on offer is away while it is taken and shown,
// and on offer again after it.
TEST_F(MakeUpTest, ThePhotoHoldsNoDoneButton) {
    skipIntro();
    openCategory(4);
    pickFirst();
    rub("lipstick", "lipstickdummy", 241);
    ASSERT_TRUE(scene->isDoneOffered());
    engine::Node* done = node("donebtn");
    ASSERT_TRUE(done->isVisible());
    waitSeconds(1);
    tap(centreOf(scene->photoPopup().cameraButton()));
    std::vector<engine::Director::CaptureRequest> asked = director().takeCaptureRequests();
    ASSERT_EQ(asked.size(), 1u) << "the camera took the photo";
    EXPECT_FALSE(done->isVisible()) << "not in the photo";
    const std::string file = asked[0].file;
    director().captureDone(std::move(asked[0]), false, file);
    frame();
    EXPECT_TRUE(done->isVisible()) << "on offer again";
    EXPECT_TRUE(scene->isDoneOffered());
}

TEST_F(MakeUpTest, DoneSwapsTheBarsAndTheStyleButtonOpensItsGridOnce) {
    skipIntro();
    openCategory(4);
    pickFirst();
    rub("lipstick", "lipstickdummy", 241);
    ASSERT_TRUE(scene->isDoneOffered());
    tap(centreOf(node("donebtn")));
    EXPECT_FALSE(scene->isDoneOffered());
    EXPECT_TRUE(scene->isBusy()) << "while the bar changes";
    EXPECT_EQ(scene->barTimeline()->currentAnimation(), "RemoveButton");
    waitSeconds(4.9);
    EXPECT_FALSE(scene->isStyleButtonEnabled()) << "not before the bar has changed";
    waitSeconds(0.2);
    EXPECT_TRUE(scene->isStyleButtonEnabled());
    EXPECT_EQ(scene->barTimeline()->currentAnimation(), "StylebtnAni0");
    openCategory(0);
    EXPECT_FALSE(scene->categories().isPickOpen()) << "the make-up bar has gone for good";

    tap(centreOf(node("stylebtn0")));
    EXPECT_EQ(scene->barTimeline()->currentAnimation(), "StyelGridCome");
    EXPECT_FALSE(scene->isStyleButtonEnabled());
    waitSeconds(1.1);
    EXPECT_FALSE(scene->isBusy());
}

// The camera's box and next's overlap by a few points. A touch there with the classroom open
// once left the game dead: next opened the classroom, then the camera closed the touch gate the
// classroom had just opened.
TEST_F(MakeUpTest, ATouchOnNextAndTheCameraAtOnceLeavesAndTakesNoPhoto) {
    skipIntro();
    openCategory(0);
    pickFirst();
    waitSeconds(2);
    engine::Settings::instance().setBool("video20Viewed", true);
    waitSeconds(0.3); // the unlock poll
    // The camera sits at (180, 560), next at (250, 560); both are 84 points wide.
    const engine::Vec2 both{215, 560};
    const std::size_t from = mark();
    tap(both);
    waitSeconds(1);
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceClassRoom"});
    EXPECT_TRUE(setting("touchState")) << "the classroom must answer touches";
    for (const std::string& e : effectsSince(from)) EXPECT_NE(e, "sounds/camera.mp3");
}

} // namespace
