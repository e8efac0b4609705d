// Pictures: the size from the file's header at load, the pixels at the first draw or ahead of
// it, and the sweep of what the old screen left once the switch has ended.

#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/scene/EngineTest.hpp"
#include "render/AtlasPage.hpp"
#include "render/PictureDecoder.hpp"
#include "render/Render.hpp"
#include "render/TextureState.hpp"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

using namespace engine;

namespace {

// Tests pictures from the load of a file to the release of its texture. They write real files into
// a temporary folder, load them through the director's cache, directly or by a sprite, and draw
// frames on a software target. What happened is read from the texture's state, the running total
// of decoded bytes and the trace's error lines. Totals are compared with a value taken beforehand,
// since only the difference belongs to the step under test.
class TextureTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = stage();
    }
    std::string picture(const std::string& name, int w = 20, int h = 10) {
        return enginetest::writePng(dir, name, w, h, {200, 100, 50, 255});
    }
    // Binary mode keeps line-end bytes as given. The unnamed stream closes at the end of its
    // statement, so the file is complete before its path is returned.
    std::string rawFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    }
    Sprite* show(const std::string& file, Node* parent) {
        Sprite* s = Sprite::create(file);
        parent->addChild(s);
        return s;
    }
    TextureCache& cache() { return director().textureCache(); }

    enginetest::TempDir dir;
    enginetest::SoftwareTarget target;
    Layer* layer = nullptr;
};

TEST_F(TextureTest, TheSizeComesFirstThePixelsAtTheFirstDraw) {
    const std::uint64_t before = render::decodedBytes();
    Sprite* s = show(picture("a.png", 30, 7), layer);
    EXPECT_EQ(s->contentSize(), Size(30, 7));
    EXPECT_FALSE(s->texture()->state().isDecoded());
    EXPECT_EQ(render::decodedBytes(), before);
    render::drawFrame(director());
    EXPECT_TRUE(s->texture()->state().isDecoded());
    EXPECT_EQ(render::decodedBytes(), before + 30 * 7 * 4);
    render::drawFrame(director());
    EXPECT_EQ(render::decodedBytes(), before + 30 * 7 * 4);
}

TEST_F(TextureTest, FilesThatAreNoPicturesAreRefusedAtLoad) {
    const std::string png = "\x89PNG\r\n\x1a\n";
    const std::string ihdr = std::string("\0\0\0\x0dIHDR", 8);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "hello, this is not a picture at all"},
        {"empty", ""},
        {"cut short", png + ihdr.substr(0, 6)},
        {"no header chunk", png + std::string("\0\0\0\x0dIDAT", 8) + std::string(13, '\1')},
        {"zero wide", png + ihdr + std::string("\0\0\0\0\0\0\0\x10", 8) + std::string(5, '\0')},
        {"too wide", png + ihdr + std::string("\x80\0\0\0\0\0\0\x10", 8) + std::string(5, '\0')},
    };
    for (const Case& c : cases) {
        enginetest::TraceFile trace(dir);
        const std::string file = rawFile(std::string(c.name) + ".png", c.bytes);
        EXPECT_EQ(cache().load(file), nullptr) << c.name;
        EXPECT_EQ(cache().load(file), nullptr) << c.name;
        // Every screen built later asks again: the file is looked at again, and not said again.
        cache().releaseForNewScreen();
        EXPECT_EQ(cache().load(file), nullptr) << c.name;
        const auto errors = trace.lines({"error"});
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("can't read picture"), std::string::npos) << errors[0];
    }
}

TEST_F(TextureTest, AMissingPictureIsSaidOnceHoweverManyScreensAskForIt) {
    enginetest::TraceFile trace(dir);
    for (int screen = 0; screen < 3; ++screen) {
        EXPECT_EQ(cache().load("nowhere.png"), nullptr);
        cache().releaseForNewScreen();
    }
    EXPECT_EQ(trace.lines({"error"}).size(), 1u);
}

