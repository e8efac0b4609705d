#include "game/GameTest.hpp"

#include "frame/DesktopHost.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/Photos.hpp"
#include "navigation/GamePlaySceneSelection.hpp"

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "platform/Platform.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace {

using namespace gametest;

class DesktopHostTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        stage();
        DesktopHost::install();
        host = DesktopHost::instance();
    }
    // The reverse of SetUp: the host goes before the base class takes down what it was installed
    // on.
    void TearDown() override {
        DesktopHost::uninstall();
        GameTest::TearDown();
    }
    // Searches the overlay's direct children only and gives null when no sprite has that picture,
    // so callers assert on the result before using it.
    engine::Node* overlayChild(const std::string& picture) {
        for (engine::Node* n : director().overlay()->children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->pictureFile() == picture) return s;
        }
        return nullptr;
    }
    // Holds every answer since the test began, oldest first. A test that sends several requests
    // compares against the count it had before.
    std::vector<std::string> received() const {
        std::vector<std::string> out;
        for (const Event& e : events({"recv"})) out.push_back(e.text);
        return out;
    }
    DesktopHost* host = nullptr;
};

TEST_F(DesktopHostTest, BannerIsAnsweredAndShownOnlyWhileAsked) {
    SendMessageWithParams("loadAdMobBanner", nullptr);
    // The answer to a load arrives with the next frame, whereas showAd and hideAd below take
    // effect at once.
    frame();
    ASSERT_EQ(received().size(), 1u);
    EXPECT_NE(received()[0].find("\"returnFromBanner\""), std::string::npos) << received()[0];
    engine::Node* banner = overlayChild("host/banner.png");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    SendMessageWithParams("showAd", nullptr);
    EXPECT_TRUE(banner->isVisible());
    SendMessageWithParams("hideAd", nullptr);
    EXPECT_FALSE(banner->isVisible());
}

// The banner drawn covers exactly the device pixels it was answered with, at any window size.
TEST_F(DesktopHostTest, TheDrawnBannerIsAsTallAsTheAnsweredOne) {
    for (engine::Size frameSize : {engine::Size{960, 640}, engine::Size{1280, 800}, engine::Size{1920, 1080}}) {
        director().view()->setFrameSize(frameSize);
        std::size_t from = received().size();
        SendMessageWithParams("loadAdMobBanner", nullptr);
        frame();
        ASSERT_EQ(received().size(), from + 1);
        const std::string answer = received().back();
        const std::size_t at = answer.find("\"bundleid\":\"");
        ASSERT_NE(at, std::string::npos) << answer;
        // Twelve is the length of the key with its quotes, colon and opening quote, so the pointer
        // lands on the first digit. The conversion stops at the closing quote.
        const int answered = std::atoi(answer.c_str() + at + 12);
        SendMessageWithParams("showAd", nullptr);
        engine::Node* banner = overlayChild("host/banner.png");
        ASSERT_NE(banner, nullptr);
        // The y axis points up, so the banner's height is the frame height less its bottom edge,
        // both in device pixels. A bottom edge at pixel 720 of 800 means a banner 80 pixels tall.
        const float bottomInPixels = banner->boundingBox().minY() * director().view()->scaleY();
        EXPECT_NEAR(frameSize.height - bottomInPixels, float(answered), 0.01f) << frameSize.height;
    }
}

// Turned, the window has another banner height: the next "showAd" answers it once.
TEST_F(DesktopHostTest, ATurnedWindowAnswersItsNewBannerHeight) {
    director().view()->setFrameSize({640, 960});
    SendMessageWithParams("loadAdMobBanner", nullptr);
    frame();
    director().view()->setFrameSize({960, 640});
    SendMessageWithParams("showAd", nullptr);
    frame();
    SendMessageWithParams("showAd", nullptr);
    frame();
    std::vector<std::string> heights;
    for (const std::string& text : received()) {
        const std::size_t at = text.find("\"bundleid\":\"");
        if (text.find("returnFromBanner") != std::string::npos && at != std::string::npos)
            heights.push_back(text.substr(at + 12, text.find('"', at + 12) - at - 12));
    }
    EXPECT_EQ(heights, (std::vector<std::string>{"96", "64"}));
}

TEST_F(DesktopHostTest, VideoWatchedToTheEndUnlocksItsChapter) {
    SendMessageWithParams("callUnityAd30", nullptr);
    EXPECT_TRUE(host->isShowingFullScreen());
    // The sample video ends between 4.5 and 5.5 s. Nothing may be answered before that, or leaving
    // early would earn the chapter too.
    waitSeconds(4.5);
    EXPECT_TRUE(received().empty());
    waitSeconds(1.0);
    EXPECT_FALSE(host->isShowingFullScreen());
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0], R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}})");
    EXPECT_TRUE(setting("video30Viewed"));
}

