#include "engine/Menu.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/scene/EngineTest.hpp"
#include "render/Render.hpp"
#include "render/RenderQueue.hpp"
#include "render/TextureState.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <string>

using namespace engine;
using enginetest::EngineTest;

namespace {

using enginetest::isRgb;

// Draws on a software renderer over a plain surface and reads pixels back.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        makeTarget(960, 640);
        red = enginetest::writePng(dir, "red.png", 100, 100, {255, 0, 0, 255});
        blue = enginetest::writePng(dir, "blue.png", 100, 100, {0, 0, 255, 255});
        white = enginetest::writePng(dir, "white.png", 100, 100, {255, 255, 255, 255});
        layer = stage();
    }
    void TearDown() override {
        dropTarget();
        EngineTest::TearDown();
    }
    void makeTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        render::setRenderer(renderer);
        director().view()->setFrameSize({float(w), float(h)});
    }
    void dropTarget() {
        render::setRenderer(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        director().view()->setFrameSize({960, 640});
    }
    Sprite* sprite(const std::string& file, float x, float y, int z = 0) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, y);
        layer->addChild(s, z);
        return s;
    }
    // The colour at a design point after drawing the frame.
    SDL_Color at(float x, float y) {
        render::drawFrame(director());
        const Vec2 px = director().convertToView({x, y});
        SDL_Rect r{int(px.x), int(px.y), 1, 1};
        Uint32 v = 0;
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, &v, 4);
        SDL_Color c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    enginetest::TempDir dir;
    std::string red, blue, white;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Layer* layer = nullptr;
};

TEST_F(RenderTest, ASpriteCoversItsBoxOnly) {
    sprite(red, 200, 200);
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(152, 248), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(260, 200), 0, 0, 0));
    EXPECT_TRUE(isRgb(at(200, 140), 0, 0, 0));
}

TEST_F(RenderTest, LocalZAndInsertionOrderDecideOverlaps) {
    sprite(red, 200, 200, 1);
    sprite(blue, 220, 200, 0);
    EXPECT_TRUE(isRgb(at(210, 200), 255, 0, 0));
    sprite(white, 230, 200, 1); // same z, added later: on top
    EXPECT_TRUE(isRgb(at(210, 200), 255, 255, 255));
}

TEST_F(RenderTest, GlobalZLiftsANodeOverTheRestOfTheTree) {
    Node* group = Node::create();
    layer->addChild(group, 0);
    Sprite* low = Sprite::create(red);
    low->setPosition(200, 200);
    group->addChild(low);
    sprite(blue, 200, 200, 5);
    EXPECT_TRUE(isRgb(at(200, 200), 0, 0, 255));
    low->setGlobalZOrder(1);
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
}

TEST_F(RenderTest, NegativeLocalZDrawsUnderTheParent) {
    Sprite* parent = sprite(red, 200, 200);
    Sprite* under = Sprite::create(blue);
    under->setPosition(70, 50); // parent space: overlaps the right part
    parent->addChild(under, -1);
    EXPECT_TRUE(isRgb(at(210, 200), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(255, 200), 0, 0, 255));
}

TEST_F(RenderTest, OpacityAndTintMultiplyDownTheTree) {
    Node* group = Node::create();
    layer->addChild(group);
    Sprite* s = Sprite::create(white);
    s->setPosition(200, 200);
    group->addChild(s);
    group->setOpacity(128);
    EXPECT_TRUE(isRgb(at(200, 200), 128, 128, 128));
    s->setOpacity(128);
    EXPECT_TRUE(isRgb(at(200, 200), 64, 64, 64));
    group->setOpacity(255);
    s->setOpacity(255);
    group->setColor({255, 0, 0});
    s->setColor({255, 255, 0});
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
}