TEST_F(TextureTest, ABrokenBodyIsReportedOnceWhenDrawn) {
    std::ifstream in(picture("good.png", 40, 40), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.resize(40); // the header and a torn first data chunk
    enginetest::TraceFile trace(dir);
    Sprite* s = show(rawFile("torn.png", bytes), layer);
    EXPECT_EQ(s->contentSize(), Size(40, 40));
    EXPECT_EQ(trace.lines({"error"}).size(), 0u);
    render::drawFrame(director());
    render::drawFrame(director());
    EXPECT_TRUE(s->texture()->state().hasFailed());
    EXPECT_EQ(trace.lines({"error"}).size(), 1u);
}

TEST_F(TextureTest, TheOldScreensPicturesGoWhenTheSwitchHasEnded) {
    // Large enough for a texture of its own: smaller ones move to the new screen's atlas pages.
    const int large = render::AtlasPage::kLargestSquare + 1;
    const std::string own = picture("own.png"), shared = picture("shared.png", large, large),
                      next = picture("next.png");
    Sprite* kept = show(shared, layer);
    std::weak_ptr<Texture> old = show(own, layer)->texture();
    render::drawFrame(director());
    const Texture* sharedTexture = kept->texture().get();

    // As a screen's set-up does: the new screen is built while the old one still shows.
    cache().releaseForNewScreen();
    auto* scene = Scene::create("Next");
    auto* newLayer = Layer::create();
    scene->addChild(newLayer);
    Sprite* again = show(shared, newLayer);
    show(next, newLayer);
    director().replaceScene(scene, 0.5f);
    frames(5);
    EXPECT_EQ(cache().count(), 3u) << "the fade still shows the old screen";
    EXPECT_FALSE(old.expired());
    frames(15);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(cache().count(), 2u);
    EXPECT_TRUE(old.expired());
    // What both screens show was neither loaded nor decoded again.
    EXPECT_EQ(again->texture().get(), sharedTexture);
    EXPECT_TRUE(again->texture()->state().isDecoded());
}

TEST_F(TextureTest, AFileJustWrittenIsDrawnFromThePixelsAtHand) {
    // The popup shows a capture as it was read back, not decoded from the file it wrote.
    const std::string file = enginetest::writePng(dir, "shot.png", 960, 640, {255, 0, 0, 255});
    auto pixels = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
        return s;
    };
    struct Case {
        const char* what;
        bool newScreenFirst; // the pixels are dropped with the screen they were read on
        Uint8 r, b;
    };
    for (const Case& c : {Case{"at hand", false, 0, 255}, Case{"dropped", true, 255, 0}}) {
        cache().removeAllTextures();
        cache().usePicture(dir.path() + "/./shot.png", pixels());
        if (c.newScreenFirst) cache().releaseForNewScreen();
        Sprite* s = show(file, layer);
        s->setAnchorPoint({0, 0});
        render::drawFrame(director());
        EXPECT_TRUE(enginetest::isRgb(target.pixel(480, 320), c.r, 0, c.b)) << c.what;
        s->removeFromParent();
    }
}