TEST_F(DesktopHostTest, FullScreenSamplesCloseOnATouch) {
    struct Case {
        const char* message;
        engine::Vec2 touch;
    } cases[] = {
        {"callUnityAd10", {910, 590}}, // the close button
        {"requestAdMobInterstitial", {300, 300}},
        {"loadAdMobInterstitial", {910, 590}},
    };
    // The two video and load cases touch the corner, while the requested interstitial is touched
    // at {300, 300} and closes there as well.
    for (const Case& c : cases) {
        SendMessageWithParams(c.message, nullptr);
        ASSERT_TRUE(host->isShowingFullScreen()) << c.message;
        tap(c.touch);
        EXPECT_FALSE(host->isShowingFullScreen()) << c.message;
    }
    // Longer than a whole video, so a timer that survived the early close would have given its
    // reward by now.
    waitSeconds(6);
    // A video closed early earns nothing.
    EXPECT_TRUE(received().empty());
    EXPECT_FALSE(setting("video10Viewed"));
}

TEST_F(DesktopHostTest, VideoTouchesOutsideCloseAreSwallowed) {
    SendMessageWithParams("callUnityAd20", nullptr);
    tap({300, 300});
    EXPECT_TRUE(host->isShowingFullScreen());
}

// A sample ad that went by itself handed a tap meant for it to what lay under it (a locked
// board, whose video then started). It stays until tapped, and the touches that follow the
// closing one at once (a double tap, a late tap) are still the host's.
TEST_F(DesktopHostTest, AFullScreenSampleTrapsNoTap) {
    struct Case {
        const char* message;
        engine::Vec2 close;
    } cases[] = {{"requestAdMobInterstitial", {480, 186}}, {"callUnityAd30", {910, 590}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SendMessageWithParams(c.message, nullptr);
        if (std::string(c.message) == "requestAdMobInterstitial") {
            waitSeconds(20);
            EXPECT_TRUE(host->isShowingFullScreen()) << "still up: it closes on a tap only";
        }
        tap(c.close);
        EXPECT_FALSE(host->isShowingFullScreen());
        EXPECT_TRUE(host->touchBegan({300, 300})) << "a tap right after is swallowed";
        waitSeconds(DesktopHost::kQuietAfterClose);
        EXPECT_FALSE(host->touchBegan({300, 300})) << "then the game has its touches back";
    }
    EXPECT_TRUE(received().empty());
}

// The close button of the samples lies over none of the boards a player is about to tap.
TEST_F(DesktopHostTest, TheCloseButtonLiesOverNoBoard) {
    director().runWithScene(GamePlaySceneSelection::createScene());
    waitSeconds(1);
    engine::Node* close = overlayChild("host/close.png");
    ASSERT_NE(close, nullptr);
    const engine::Rect cross = close->boundingBox();
    for (int n = 1; n <= 7; ++n) {
        engine::Node* board = find("board" + std::to_string(n));
        ASSERT_NE(board, nullptr) << n;
        const engine::Rect box = board->boundingBox();
        const engine::Vec2 low = board->parent()->convertToWorldSpace({box.minX(), box.minY()});
        const engine::Vec2 high = board->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
        const bool apart =
            high.x < cross.minX() || low.x > cross.maxX() || high.y < cross.minY() || low.y > cross.maxY();
        EXPECT_TRUE(apart) << "board" << n;
    }
}

// Closed at any moment before the countdown has been seen at 0, a video earns nothing; it
// pays only after a frame that showed the 0 (and the full bar) to the player.
TEST_F(DesktopHostTest, AVideoPaysOnlyAfterItsCountdownShowedZero) {
    engine::Node* video = overlayChild("host/video.png");
    ASSERT_NE(video, nullptr);
    auto digit = [&] {
        for (engine::Node* n : video->children())
            if (n->pictureFile().rfind("host/digit", 0) == 0) return n->pictureFile();
        return std::string();
    };
    // Closed on its last frames: the digit still said 1.
    for (int framesBeforeEnd : {30, 2, 1}) {
        SendMessageWithParams("callUnityAd30", nullptr);
        frames(150 - framesBeforeEnd);
        ASSERT_TRUE(host->isShowingFullScreen()) << framesBeforeEnd;
        EXPECT_NE(digit(), "host/digit0.png") << framesBeforeEnd;
        tap({910, 590});
        waitSeconds(1);
        EXPECT_TRUE(received().empty()) << framesBeforeEnd;
    }
    SendMessageWithParams("callUnityAd30", nullptr);
    std::string last;
    while (host->isShowingFullScreen() && received().empty()) {
        last = digit();
        frame();
    }
    EXPECT_EQ(last, "host/digit0.png") << "the frame before the reward showed the countdown at 0";
    frame();
    ASSERT_EQ(received().size(), 1u);
    EXPECT_TRUE(setting("video30Viewed"));
}

// Nothing on this computer opens the store link: the player is told so for a moment.
TEST_F(DesktopHostTest, ALinkNothingOpensIsSaidOnScreen) {
    engine::platform::linkNotOpened("market://search?q=pub:Velloq");
    frames(1);
    engine::Node* line = overlayChild("host/noLink.png");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    waitSeconds(3);
    EXPECT_FALSE(line->isVisible());
    // Gone with the host: a later failure reaches nothing freed.
    DesktopHost::uninstall();
    engine::platform::linkNotOpened("market://search?q=pub:Velloq");
    // TearDown uninstalls a host, so one is put back, and the pointer must not keep the address of
    // the one just removed.
    DesktopHost::install();
    host = DesktopHost::instance();
}

TEST(DesktopHostPhoto, SavesUnderANewNameEveryTime) {
    TempDir dir;
    const std::string source = dir.file("GalleryImageName.png");
    std::ofstream(source, std::ios::binary) << "picture bytes";
    // Two levels that this test does not create, so saving has to make the folders itself.
    const std::string folder = dir.file("Pictures/sub");
    std::string first = photos::save(source, folder);
    std::string second = photos::save(source, folder);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // Both files are read back, since the second save must leave the first one whole.
    for (const std::string& p : {first, second}) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, "picture bytes") << p;
    }
}

