// Small pictures share atlas pages: a screen draws in a few calls, every picture still shows
// only its own pixels (at its edges too, turned and stretched), and a new screen's pages
// leave the old screen's behind.

#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/scene/EngineTest.hpp"
#include "render/AtlasPage.hpp"
#include "render/Render.hpp"

#include <SDL.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using enginetest::isRgb;

class AtlasPageTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = stage();
    }
    Sprite* show(const std::string& name, SDL_Color c, int side, Vec2 at, Node* parent = nullptr) {
        Sprite* s = Sprite::create(enginetest::writePng(dir, name, side, side, c));
        s->setPosition(at);
        (parent ? parent : layer)->addChild(s);
        return s;
    }
    SDL_Color pixel(int x, int y) const { return target.pixel(x, y); }

    enginetest::TempDir dir;
    enginetest::SoftwareTarget target;
    Layer* layer = nullptr;
};

TEST_F(AtlasPageTest, SmallPicturesDrawInOneCallEachInItsOwnColours) {
    struct Case {
        const char* name;
        SDL_Color colour;
        Vec2 at;
    };
    const Case cases[] = {
        {"red", {255, 0, 0, 255}, {100, 100}},
        {"green", {0, 255, 0, 255}, {300, 100}},
        {"blue", {0, 0, 255, 255}, {500, 100}},
        {"white", {255, 255, 255, 255}, {700, 100}},
    };
    for (const Case& c : cases) show(std::string(c.name) + ".png", c.colour, 60, c.at);
    EXPECT_EQ(render::drawFrame(director()), 1);
    for (const Case& c : cases) {
        const Vec2 px = director().convertToView(c.at);
        // The centre and both sides just inside the picture; just outside is the black ground.
        for (int dx : {0, -29, 29}) EXPECT_TRUE(isRgb(pixel(int(px.x) + dx, int(px.y)), c.colour.r, c.colour.g, c.colour.b)) << c.name << " " << dx;
        EXPECT_TRUE(isRgb(pixel(int(px.x) + 31, int(px.y)), 0, 0, 0)) << c.name;
    }
}

TEST_F(AtlasPageTest, TurnedAndStretchedPicturesShowNoNeighbour) {
    // Neighbours on the page in colours that must not bleed into the red one.
    show("green.png", {0, 255, 0, 255}, 40, {100, 500});
    Sprite* red = show("red.png", {255, 0, 0, 255}, 40, {480, 320});
    show("blue.png", {0, 0, 255, 255}, 40, {850, 500});
    red->setRotation(33.f);
    red->setScale(5.f);
    render::drawFrame(director());
    // Around the turned red square: every pixel is red or the black ground, nothing else.
    long foreign = 0, reds = 0;
    for (int y = 180; y < 460; ++y)
        for (int x = 340; x < 620; ++x) {
            const SDL_Color c = pixel(x, y);
            if (c.r > 200 && c.g < 20 && c.b < 20) ++reds;
            else if (c.g > 20 || c.b > 20) ++foreign;
        }
    EXPECT_GT(reds, 30000);
    EXPECT_EQ(foreign, 0);
}

TEST_F(AtlasPageTest, LargePicturesKeepATextureOfTheirOwn) {
    const int side = render::AtlasPage::kLargest;
    Sprite* small = show("small.png", {255, 0, 0, 255}, side, {200, 300});
    Sprite* large = show("large.png", {0, 0, 255, 255}, side + 1, {700, 300});
    EXPECT_EQ(render::drawFrame(director()), 2);
    EXPECT_EQ(small->texture()->handle(), nullptr);
    EXPECT_NE(large->texture()->handle(), nullptr);
    EXPECT_TRUE(isRgb(pixel(200, 340), 255, 0, 0));
    EXPECT_TRUE(isRgb(pixel(700, 340), 0, 0, 255));
}

TEST_F(AtlasPageTest, APageFullOfPicturesGoesOnAnother) {
    // Pictures of the largest side a page takes: more of them than one page holds.
    const int side = render::AtlasPage::kLargest;
    const int count = (render::AtlasPage::kWidth / (side + 2)) * (render::AtlasPage::kHeight / (side + 2)) + 2;
    for (int i = 0; i < count; ++i) show("p" + std::to_string(i) + ".png", {Uint8(i * 7), 200, 100, 255}, side, {480, 320});
    EXPECT_EQ(render::drawFrame(director()), 2);
    // The last one drawn is on top: its own colour shows.
    EXPECT_TRUE(isRgb(pixel(480, 320), Uint8((count - 1) * 7), 200, 100));
}

TEST_F(AtlasPageTest, WhatTheNextScreenSharesMovesToItsPages) {
    Sprite* shared = show("shared.png", {255, 0, 0, 255}, 50, {100, 100});
    show("own.png", {0, 255, 0, 255}, 50, {300, 100});
    render::drawFrame(director());
    const std::uint64_t before = render::decodedBytes();

    director().textureCache().releaseForNewScreen();
    auto* scene = Scene::create("Next");
    auto* next = Layer::create();
    scene->addChild(next);
    Sprite* again = Sprite::create(shared->pictureFile());
    again->setPosition(100, 100);
    next->addChild(again);
    show("new.png", {0, 0, 255, 255}, 50, {500, 100}, next);
    director().replaceScene(scene, 0.5f);
    for (int i = 0; i < 20; ++i) {
        frame();
        render::drawFrame(director());
    }
    ASSERT_FALSE(director().isInTransition());
    // The shared picture was decoded once more, onto the new screen's page, and both show.
    EXPECT_EQ(again->texture().get(), director().textureCache().load(again->pictureFile()).get());
    EXPECT_EQ(render::decodedBytes(), before + 2 * 50 * 50 * 4);
    EXPECT_EQ(render::drawFrame(director()), 1);
    EXPECT_TRUE(isRgb(pixel(100, 540), 255, 0, 0));
    EXPECT_TRUE(isRgb(pixel(500, 540), 0, 0, 255));
    EXPECT_TRUE(isRgb(pixel(300, 540), 0, 0, 0));
}

} // namespace
