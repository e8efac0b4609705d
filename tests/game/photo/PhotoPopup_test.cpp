/*
 * Tests the camera and its photo popup inside a small story scene made for the purpose. A tap on
 * the camera hides the controls and leaves a capture request with the director; the test plays the
 * platform, takes that request, writes a picture and reports success or failure. The popup then
 * comes in, and its save and close buttons answer only after a set delay. From there the tests
 * check that the controls, the touch gate and the popup return to their places. The order is
 * fixed: tap, answer, wait, then press a button.
 */
#include "game/story/ToolkitTest.hpp"

#include "scenes/photo/PhotoPopup.hpp"

#include "frame/Music.hpp"

#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using storytest::kFrame;

// A story scene that carries the photo: the camera works once `allowed` is set, and home,
// next and the sound button are the controls the photo hides.
class PhotoScene : public StoryScene {
public:
    // The camera is placed at x 290 in init(), between the sound button at 220 and next at 360,
    // all at the same height.
    PhotoScene()
        : StoryScene({.number = 1, .mainFile = "BreakUp.csb", .home = {150, 560}, .next = {360, 560},
                      .sound = {220, 560}, .explosionFile = "particles/explosion.plist", .explosionZ = 12,
                      .touchSparkle = false, .exitLayerZ = 1}) {}
    // The order matters: the photo is given pointers to the home and next buttons, so they must
    // exist before load() is called.
    bool init(engine::PhysicsWorld* world) {
        if (!initStory(world)) return false;
        LoadButton();
        photo.load(this, {290, 560}, {homeButton, nextButton});
        return true;
    }
    using StoryScene::init;

    // The sound button hides with its menu.
    std::vector<engine::Node*> controls() const {
        return {homeButton, nextButton, photo.cameraButton(), soundButton()->parent()};
    }

    PhotoPopup photo;
    // Handed to touchCamera() on every touch, so a test can switch the camera on and off while the
    // scene runs.
    bool allowed = false;

protected:
    // The camera is tested with the layer's own point, while the popup's buttons take a point in
    // world space. The two differ as soon as the layer is scaled or moved, so the conversion
    // cannot be left out.
    void touchScene(engine::Vec2 p) override {
        photo.touchCamera(p, allowed);
        photo.touchButtons(convertToWorldSpace(p));
    }
    void dragScene(engine::Vec2) override {}
    void releaseScene() override {}
    void onNext() override {}
};

// The platform's part of a capture is played by the test: it writes a picture of the size
// asked for, or reports a failure.
class PhotoPopupTest : public storytest::StoryTest {
protected:
    // The scene is built and has run one frame before the camera is allowed. A null scene stops
    // the set-up, since every helper below uses the pointer.
    void SetUp() override {
        StoryTest::SetUp();
        scene = storytest::runStoryLayer<PhotoScene>();
        ASSERT_NE(scene, nullptr);
        frame();
        scene->allowed = true;
    }

    engine::Vec2 camera() { return centreOf(scene->photo.cameraButton()); }
    // Taking the requests also removes them from the director, so a capture counted here can no
    // longer be answered with answerCapture().
    std::size_t pendingCaptures() { return director().takeCaptureRequests().size(); }

    // Answers the capture the camera asked for; a picture of `w` x `h` in `colour` when `ok`.
    void answerCapture(bool ok, int w = 960, int h = 640, Uint32 colour = 0xff3366) {
        // Fails unless exactly one capture is waiting, so each call also proves that the camera
        // asked once.
        std::vector<engine::Director::CaptureRequest> asked = director().takeCaptureRequests();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].file, "GalleryImageName.png");
        // The path is built from the request's file name before the request is moved away below.
        const std::string path = engine::Files::instance().writablePath() + asked[0].file;
        // The file has to be in place before the answer is reported, because the photo is loaded
        // from it. On a failure nothing is written.
        if (ok) writePicture(path, w, h, colour);
        director().captureDone(std::move(asked[0]), ok, path);
        frame(); // the answer arrives on the next frame
    }
    // The colour is given as 0xRRGGBB and split by shifting: 0xff3366 gives 0xff, 0x33 and 0x66.
    // The function is static and returns nothing, as the ASSERT macros need a void function to
    // leave early.
    static void writePicture(const std::string& path, int w, int h, Uint32 colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour)));
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    // A photo taken and shown, its popup's buttons answering.
    void takePhoto() {
        tap(camera());
        answerCapture(true);
        // Before this time has passed the touch gate is closed, and a tap on save or close would
        // be lost.
        waitSeconds(PhotoPopup::kTouchBackAfterPhoto);
    }
    void expectControlsShown(bool shown, const char* when) {
        // The message carries the picture file of the node, so a failure tells which control was
        // wrong.
        for (engine::Node* n : scene->controls()) EXPECT_EQ(n->isVisible(), shown) << when << ": " << n->pictureFile();
    }

    PhotoScene* scene = nullptr;
};

