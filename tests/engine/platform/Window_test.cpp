// The real SDL window: what it draws, how the design area fills it, and how mouse, keys and
// closing reach the game. Needs a display (./test runs these under Xvfb).

#include "engine/Action.hpp"
#include "engine/Application.hpp"
#include "engine/Sprite.hpp"
#include "engine/scene/EngineTest.hpp"
#include "platform/FrameLoop.hpp"
#include "platform/SdlWindowPlatform.hpp"
#include "render/AtlasPage.hpp"
#include "render/Render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <link.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using enginetest::isRgb;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

class RecordingDelegate : public AppDelegate {
public:
    bool applicationStart() override { return true; }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// A 1280 x 800 window: the 960 x 640 design area stretched by 4/3 across and 5/4 down.
class WindowTest : public enginetest::EngineTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 800;

    void SetUp() override {
        EngineTest::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display: run the window tests under xvfb-run";
        platform = std::make_unique<platform::SdlWindowPlatform>();
        ASSERT_TRUE(platform->open({float(kWidth), float(kHeight)})) << SDL_GetError();
        render::setRenderer(platform->renderer());
        director().setAnimationInterval(1.0 / 30);
        loop = std::make_unique<platform::FrameLoop>(*platform, delegate);
        layer = stage();
        settle();
    }
    void TearDown() override {
        // The scene's textures go back to the renderer before it goes.
        EngineTest::TearDown();
        loop.reset();
        render::setRenderer(nullptr);
        platform.reset();
        director().view()->setFrameSize({960, 640});
        director().setAnimationInterval(1.0 / 60);
    }

    // Lets the window manager's own first events (exposure, focus, size) come and go.
    void settle() {
        platform::InputQueue ignored;
        for (int i = 0; i < 5; ++i) {
            platform->pollEvents(ignored, delegate);
            SDL_Delay(5);
        }
    }

    Sprite* sprite(const std::string& file, Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        layer->addChild(s);
        return s;
    }

    // The colour of the device pixel (x, y), origin top left, as drawn now.
    SDL_Color pixel(int x, int y) {
        render::drawFrame(director());
        SDL_Rect r{x, y, 1, 1};
        Uint8 rgba[4] = {};
        EXPECT_EQ(SDL_RenderReadPixels(platform->renderer(), &r, SDL_PIXELFORMAT_ABGR8888, rgba, 4), 0)
            << SDL_GetError();
        return {rgba[0], rgba[1], rgba[2], 255};
    }
    SDL_Color at(Vec2 design) {
        const Vec2 px = director().convertToView(design);
        return pixel(int(px.x), int(px.y));
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(platform->window());
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(platform->window());
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(platform->window());
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        return e;
    }

    enginetest::TempDir dir;
    RecordingDelegate delegate;
    std::unique_ptr<platform::SdlWindowPlatform> platform;
    std::unique_ptr<platform::FrameLoop> loop;
    Layer* layer = nullptr;
};

TEST_F(WindowTest, TheViewIsTheWholeWindow) {
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(platform->renderer(), &w, &h), 0);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_FLOAT_EQ(director().view()->frameSize().width, float(kWidth));
    EXPECT_FLOAT_EQ(director().view()->frameSize().height, float(kHeight));
    EXPECT_FLOAT_EQ(director().view()->scaleX(), 4.f / 3.f);
    EXPECT_FLOAT_EQ(director().view()->scaleY(), 1.25f);
}