std::size_t openDescriptors() {
    return std::size_t(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// A source that is no picture saves nothing: no file of no bytes left among the player's
// pictures, no descriptor kept open, one error line.
TEST(DesktopHostPhoto, SavesNothingFromASourceThatIsNoPicture) {
    // Three ways to have no picture: a missing file cannot be opened, a folder can be opened on
    // Linux but not read, and an empty file reads as zero bytes.
    struct Source {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Source sources[] = {
        {"missing", [](const std::string&) {}},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"empty", [](const std::string& path) { std::ofstream(path, std::ios::binary).flush(); }},
    };
    for (const Source& s : sources) {
        TempDir dir;
        const std::string source = dir.file("GalleryImageName.png");
        s.make(source);
        const std::string folder = dir.file("Pictures");
        // Made beforehand because is_empty throws for a folder that does not exist.
        std::filesystem::create_directory(folder);
        // Both counts are taken after the source and folder are ready, so that any difference
        // comes from the save alone.
        const std::size_t descriptors = openDescriptors();
        const unsigned long errors = engine::errorsLogged();
        EXPECT_TRUE(photos::save(source, folder).empty()) << s.name;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << s.name;
        EXPECT_EQ(openDescriptors(), descriptors) << s.name;
        EXPECT_EQ(engine::errorsLogged(), errors + 1) << s.name;
    }
}

// A folder the photo cannot go into (the disk full, a file in its place, one nobody may write
// in) gets nothing: no cut, empty or hidden part-file, no descriptor kept, one error line.
TEST(DesktopHostPhoto, AFolderThatCannotTakeThePhotoGetsNothing) {
    enum class Folder { Full, FileInItsPlace, NotWritable };
    const struct {
        const char* name;
        Folder kind;
    } cases[] = {
        {"full", Folder::Full}, {"a file in its place", Folder::FileInItsPlace}, {"not writable", Folder::NotWritable}};
    for (const auto& c : cases) {
        TempDir dir;
        const std::string source = dir.file("GalleryImageName.png");
        std::ofstream(source, std::ios::binary) << std::string(64 * 1024, 'p');
        std::string folder = dir.file("Pictures");
        if (c.kind == Folder::FileInItsPlace) std::ofstream(folder) << "mine";
        if (c.kind == Folder::NotWritable) folder = "/proc/heartmend-pictures";
        if (c.kind == Folder::Full) std::filesystem::create_directory(folder);
        const std::size_t descriptors = openDescriptors();
        const unsigned long errors = engine::errorsLogged();
        std::string saved;
        if (c.kind == Folder::Full) {
            // Writes past 1 KiB fail as on a full disk.
            rlimit old{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
            auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = old;
            tight.rlim_cur = 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
            saved = photos::save(source, folder);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            saved = photos::save(source, folder);
        }
        EXPECT_TRUE(saved.empty()) << c.name;
        if (c.kind == Folder::Full) {
            EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.name;
        }
        if (c.kind == Folder::FileInItsPlace) {
            EXPECT_EQ(std::filesystem::file_size(folder), 4u) << c.name;
        }
        EXPECT_EQ(openDescriptors(), descriptors) << c.name;
        EXPECT_EQ(engine::errorsLogged(), errors + 1) << c.name;
    }
}

} // namespace