// The old screen is not drawn from the fade's middle on, and what it hides not at all: its
// pictures give up their pixels then, before the new screen's hidden ones are decoded, so a
// switch does not hold two whole screens.
TEST_F(TextureTest, ASwitchDoesNotHoldBothScreensWhole) {
    const int large = render::AtlasPage::kLargestSquare + 1;
    auto big = [&](const std::string& name) { return picture(name, large, large); };
    Sprite* oldShown = show(big("oldShown.png"), layer);
    Sprite* oldHidden = show(big("oldHidden.png"), layer);
    Sprite* shared = show(big("shared.png"), layer);
    render::drawFrame(director());
    oldHidden->setVisible(false);
    const auto decoded = [](Sprite* s) { return s->texture()->state().isDecoded(); };
    ASSERT_TRUE(decoded(oldShown) && decoded(oldHidden) && decoded(shared));

    cache().releaseForNewScreen();
    auto* scene = Scene::create("Next");
    auto* newLayer = Layer::create();
    scene->addChild(newLayer);
    show(shared->pictureFile(), newLayer);
    Sprite* nextShown = show(big("nextShown.png"), newLayer);
    Sprite* nextHidden = show(big("nextHidden.png"), newLayer);
    nextHidden->setVisible(false);
    director().replaceScene(scene, 0.5f);
    EXPECT_FALSE(decoded(oldHidden)) << "hidden on the old screen: gone when the switch starts";
    EXPECT_TRUE(decoded(oldShown)) << "still drawn";
    // As the frame loop does, the worker given time to finish.
    const auto aheadAndDraw = [&] {
        for (int i = 0; i < 500 && !decoded(nextShown); ++i) {
            cache().decodeAhead(1000.0, {director().runningScene()},
                                director().drawnScene() != director().runningScene());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        cache().decodeAhead(1000.0, {director().runningScene()}, director().drawnScene() != director().runningScene());
        render::drawFrame(director());
    };
    aheadAndDraw();
    EXPECT_TRUE(decoded(nextShown));
    EXPECT_FALSE(decoded(nextHidden)) << "decoded while the old screen's pictures are still held";
    while (director().drawnScene() != director().runningScene()) {
        frame();
        aheadAndDraw();
    }
    EXPECT_FALSE(decoded(oldShown)) << "no longer drawn from the fade's middle on";
    EXPECT_TRUE(decoded(shared)) << "the new screen's too: kept";
    for (int i = 0; i < 500 && !decoded(nextHidden); ++i) aheadAndDraw();
    EXPECT_TRUE(decoded(nextHidden));
    // One the old screen shows again after all is read again, not lost.
    oldShown->setVisible(true);
    EXPECT_NE(oldShown->texture()->state().drawArea().handle, nullptr);
}

TEST_F(TextureTest, PicturesInUseAreDecodedAhead) {
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(show(picture("p" + std::to_string(i) + ".png", 16 + i, 8), layer));
    // Nothing holds this one but the cache: not worth decoding.
    auto unused = cache().load(picture("unused.png"));
    const Texture* unusedTexture = unused.get();
    unused.reset();
    const std::uint64_t before = render::decodedBytes();
    auto allDecoded = [&] {
        for (Sprite* s : sprites)
            if (!s->texture()->state().isDecoded()) return false;
        return true;
    };
    // The worker's pace is its own: wait for it, within reason.
    for (int i = 0; i < 2000 && !allDecoded(); ++i) {
        cache().decodeAhead(1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(allDecoded());
    std::uint64_t expected = 0;
    for (int i = 0; i < 6; ++i) expected += std::uint64_t(16 + i) * 8 * 4;
    EXPECT_EQ(render::decodedBytes(), before + expected);
    render::drawFrame(director());
    EXPECT_EQ(render::decodedBytes(), before + expected);
    EXPECT_FALSE(cache().load(unusedTexture->file())->state().isDecoded());
}

// A large texture costs a frame about all its time for pictures made ahead: one a frame, however
// many the worker has ready and however much time is given.
TEST_F(TextureTest, AheadOfTheFirstDrawAFrameMakesOneLargeTextureAtMost) {
    std::vector<Sprite*> large;
    for (int i = 0; i < 3; ++i) large.push_back(show(picture("large" + std::to_string(i) + ".png", 300, 300), layer));
    show(picture("small.png"), layer);
    auto decoded = [&] {
        int n = 0;
        for (Sprite* s : large) n += s->texture()->state().isDecoded() ? 1 : 0;
        return n;
    };
    auto& decoder = render::PictureDecoder::shared();
    cache().decodeAhead(1000.0); // asks the worker for all of them
    for (int i = 0; i < 2000; ++i) {
        bool ready = true;
        for (Sprite* s : large)
            ready = ready && (s->texture()->state().isDecoded() || decoder.isReady(&s->texture()->state()));
        if (ready) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int calls = 1;
    for (int made = decoded(); made < 3 && calls < 2000; ++calls) {
        cache().decodeAhead(1000.0);
        const int now = decoded();
        EXPECT_LE(now - made, 1) << "call " << calls;
        made = now;
        if (made < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(decoded(), 3);
}

} // namespace