// Design points to window pixels and back: exact fit, origin bottom left in design space.
TEST_F(WindowTest, ViewPointsMapToWorldPoints) {
    struct Case {
        const char* name;
        Vec2 view, world;
    } cases[] = {
        {"top left", {0, 0}, {0, 640}},         {"bottom left", {0, 800}, {0, 0}},
        {"top right", {1280, 0}, {960, 640}},   {"centre", {640, 400}, {480, 320}},
        {"off centre", {320, 600}, {240, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 world = director().convertToGL(c.view);
        EXPECT_FLOAT_EQ(world.x, c.world.x);
        EXPECT_FLOAT_EQ(world.y, c.world.y);
        const Vec2 back = director().convertToView(c.world);
        EXPECT_FLOAT_EQ(back.x, c.view.x);
        EXPECT_FLOAT_EQ(back.y, c.view.y);
    }
}

// Red 100 x 100 at (200, 300); blue 80 x 40 at (600, 400) turned a quarter; a half-transparent
// white square over a green one at (800, 200), and alone over black at (100, 550).
TEST_F(WindowTest, DrawsAKnownScene) {
    const std::string red = enginetest::writePng(dir, "red.png", 100, 100, {255, 0, 0, 255});
    const std::string blue = enginetest::writePng(dir, "blue.png", 80, 40, {0, 0, 255, 255});
    const std::string green = enginetest::writePng(dir, "green.png", 200, 200, {0, 255, 0, 255});
    const std::string white = enginetest::writePng(dir, "white.png", 100, 100, {255, 255, 255, 255});
    sprite(red, {200, 300});
    sprite(blue, {600, 400})->setRotation(90);
    sprite(green, {800, 200});
    sprite(white, {800, 200})->setOpacity(128);
    sprite(white, {100, 550})->setOpacity(128);

    struct Case {
        const char* name;
        int x, y; // device pixels
        int r, g, b;
    } cases[] = {
        // The red box spans pixels 200..333 across and 362.5..487.5 down: 4/3 and 5/4 times its size.
        {"red centre", 266, 425, 255, 0, 0},
        {"red left edge", 202, 425, 255, 0, 0},
        {"left of red", 197, 425, 0, 0, 0},
        {"red right edge", 331, 425, 255, 0, 0},
        {"right of red", 336, 425, 0, 0, 0},
        {"red top edge", 266, 365, 255, 0, 0},
        {"above red", 266, 359, 0, 0, 0},
        {"red bottom edge", 266, 485, 255, 0, 0},
        {"below red", 266, 491, 0, 0, 0},
        // Turned, the blue one is 40 wide and 80 tall: x 580..620, y 360..440 in design points.
        {"blue centre", 800, 300, 0, 0, 255},
        {"blue turned, high", 800, 262, 0, 0, 255},
        {"blue turned, low", 800, 338, 0, 0, 255},
        {"where unturned blue would be", 840, 300, 0, 0, 0},
        {"half white over green", 1066, 550, 128, 255, 128},
        {"green beside it", 1066 + 100, 550, 0, 255, 0},
        {"half white over black", 133, 112, 128, 128, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isRgb(pixel(c.x, c.y), c.r, c.g, c.b));
    }
    EXPECT_TRUE(isRgb(at({200, 300}), 255, 0, 0));
}

// The left mouse button is the one finger: down, drags and up, in world points.
TEST_F(WindowTest, LeftMouseIsTheFinger) {
    std::vector<std::string> touches;
    auto listener = TouchListener::create();
    auto record = [&](const char* what, Touch& t) {
        const Vec2 p = t.location();
        touches.push_back(std::string(what) + " " + std::to_string(int(std::lround(p.x))) + " " +
                          std::to_string(int(std::lround(p.y))));
    };
    listener->onTouchBegan = [&](Touch& t) { return record("began", t), true; };
    listener->onTouchMoved = [&](Touch& t) { record("moved", t); };
    listener->onTouchEnded = [&](Touch& t) { record("ended", t); };
    listener->onTouchCancelled = [&](Touch& t) { record("cancelled", t); };
    director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), layer);

    push(mouseMotion(100, 100)); // no button held: nothing
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 400, SDL_BUTTON_RIGHT));
    push(mouseButton(SDL_MOUSEBUTTONUP, 640, 400, SDL_BUTTON_RIGHT));
    ASSERT_TRUE(loop->runFrame());
    EXPECT_EQ(touches, std::vector<std::string>{});

    push(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 400));
    ASSERT_TRUE(loop->runFrame());
    push(mouseMotion(320, 600));
    push(mouseMotion(1280, 0));
    ASSERT_TRUE(loop->runFrame());
    push(mouseButton(SDL_MOUSEBUTTONUP, 0, 800));
    push(mouseMotion(10, 10)); // released: nothing
    ASSERT_TRUE(loop->runFrame());
    EXPECT_EQ(touches, (std::vector<std::string>{"began 480 320", "moved 240 160", "moved 960 640", "ended 0 0"}));
}