// A partly transparent group is one picture: a red piece on its white back mixes with the
// blue under the group only, on the software renderer too (its layer is read back).
TEST_F(RenderTest, AGroupShowsAsOnePictureAtItsOpacity) {
    sprite(blue, 300, 300);
    Node* group = Node::create();
    group->setOpacityGroup(true);
    layer->addChild(group);
    Sprite* back = Sprite::create(white);
    back->setPosition(300, 300);
    group->addChild(back);
    Sprite* piece = Sprite::create(red);
    piece->setPosition(300, 300);
    piece->setScale(0.5f);
    group->addChild(piece);
    Sprite* glass = Sprite::create(enginetest::writePng(dir, "glass.png", 40, 40, {0, 255, 0, 128}));
    glass->setPosition(330, 330);
    group->addChild(glass);
    group->setOpacity(128);
    struct Case {
        const char* name;
        float x, y;
        int r, g, b;
    } cases[] = {
        {"piece on the back", 300, 300, 128, 0, 127},
        {"back alone", 270, 270, 128, 128, 255},
        {"half-transparent piece on the back", 338, 338, 64, 128, 191},
        {"group at full opacity", 300, 300, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.r == 255) group->setOpacity(255);
        EXPECT_TRUE(isRgb(at(c.x, c.y), c.r, c.g, c.b));
    }
}

TEST_F(RenderTest, RotationAndIndependentScale) {
    Sprite* bar = sprite(red, 300, 300);
    bar->setScale(1.f, 0.2f); // 100 x 20
    EXPECT_TRUE(isRgb(at(340, 300), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(300, 340), 0, 0, 0));
    bar->setRotation(90);
    EXPECT_TRUE(isRgb(at(340, 300), 0, 0, 0));
    EXPECT_TRUE(isRgb(at(300, 340), 255, 0, 0));
}

TEST_F(RenderTest, RotationTurnsClockwiseOnScreen) {
    Sprite* s = sprite(red, 300, 300);
    s->setAnchorPoint({0, 0});
    s->setScale(1.f, 0.1f); // a 100 x 10 strip pointing right from its pivot
    s->setRotation(90);     // clockwise: now pointing down
    EXPECT_TRUE(isRgb(at(304, 250), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(304, 350), 0, 0, 0));
}

TEST_F(RenderTest, AdditiveBlendAddsColours) {
    sprite(red, 200, 200);
    Sprite* top = sprite(blue, 200, 200);
    top->setBlendMode(BlendMode::Additive);
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 255));
    top->setBlendMode(BlendMode::Alpha);
    EXPECT_TRUE(isRgb(at(200, 200), 0, 0, 255));
}

TEST_F(RenderTest, ProgressBarShowsItsLeftPart) {
    ProgressBar* bar = ProgressBar::create(red);
    bar->setPosition(200, 200); // 150..250
    layer->addChild(bar);
    bar->setPercent(50);
    EXPECT_TRUE(isRgb(at(170, 200), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(230, 200), 0, 0, 0));
    bar->setPercent(0);
    EXPECT_TRUE(isRgb(at(170, 200), 0, 0, 0));
}

TEST_F(RenderTest, TheFrameStretchesTheDesignAreaPerAxis) {
    dropTarget();
    makeTarget(480, 960);
    sprite(red, 200, 200);
    // 200,200 in design points is 100, 660 in these pixels.
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
    EXPECT_TRUE(isRgb(at(260, 200), 0, 0, 0));
}

TEST_F(RenderTest, PicturesLoadedWithoutARendererStillDraw) {
    dropTarget();
    Sprite* s = sprite(red, 200, 200);
    EXPECT_EQ(s->contentSize(), Size(100, 100));
    EXPECT_EQ(s->texture()->state().handle(), nullptr);
    makeTarget(960, 640);
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
}

TEST_F(RenderTest, ANewRendererGetsItsOwnTextures) {
    sprite(red, 200, 200);
    EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0));
    for (int i = 0; i < 3; ++i) { // a fresh renderer may well reuse the old one's address
        dropTarget();
        makeTarget(960, 640);
        EXPECT_TRUE(isRgb(at(200, 200), 255, 0, 0)) << i;
    }
}

