#include "game/GameTest.hpp"

#include "frame/DesktopHost.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/Photos.hpp"

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "platform/Platform.hpp"

#include <filesystem>
#include <fstream>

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
    void TearDown() override {
        DesktopHost::uninstall();
        GameTest::TearDown();
    }
    engine::Node* overlayChild(const std::string& picture) {
        for (engine::Node* n : director().overlay()->children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->pictureFile() == picture) return s;
        }
        return nullptr;
    }
    std::vector<std::string> received() const {
        std::vector<std::string> out;
        for (const Event& e : events({"recv"})) out.push_back(e.text);
        return out;
    }
    DesktopHost* host = nullptr;
};

TEST_F(DesktopHostTest, BannerIsAnsweredAndShownOnlyWhileAsked) {
    SendMessageWithParams("loadAdMobBanner", nullptr);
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
        const int answered = std::atoi(answer.c_str() + at + 12);
        SendMessageWithParams("showAd", nullptr);
        engine::Node* banner = overlayChild("host/banner.png");
        ASSERT_NE(banner, nullptr);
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
    for (const Case& c : cases) {
        SendMessageWithParams(c.message, nullptr);
        ASSERT_TRUE(host->isShowingFullScreen()) << c.message;
        tap(c.touch);
        EXPECT_FALSE(host->isShowingFullScreen()) << c.message;
    }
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

TEST_F(DesktopHostTest, InterstitialClosesByItself) {
    SendMessageWithParams("requestAdMobInterstitial", nullptr);
    waitSeconds(4.2);
    EXPECT_FALSE(host->isShowingFullScreen());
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
    DesktopHost::install();
    host = DesktopHost::instance();
}

TEST(DesktopHostPhoto, SavesUnderANewNameEveryTime) {
    TempDir dir;
    const std::string source = dir.file("GalleryImageName.png");
    std::ofstream(source, std::ios::binary) << "picture bytes";
    const std::string folder = dir.file("Pictures/sub");
    std::string first = photos::save(source, folder);
    std::string second = photos::save(source, folder);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    for (const std::string& p : {first, second}) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, "picture bytes") << p;
    }
}

std::size_t openDescriptors() {
    return std::size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                     std::filesystem::directory_iterator()));
}

// A source that is no picture saves nothing: no file of no bytes left among the player's
// pictures, no descriptor kept open, one error line.
TEST(DesktopHostPhoto, SavesNothingFromASourceThatIsNoPicture) {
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
        std::filesystem::create_directory(folder);
        const std::size_t descriptors = openDescriptors();
        const unsigned long errors = engine::errorsLogged();
        EXPECT_TRUE(photos::save(source, folder).empty()) << s.name;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << s.name;
        EXPECT_EQ(openDescriptors(), descriptors) << s.name;
        EXPECT_EQ(engine::errorsLogged(), errors + 1) << s.name;
    }
}

} // namespace