TEST_F(WindowTest, KeysReachTheGame) {
    std::vector<std::string> keys;
    auto listener = KeyboardListener::create();
    listener->onKeyPressed = [&](KeyCode k) { keys.push_back("pressed " + std::to_string(int(k))); };
    listener->onKeyReleased = [&](KeyCode k) { keys.push_back("released " + std::to_string(int(k))); };
    director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), layer);

    struct Case {
        const char* name;
        SDL_Keycode sym;
        KeyCode code;
    } cases[] = {
        {"escape is the back key", SDLK_ESCAPE, KeyCode::Back},
        {"the system back key", SDLK_AC_BACK, KeyCode::Back},
        {"backspace", SDLK_BACKSPACE, KeyCode::Backspace},
        {"any other key", SDLK_a, KeyCode::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        push(key(SDL_KEYDOWN, c.sym));
        push(key(SDL_KEYDOWN, c.sym, 1)); // held down: no second press
        push(key(SDL_KEYUP, c.sym));
        ASSERT_TRUE(loop->runFrame());
        const std::string code = std::to_string(int(c.code));
        EXPECT_EQ(keys, (std::vector<std::string>{"pressed " + code, "released " + code}));
    }
}

TEST_F(WindowTest, ClosingTheWindowEndsTheGame) {
    struct Case {
        const char* name;
        SDL_Event event;
    } cases[] = {{"quit", {}}, {"window close", {}}};
    cases[0].event.type = SDL_QUIT;
    cases[1].event.type = SDL_WINDOWEVENT;
    cases[1].event.window.event = SDL_WINDOWEVENT_CLOSE;
    cases[1].event.window.windowID = SDL_GetWindowID(platform->window());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().reset();
        ASSERT_TRUE(loop->runFrame());
        push(c.event);
        EXPECT_FALSE(loop->runFrame());
        EXPECT_TRUE(director().hasEnded());
        EXPECT_EQ(director().exitStatus(), 0);
    }
}

TEST_F(WindowTest, MinimisingSendsTheGameToTheBackground) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(platform->window());
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED; // once is enough
    push(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    push(e);
    loop->runFrame();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"background", "foreground"}));
}

// Black and white texels in turn, like a chessboard: filtering shows as greys between them.
std::string writeChecker(const enginetest::TempDir& dir, const std::string& name, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Uint8 v = (x + y) % 2 ? 255 : 0;
            SDL_Rect texel{x, y, 1, 1};
            SDL_FillRect(s, &texel, SDL_MapRGBA(s->format, v, v, v, 255));
        }
    const std::string path = dir.file(name);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

bool isGrey(SDL_Color c) { return c.r > 40 && c.r < 215; }