TEST_F(RenderTest, TheFadeVeilsTheFrame) {
    sprite(white, 480, 320);
    Scene* next = Scene::create("Next");
    director().replaceScene(next, 0.5f);
    for (int i = 0; i < 4; ++i) frame(); // 4/15 of the way: veil at 8/15 over the old scene
    const SDL_Color c = at(480, 320);
    EXPECT_NEAR(c.r, 255 * (1 - 8 / 15.f), 3);
    frames(4); // new, empty scene under a falling veil
    EXPECT_TRUE(isRgb(at(480, 320), 0, 0, 0));
}

TEST_F(RenderTest, TheOverlayDrawsOverTheScene) {
    Sprite* top = sprite(red, 200, 200, 100);
    top->setGlobalZOrder(100);
    Sprite* over = Sprite::create(blue);
    over->setPosition(200, 200);
    director().setOverlay(over);
    EXPECT_TRUE(isRgb(at(200, 200), 0, 0, 255));
}

// A frame drawn without the overlay (what a capture reads back) and the overlay drawn over it
// afterwards show what the whole frame drawn at once does, opacity groups on both sides included.
TEST_F(RenderTest, TheOverlayOverAFrameDrawnWithoutItIsTheWholeFrame) {
    sprite(blue, 300, 300);
    auto group = [&](Node* parent, float x, float y) {
        Node* g = Node::create();
        g->setOpacityGroup(true);
        g->setOpacity(150);
        parent->addChild(g);
        Sprite* back = Sprite::create(white);
        back->setPosition(x, y);
        g->addChild(back);
        Sprite* piece = Sprite::create(red);
        piece->setPosition(x + 20, y + 20);
        g->addChild(piece);
    };
    group(layer, 320, 320);
    Node* over = Node::create();
    Sprite* badge = Sprite::create(red);
    badge->setPosition(600, 400);
    over->addChild(badge);
    group(over, 350, 280);
    director().setOverlay(over);
    auto pixels = [&] {
        return std::string(static_cast<const char*>(surface->pixels),
                           std::size_t(surface->pitch) * std::size_t(surface->h));
    };
    const int whole = render::drawFrame(director());
    const std::string once = pixels();
    SDL_FillRect(surface, nullptr, 0);
    const int split = render::drawFrame(director(), false) + render::drawOverlayOver(director());
    EXPECT_EQ(split, whole);
    EXPECT_TRUE(pixels() == once);
    EXPECT_TRUE(isRgb(at(600, 400), 255, 0, 0)); // the overlay did draw
}

// A picture of one opaque colour is filled on the software renderer rather than copied: the
// pixels are those of a copy (the same picture with one pixel that never shows changed, which
// is copied), stretched past the output as the banner's strip is, tinted, or at its size.
TEST_F(RenderTest, APictureOfOneColourDrawsAsItsCopyWould) {
    const SDL_Color paint{30, 160, 90, 255};
    const std::string plain = enginetest::writePng(dir, "plain.png", 100, 64, paint);
    // The same picture with one pixel changed where it stays off the output.
    auto marked = [&](const char* name, int x, int y) {
        SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, 100, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(m, nullptr, SDL_MapRGBA(m->format, paint.r, paint.g, paint.b, paint.a));
        const SDL_Rect mark{x, y, 1, 1};
        SDL_FillRect(m, &mark, SDL_MapRGBA(m->format, 255, 0, 255, 255));
        IMG_SavePNG(m, dir.file(name).c_str());
        SDL_FreeSurface(m);
        return dir.file(name);
    };
    struct Case {
        const char* name;
        float x, y, sx, sy;
        Color3B tint;
        int markX, markY; // in the picture
    } cases[] = {
        {"stretched past the top", 0, 600, 9.8f, 9.f, kWhite, 0, 0},
        {"stretched past the left, tinted", -300.3f, 100.6f, 7.3f, 2.5f, Color3B{200, 90, 255}, 0, 30},
        {"at its size, half off the right", 910.5f, -20.25f, 1.f, 1.f, kWhite, 99, 63},
    };
    sprite(blue, 480, 320)->setScale(9.6f, 6.4f);
    auto pixels = [&] {
        render::drawFrame(director());
        return std::string(static_cast<const char*>(surface->pixels),
                           std::size_t(surface->pitch) * std::size_t(surface->h));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown[2];
        for (int i = 0; i < 2; ++i) {
            Sprite* s = sprite(i == 0 ? plain : marked(c.name, c.markX, c.markY), c.x, c.y, 5);
            s->setAnchorPoint({0, 0});
            s->setScale(c.sx, c.sy);
            s->setColor(c.tint);
            shown[i] = pixels();
            s->removeFromParent();
        }
        EXPECT_TRUE(shown[0] == shown[1]);
        EXPECT_NE(shown[0], pixels()); // it did show
    }
}