TEST_F(PhotoPopupTest, TheCameraAnswersOnlyWhenTheSceneAllowsIt) {
    scene->allowed = false;
    const std::size_t from = mark();
    tap(camera());
    EXPECT_EQ(pendingCaptures(), 0u);
    EXPECT_TRUE(effectsSince(from).empty());
    expectControlsShown(true, "no photo");
    EXPECT_TRUE(scene->isSceneTouchEnable());
}

TEST_F(PhotoPopupTest, TheCameraTakesNoPhotoOnceTheTouchHasLeftTheScene) {
    // Home or next earlier in the same touch closed the gate.
    scene->disableSceneTouch();
    // Called directly, without a tap, so that the camera's own check of the gate is tested and not
    // one made on the way to it. The permission is true, which leaves the closed gate as the only
    // reason to refuse.
    EXPECT_FALSE(scene->photo.touchCamera(scene->photo.cameraButton()->position(), true));
    EXPECT_EQ(pendingCaptures(), 0u);
    expectControlsShown(true, "no photo");
}

TEST_F(PhotoPopupTest, ThePhotoHidesTheControlsAndShowsTheCaptureInTheFrame) {
    const std::size_t from = mark();
    // Read before the tap, since the tap itself moves the clock on.
    const double start = now() + kFrame; // the tap's first frame
    tap(camera());
    expectSoundsAt(from, start, {{"sounds/camera.mp3", 0}, {"sounds/completion.mp3", 0}});
    expectControlsShown(false, "while the photo is taken");
    EXPECT_FALSE(scene->isSceneTouchEnable());
    // The capture is of the whole design area, not of the layer squeezed under the banner.
    EXPECT_FLOAT_EQ(scene->scaleX(), 1.f);
    EXPECT_FLOAT_EQ(scene->scaleY(), 1.f);

    // A capture of another size is shown at the frame's window size all the same.
    const engine::Size window = scene->photo.picture()->contentSize();
    answerCapture(true, 480, 320);
    engine::Timeline* popup = scene->photo.timeline();
    EXPECT_EQ(popup->currentAnimation(), "snap");
    EXPECT_TRUE(popup->isPlaying());
    EXPECT_EQ(scene->photo.picture()->pictureFile(), engine::Files::instance().writablePath() + PhotoPopup::kFile);
    // The picture keeps its own size and is scaled to fit: a capture 480 wide needs a scale of the
    // window's width divided by 480.
    EXPECT_FLOAT_EQ(scene->photo.picture()->contentSize().width * scene->photo.picture()->scaleX(), window.width);
    expectControlsShown(false, "while the photo is shown");
    EXPECT_FALSE(scene->photo.note()->isVisible());

    // The gate is checked two frames before the end of the delay and again at its end, so it may
    // open neither early nor late.
    waitSeconds(PhotoPopup::kTouchBackAfterPhoto - 2 * kFrame);
    EXPECT_FALSE(scene->isSceneTouchEnable()) << "the popup's buttons wait for it to come in";
    waitSeconds(2 * kFrame);
    EXPECT_TRUE(scene->isSceneTouchEnable());
    const engine::Vec2 save = centreOf(scene->photo.saveButton());
    EXPECT_TRUE(save.x > 0 && save.x < 960 && save.y > 0 && save.y < 640) << "the popup is in view";
}

TEST_F(PhotoPopupTest, AWritableFolderGivenRelativeStillShowsThePhoto) {
    auto& files = engine::Files::instance();
    // The temporary folder is rewritten relative to the current directory, to show that the
    // capture is still found when the path does not begin at the root.
    files.setWritablePath(std::filesystem::relative(files.writablePath()).string());
    tap(camera());
    answerCapture(true, 480, 320);
    EXPECT_TRUE(events({"error"}).empty()) << events({"error"}).front().text;
    EXPECT_EQ(scene->photo.picture()->contentSize().width, 480) << "the capture itself, not a stand-in";
}

TEST_F(PhotoPopupTest, ASecondPressBeforeTheAnswerTakesNoSecondPhoto) {
    tap(camera());
    tap(camera());
    // This already fails if two requests are waiting. The check after it makes sure that none was
    // added when the answer arrived.
    answerCapture(true);
    EXPECT_EQ(pendingCaptures(), 0u);
}