// One texel to a pixel and upright: exact texels. Scaled or turned: smoothed, not jagged.
TEST_F(WindowTest, ScaledAndTurnedPicturesAreSmoothedStraightOnesStayCrisp) {
    const std::string checker = writeChecker(dir, "checker.png", 8);
    // The window stretches design points by 4/3 across and 5/4 down; these scales undo it.
    Sprite* straight = sprite(checker, {150, 480}); // device pixels 196..204, 196..204
    straight->setScale(0.75f, 0.8f);
    Sprite* scaled = sprite(checker, {480, 320});
    scaled->setScale(12.f);
    Sprite* turned = sprite(checker, {800, 160});
    turned->setScale(9.f, 10.f);
    turned->setRotation(30);

    int crisp = 0;
    for (int y = 196; y < 204; ++y)
        for (int x = 196; x < 204; ++x) crisp += isRgb(pixel(x, y), 255, 255, 255) || isRgb(pixel(x, y), 0, 0, 0);
    EXPECT_EQ(crisp, 64) << "a straight picture at its own size keeps its texels";

    struct Case {
        const char* name;
        int x0, y, x1; // a row of device pixels across several texels
    } cases[] = {{"scaled", 560, 400, 720}, {"turned", 1020, 600, 1110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int greys = 0;
        for (int x = c.x0; x < c.x1; ++x) greys += isGrey(pixel(x, c.y));
        EXPECT_GT(greys, (c.x1 - c.x0) / 8) << "texel edges blend over a few pixels";
    }
}

// Mesa's GL driver holds the textures of its last drawing into a texture after they are
// deleted: a page grown (drawn into a taller one) must not keep its memory once it has gone.
TEST_F(WindowTest, AGrownPageKeepsNoMemoryOnceItHasGone) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer holds freed memory back";
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(platform->renderer(), &info), 0) << SDL_GetError();
    if (!render::sharesPages()) GTEST_SKIP() << info.name << " draws without atlas pages";
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024); // as the game does: freed blocks go back to the system
#endif
    auto residentKb = [] {
        std::ifstream in("/proc/self/statm");
        long size = 0, pages = 0;
        in >> size >> pages;
        return pages * (sysconf(_SC_PAGESIZE) / 1024);
    };
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 510, 510, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
    // A screen's pictures, one page of them: it grows three times on the way to its last row.
    auto screen = [&](int pictures) {
        render::AtlasPage::startScreen();
        std::vector<std::shared_ptr<render::AtlasPage>> held;
        for (int i = 0; i < pictures; ++i) {
            SDL_Rect at{};
            std::string problem;
            held.push_back(render::AtlasPage::place(picture, at, problem));
            ASSERT_NE(held.back(), nullptr) << problem;
        }
        EXPECT_EQ(held.back(), held.front()) << "one page";
        render::drawFrame(director());
        held.clear();
        for (int i = 0; i < 3; ++i) render::drawFrame(director());
    };
    screen(5); // the driver's first drawing into a texture costs it some memory of its own
    const long before = residentKb();
    screen(16);
    // The driver's threads may still be drawing the last frames: what they hold goes once they
    // have finished, which a read-back waits for. What it keeps for good never goes.
    long after = residentKb();
    for (int frame = 0; frame < 30 && after - before >= 4 * 1024; ++frame) {
        render::drawFrame(director());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(platform->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        after = residentKb();
    }
    SDL_FreeSurface(picture);
    // The page alone was 16 MB, the one it grew from 12 MB.
    EXPECT_LT(after - before, 4 * 1024) << before << " kB before, " << after << " kB after";
}