TEST_F(RenderTest, QueueTakesArbitraryTriangles) {
    RenderQueue queue;
    queue.begin(Affine{1, 0, 0, -1, 0, 640}, {960, 640});
    const RenderQueue::Vertex tri[3] = {
        {{100, 100}, {0, 255, 0, 255}, {}}, {{200, 100}, {0, 255, 0, 255}, {}}, {{100, 200}, {0, 255, 0, 255}, {}}};
    queue.addTriangles(nullptr, BlendMode::Alpha, tri, 3);
    EXPECT_EQ(queue.vertexCount(), 3u);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    queue.flush(renderer);
    SDL_Rect r{120, 640 - 120, 1, 1};
    Uint32 v = 0;
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, &v, 4);
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    EXPECT_TRUE(isRgb(c, 0, 255, 0));
}

TEST_F(RenderTest, SameTextureDrawsBatchTogether) {
    RenderQueue queue;
    queue.begin(Affine{}, {960, 640});
    auto tex = director().textureCache().load(red);
    for (int i = 0; i < 10; ++i)
        queue.addQuad(tex.get(), BlendMode::Alpha, Affine{}, Rect(0, 0, 10, 10), Rect(0, 0, 1, 1),
                      {255, 255, 255, 255});
    EXPECT_EQ(queue.batchCount(), 1u);
    queue.setGlobalZ(2);
    queue.addQuad(tex.get(), BlendMode::Alpha, Affine{}, Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), {255, 255, 255, 255});
    EXPECT_EQ(queue.batchCount(), 2u);
}

// Under a picture that fills the screen and lets nothing through, nothing is drawn; anything
// that could still show is.
TEST_F(RenderTest, WhatAnOpaqueFullScreenPictureHidesIsNotDrawn) {
    const std::string opaque = enginetest::writePng(dir, "cover.png", 960, 640, {0, 0, 255, 255});
    const std::string nearly = enginetest::writePng(dir, "nearly.png", 960, 640, {0, 0, 255, 254});
    // Red but for a corner: drawn as a picture, not filled as one colour would be.
    const std::string patterned = dir.file("patterned.png");
    {
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(p, nullptr, SDL_MapRGBA(p->format, 255, 0, 0, 255));
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_FillRect(p, &corner, SDL_MapRGBA(p->format, 0, 255, 0, 255));
        IMG_SavePNG(p, patterned.c_str());
        SDL_FreeSurface(p);
    }
    struct Case {
        const char* name;
        const std::string& cover;
        std::uint8_t opacity;
        float scale;
        float lifted; // global z of the sprite under the cover
        int calls;
        bool redShows; // by more than a trace
    };
    const Case cases[] = {
        {"opaque, whole screen", opaque, 255, 1.f, 0.f, 1, false},
        {"opaque, larger than the screen", opaque, 255, 1.5f, 0.f, 1, false},
        {"see-through node", opaque, 200, 1.f, 0.f, 2, true},
        {"see-through pixels", nearly, 255, 1.f, 0.f, 2, false},
        {"short of the screen", opaque, 255, 0.99f, 0.f, 2, false},
        {"the sprite lifted over it", opaque, 255, 1.f, 5.f, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* under = sprite(patterned, 200, 200);
        under->setGlobalZOrder(c.lifted);
        Sprite* cover = sprite(c.cover, 480, 320, 1);
        cover->setOpacity(c.opacity);
        cover->setScale(c.scale);
        render::drawFrame(director()); // decoded, so the cover is known to be opaque
        EXPECT_EQ(render::drawFrame(director()), c.calls);
        const SDL_Color got = at(200, 200);
        EXPECT_EQ(got.r > 40, c.redShows);
        layer->removeAllChildren();
    }
}

// The software renderer copies a quad that lines up with the axes as a rectangle; sprites
// covering the whole screen, mirrored or not, must come out whole and the right way round.
TEST_F(RenderTest, FullScreenSpritesDrawTheirQuartersInPlace) {
    // No alpha channel, as the backdrops have.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 24, SDL_PIXELFORMAT_RGB24);
    const SDL_Color quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    // Picture rows go top down: top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
        SDL_Rect r{(i % 2) * 480, (i / 2) * 320, 480, 320};
        SDL_FillRect(pic, &r, SDL_MapRGBA(pic->format, quarters[i].r, quarters[i].g, quarters[i].b, 255));
    }
    const std::string file = dir.file("quarters.png");
    IMG_SavePNG(pic, file.c_str());
    SDL_FreeSurface(pic);

    struct Case {
        float sx, sy;
        int topLeft; // which quarter shows at the top left of the screen
    } cases[] = {{1, 1, 0}, {-1, 1, 1}, {1, -1, 2}, {-1, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.sx) + ", " + std::to_string(c.sy));
        Sprite* s = sprite(file, 480, 320);
        s->setScale(c.sx, c.sy);
        struct Probe {
            float x, y;
            int flipped; // the quarter index seen there with no mirroring
        } probes[] = {{240, 480, 0}, {720, 480, 1}, {240, 160, 2}, {720, 160, 3}};
        for (const Probe& p : probes) {
            // Mirroring in x swaps quarters 0<->1, 2<->3; in y 0<->2, 1<->3.
            int q = p.flipped ^ c.topLeft;
            SDL_Color got = at(p.x, p.y);
            EXPECT_EQ(got.r, quarters[q].r) << p.x << "," << p.y;
            EXPECT_EQ(got.g, quarters[q].g) << p.x << "," << p.y;
            EXPECT_EQ(got.b, quarters[q].b) << p.x << "," << p.y;
        }
        s->removeFromParent();
    }
}

} // namespace