TEST_F(PhotoPopupTest, SaveAndCloseGiveTheControlsBackAndOnlySaveAsksTheHost) {
    struct Case {
        const char* name;
        bool save;
        std::vector<std::string> sounds;
        std::vector<std::string> sent;
    } cases[] = {
        {"save", true, {"sounds/save.mp3"}, {R"({"calling_method_name":"savePhoto"})"}},
        {"close", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a new photo, so the second one also shows that the camera works again
        // after a save.
        takePhoto();
        engine::Node* button = c.save ? scene->photo.saveButton() : scene->photo.closeButton();
        // Marked after the photo was taken, which keeps the camera's sounds out of the comparison.
        const std::size_t from = mark();
        tap(centreOf(button));
        EXPECT_EQ(effectsSince(from), c.sounds);
        EXPECT_EQ(sentSince(from), c.sent);
        expectControlsShown(true, c.name);
        EXPECT_EQ(scene->photo.timeline()->currentAnimation(), "snapOut");
        waitSeconds(1.5);
        const engine::Vec2 gone = centreOf(scene->photo.saveButton());
        // Only the height is compared: the popup has left when its save button is above or below
        // the screen.
        EXPECT_FALSE(gone.y > 0 && gone.y < 640) << "the popup has left the screen";
    }
}

TEST_F(PhotoPopupTest, CloseIsPressedInAndOut) {
    takePhoto();
    engine::Node* cross = scene->photo.closeButton();
    down(centreOf(cross));
    // Read between press and release, so the times in the table count from the press.
    const double pressed = now();
    up(centreOf(cross));
    struct Row {
        double at;
        float scale;
        engine::Color3B tint;
    } rows[] = {
        {0.2, 1.f, {190, 190, 190}},
        {0.4, 1.2f, {255, 255, 255}},
    };
    for (const Row& r : rows) {
        // Waits for a moment counted from the press, not for a fixed span. The time spent on the
        // release and on the row before is subtracted, so the second row waits only about 0.2 s
        // more.
        waitSeconds(pressed + r.at - now());
        EXPECT_NEAR(cross->scaleX(), r.scale, 0.01f) << "at +" << r.at;
        EXPECT_EQ(cross->color().r, r.tint.r) << "at +" << r.at;
    }
}

TEST_F(PhotoPopupTest, EachSaveAsksForTheLatestCapture) {
    takePhoto();
    const std::size_t from = mark();
    tap(centreOf(scene->photo.saveButton()));
    // Lets the popup leave the screen before the camera is tapped for the second photo.
    waitSeconds(1.5);
    tap(camera());
    // The second picture has a different colour from the default 0xff3366. Both go to the same
    // file, so the colour found there tells which capture was kept.
    answerCapture(true, 960, 640, 0x22aa44);
    waitSeconds(PhotoPopup::kTouchBackAfterPhoto);
    tap(centreOf(scene->photo.saveButton()));
    EXPECT_EQ(sentSince(from).size(), 2u);
    SDL_Surface* saved = IMG_Load((engine::Files::instance().writablePath() + PhotoPopup::kFile).c_str());
    ASSERT_NE(saved, nullptr);
    // Converted to three bytes per pixel in the order red, green, blue, so the first two bytes can
    // be compared whatever format the loader chose. For 0x22aa44 they are 0x22 and 0xaa.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGB24, 0);
    const auto* px = static_cast<const Uint8*>(rgb->pixels);
    EXPECT_EQ(px[0], 0x22);
    EXPECT_EQ(px[1], 0xaa);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(saved);
}

TEST_F(PhotoPopupTest, AFailedCaptureGivesTheControlsBackAndSaysSo) {
    tap(camera());
    answerCapture(false);
    expectControlsShown(true, "after the failure");
    EXPECT_TRUE(scene->photo.note()->isVisible());
    EXPECT_NE(scene->photo.timeline()->currentAnimation(), "snap");
    // The controls are visible again at once, but touches are held back for a shorter or longer
    // moment set by its own constant.
    EXPECT_FALSE(scene->isSceneTouchEnable());
    waitSeconds(PhotoPopup::kTouchBackAfterFailure);
    EXPECT_TRUE(scene->isSceneTouchEnable());
    // This wait comes on top of the one before, so the note must be gone once both times have
    // passed.
    waitSeconds(PhotoPopup::kNoteShows);
    EXPECT_FALSE(scene->photo.note()->isVisible());
    // The camera works again.
    tap(camera());
    // A new request is waiting, so the failed capture has left nothing behind that blocks the
    // camera.
    EXPECT_EQ(pendingCaptures(), 1u);
}

TEST_F(PhotoPopupTest, ThePopupsButtonsAreOutOfReachWhileItIsAway) {
    // They are tested on every touch, shown or not: nowhere on the screen may answer.
    for (float x = 0; x <= 960; x += 20)
        for (float y = 0; y <= 640; y += 20) ASSERT_FALSE(scene->photo.touchButtons({x, y})) << x << "," << y;
    // The grid above covers the screen in steps of 20, 49 by 33 points with the edges. It is
    // repeated after a photo has been shown and closed, because the popup then rests where its
    // leaving animation put it and not where it was loaded.
    takePhoto();
    tap(centreOf(scene->photo.closeButton()));
    waitSeconds(1.5);
    for (float x = 0; x <= 960; x += 20)
        for (float y = 0; y <= 640; y += 20) ASSERT_FALSE(scene->photo.touchButtons({x, y})) << "after closing " << x << "," << y;
}

} // namespace