// A panel over a green room, fading out: its white back, a red piece on the back and a
// half-transparent blue piece beside it. Half way, the panel shows as one picture at half its
// opacity: the piece over the back mixes with the room only, not with the back under it.
TEST_F(WindowTest, APanelFadingOutDrawsItsPiecesAtThePanelsOpacity) {
    sprite(enginetest::writePng(dir, "green.png", 400, 300, {0, 255, 0, 255}), {480, 320});
    Node* panel = Node::create();
    panel->setOpacityGroup(true);
    layer->addChild(panel);
    auto piece = [&](const char* name, int w, int h, SDL_Color c, Vec2 at) {
        Sprite* s = Sprite::create(enginetest::writePng(dir, name, w, h, c));
        s->setPosition(at);
        panel->addChild(s);
    };
    piece("back.png", 200, 200, {255, 255, 255, 255}, {420, 320});
    piece("piece.png", 80, 80, {255, 0, 0, 255}, {420, 320});
    piece("glass.png", 60, 60, {0, 0, 255, 128}, {600, 320});
    panel->runAction(FadeOut::create(2));
    for (int i = 0; i < 31; ++i) frame(1.0 / 30);
    const float a = float(panel->opacity()) / 255.f;
    ASSERT_GT(a, 0.3f);
    ASSERT_LT(a, 0.7f);
    auto mix = [a](float room, float own, float cover) {
        return int(std::lround(room * (1 - a * cover) + own * a * cover));
    };
    struct Case {
        const char* name;
        Vec2 at;
        int r, g, b;
    } cases[] = {
        {"piece over the back", {420, 320}, mix(0, 255, 1), mix(255, 0, 1), 0},
        {"back alone", {420, 400}, mix(0, 255, 1), 255, mix(0, 255, 1)},
        {"half-transparent piece", {600, 320}, 0, mix(255, 0, 128.f / 255.f), mix(0, 255, 128.f / 255.f)},
        {"room beside the panel", {660, 420}, 0, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isRgb(at(c.at), c.r, c.g, c.b));
    }
}

TEST_F(WindowTest, FullScreenAndBackGiveTheWindowItsViewBack) {
    SDL_SetWindowSize(platform->window(), 640, 400);
    auto frameIs = [&](int w, int h) {
        // The window system answers in its own time.
        for (int i = 0; i < 200; ++i) {
            loop->runFrame();
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(platform->renderer(), &ow, &oh);
            const Size frame = director().view()->frameSize();
            if (ow == w && oh == h && frame.width == float(w) && frame.height == float(h)) return true;
            SDL_Delay(10);
        }
        return false;
    };
    ASSERT_TRUE(frameIs(640, 400));
    const std::string red = enginetest::writePng(dir, "red.png", 960, 640, {255, 0, 0, 255});
    sprite(red, {480, 320});

    push(key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_TRUE(frameIs(kWidth, kHeight)) << "full screen: the view is the whole screen";
    push(key(SDL_KEYDOWN, SDLK_F11));
    ASSERT_TRUE(frameIs(640, 400)) << "back in the window: the view is the window again";
    EXPECT_FLOAT_EQ(director().view()->scaleX(), 640.f / 960.f);
    // The whole design area shows again, corner to corner, and nothing beyond it.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{638, 1}, std::pair{1, 398}, std::pair{638, 398}})
        EXPECT_TRUE(isRgb(pixel(x, y), 255, 0, 0)) << x << "," << y;
}

// Whether any part of the GL driver is loaded into this process.
bool glLoaded() {
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void*) {
                   const char* name = info->dlpi_name ? info->dlpi_name : "";
                   return int(std::strstr(name, "libGL") || std::strstr(name, "_dri.so"));
               },
               nullptr) != 0;
}

// Asked for SDL's software renderer, the window draws with it alone. SDL would otherwise
// present its frames through a GL renderer, loading the whole GL driver to do it.
class WindowSoftwareTest : public WindowTest {
protected:
    void SetUp() override {
        if (glLoaded()) GTEST_SKIP() << "an earlier test in this process loaded GL";
        setenv("SDL_RENDER_DRIVER", "software", 1);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        unsetenv("SDL_RENDER_DRIVER");
    }
};

TEST_F(WindowSoftwareTest, DrawsWithoutTheGlDriver) {
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(platform->renderer(), &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "software");
    sprite(enginetest::writePng(dir, "red.png", 960, 640, {255, 0, 0, 255}), {480, 320});
    loop->runFrame();
    EXPECT_TRUE(isRgb(pixel(kWidth / 2, kHeight / 2), 255, 0, 0));
    EXPECT_FALSE(glLoaded());
}

} // namespace