// A node scaled far beyond the screen (a broken banner height, a runaway action) must not
// make the software renderer ask for a surface of gigabytes: such quads are left out, and
// the frame draws on.
TEST_F(RenderTest, QuadsFarBeyondTheScreenAreLeftOut) {
    struct Case {
        const char* name;
        float scale, rotation;
    } cases[] = {{"upright, huge", 1e7f, 0},
                 {"turned, huge", 1e7f, 30},
                 {"turned, past the pixel range", 5e5f, 30},
                 {"turned, beyond the screen", 400, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* big = sprite(red, 480, 320);
        big->setScale(c.scale);
        big->setRotation(c.rotation);
        sprite(blue, 200, 200, 1);
        EXPECT_TRUE(isRgb(at(200, 200), 0, 0, 255));
        layer->removeAllChildren();
    }
}

// A particle file with every number at the top of what it may say: the emitter is kept
// within what the renderer can draw, and a frame full of its particles draws and shows.
TEST_F(RenderTest, AParticleFileAtItsLimitsStillDraws) {
    std::ofstream(dir.file("max.plist")) << R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>maxParticles</key><integer>10000</integer><key>emissionRate</key><real>10000</real>
        <key>life</key><real>10000000</real><key>speed</key><real>0</real>
        <key>startSize</key><real>10000000</real><key>startSizeVariance</key><real>10000000</real>
        <key>endSize</key><real>10000000</real><key>endSizeVariance</key><real>10000000</real>
        <key>startColor</key><array><real>0</real><real>1</real><real>0</real><real>1</real></array>
        <key>endColor</key><array><real>0</real><real>1</real><real>0</real><real>1</real></array>
        </dict></plist>)";
    auto* fx = ParticleSystem::create(dir.file("max.plist"));
    fx->setPosition(480, 320);
    layer->addChild(fx);
    frame(2.0);
    EXPECT_GT(fx->particleCount(), 0u);
    EXPECT_LE(fx->particleCount(), 1000u);
    EXPECT_TRUE(isRgb(at(480, 320), 0, 255, 0));
}
