// Small pictures share atlas pages: a screen draws in a few calls, every picture still shows
// only its own pixels (at its edges too, turned and stretched), pictures of mixed shapes
// pack closely, and a new screen's pages leave the old screen's behind.

#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/scene/EngineTest.hpp"
#include "render/AtlasPage.hpp"
#include "render/Render.hpp"
#include "render/TextureState.hpp"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using enginetest::isRgb;

class AtlasPageTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The software target would draw every picture from its own texture.
        render::setRenderer(render::renderer(), render::AtlasPages::Always);
        layer = stage();
    }
    Sprite* show(const std::string& name, SDL_Color c, int side, Vec2 at, Node* parent = nullptr) {
        Sprite* s = Sprite::create(enginetest::writePng(dir, name, side, side, c));
        s->setPosition(at);
        (parent ? parent : layer)->addChild(s);
        return s;
    }
    SDL_Color pixel(int x, int y) const { return target.pixel(x, y); }
    // As a screen's set-up does: the next screen is built while the old one still shows,
    // and shows `shared`'s picture where it stands.
    Layer* nextScreen(Scene*& scene, Sprite*& again, const Sprite* shared) {
        director().textureCache().releaseForNewScreen();
        scene = Scene::create("Next");
        auto* next = Layer::create();
        scene->addChild(next);
        again = Sprite::create(shared->pictureFile());
        again->setPosition(shared->position());
        next->addChild(again);
        return next;
    }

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
        for (int dx : {0, -29, 29})
            EXPECT_TRUE(isRgb(pixel(int(px.x) + dx, int(px.y)), c.colour.r, c.colour.g, c.colour.b))
                << c.name << " " << dx;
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
    const int side = render::AtlasPage::kLargestSquare;
    Sprite* small = show("small.png", {255, 0, 0, 255}, side, {200, 300});
    Sprite* large = show("large.png", {0, 0, 255, 255}, side + 1, {700, 300});
    EXPECT_EQ(render::drawFrame(director()), 2);
    EXPECT_EQ(small->texture()->state().handle(), nullptr);
    EXPECT_NE(large->texture()->state().handle(), nullptr);
    EXPECT_TRUE(isRgb(pixel(200, 340), 255, 0, 0));
    EXPECT_TRUE(isRgb(pixel(700, 340), 0, 0, 255));
}

TEST_F(AtlasPageTest, APageGrowsForPicturesThatComeLaterAndKeepsWhatItHeld) {
    // Pictures of the largest square a page takes: a row of them fills a new page of
    // unforeseen pictures, later ones make it grow, and more than its tallest holds go on another.
    const int side = render::AtlasPage::kLargestSquare;
    const int perRow = render::AtlasPage::kWidth / (side + 2);
    const int rows = render::AtlasPage::kTallest / (side + 2);
    std::vector<Sprite*> shown;
    auto more = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int n = int(shown.size());
            shown.push_back(show("p" + std::to_string(n) + ".png", {Uint8(n * 7), 200, 100, 255}, side, {480, 320}));
        }
    };
    more(perRow);
    EXPECT_EQ(render::drawFrame(director()), 1);
    more(perRow * (rows - 1));
    // The frame that grows the page drew its first pictures from the smaller texture.
    render::drawFrame(director());
    EXPECT_EQ(render::drawFrame(director()), 1);
    // The first picture, moved to the grown page with the rest, shows its own colour alone.
    for (std::size_t i = 1; i < shown.size(); ++i) shown[i]->setVisible(false);
    render::drawFrame(director());
    EXPECT_TRUE(isRgb(pixel(480, 320), 0, 200, 100));
    for (Sprite* s : shown) s->setVisible(true);
    more(2);
    render::drawFrame(director());
    EXPECT_EQ(render::drawFrame(director()), 2);
    // The last one drawn is on top: its own colour shows.
    EXPECT_TRUE(isRgb(pixel(480, 320), Uint8((shown.size() - 1) * 7), 200, 100));
}

TEST_F(AtlasPageTest, ATallPanelLeavesNoEmptyRowBesideIt) {
    // A side panel and squares beside and under it. Row by row the squares would start below
    // the panel's height: 1,248 rows; beside it, four rows of squares take 808.
    Sprite* panel = Sprite::create(enginetest::writePng(dir, "panel.png", 100, 640, {255, 0, 0, 255}));
    panel->setPosition(60, 320);
    layer->addChild(panel);
    for (int i = 0; i < 30; ++i) show("s" + std::to_string(i) + ".png", {0, Uint8(100 + i), 0, 255}, 200, {600, 320});
    render::drawFrame(director());
    EXPECT_EQ(render::drawFrame(director()), 1);
    const engine::render::TextureArea area = panel->texture()->state().drawArea();
    EXPECT_LT(640.f / (area.v1 - area.v0), 1200.f) << "rows of the page";
    EXPECT_TRUE(isRgb(pixel(60, 320), 255, 0, 0));
    EXPECT_TRUE(isRgb(pixel(600, 320), 0, 129, 0));
}

TEST_F(AtlasPageTest, WhatTheNextScreenSharesMovesToItsPages) {
    Sprite* shared = show("shared.png", {255, 0, 0, 255}, 50, {100, 100});
    show("own.png", {0, 255, 0, 255}, 50, {300, 100});
    render::drawFrame(director());
    const std::uint64_t before = render::decodedBytes();

    Scene* scene = nullptr;
    Sprite* again = nullptr;
    Layer* next = nextScreen(scene, again, shared);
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

TEST_F(AtlasPageTest, PicturesTheNextScreenSharesMoveOnceTheOldScreenNoLongerShows) {
    Sprite* shared = show("shared.png", {255, 0, 0, 255}, 50, {100, 100});
    render::drawFrame(director());
    auto& cache = director().textureCache();
    Scene* scene = nullptr;
    Sprite* again = nullptr;
    Layer* next = nextScreen(scene, again, shared);
    Sprite* fresh = show("new.png", {0, 0, 255, 255}, 50, {500, 100}, next);
    const Texture* texture = again->texture().get();
    ASSERT_TRUE(texture->state().isOnOldPage());
    // While the old screen still draws it, it is drawn from where it is, and placed on the
    // new screen's page beside the new picture (the worker's pace is its own).
    for (int i = 0; i < 2000 && !(texture->state().hasPlaceAhead() && fresh->texture()->state().isDecoded()); ++i) {
        cache.decodeAhead(1000.0, {scene}, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(texture->state().isOnOldPage());
    ASSERT_TRUE(texture->state().hasPlaceAhead());
    const std::uint64_t decoded = render::decodedBytes();
    // Then it is drawn from there, decoded no more.
    cache.decodeAhead(1000.0, {scene}, false);
    EXPECT_FALSE(texture->state().isOnOldPage());
    EXPECT_EQ(texture->state().drawArea().handle, fresh->texture()->state().drawArea().handle);
    EXPECT_EQ(render::decodedBytes(), decoded);
    director().replaceScene(scene, 0.f);
    frame();
    EXPECT_EQ(render::drawFrame(director()), 1);
    EXPECT_TRUE(isRgb(pixel(100, 540), 255, 0, 0));
}

TEST_F(AtlasPageTest, APictureTheCacheForgotStillLeavesTheOldScreensPage) {
    // Kept on show across screens, as the host's buttons are.
    auto* overlay = Layer::create();
    director().setOverlay(overlay);
    Sprite* kept = show("kept.png", {255, 0, 0, 255}, 50, {100, 100}, overlay);
    render::drawFrame(director());
    auto& cache = director().textureCache();
    // As a capture does, so the next load of its file reads it again.
    cache.removeAllTextures();
    cache.releaseForNewScreen();
    auto* scene = Scene::create("Next");
    scene->addChild(Layer::create());
    director().replaceScene(scene, 0.5f);
    for (int i = 0; i < 20; ++i) {
        frame();
        render::drawFrame(director());
    }
    ASSERT_FALSE(director().isInTransition());
    EXPECT_FALSE(kept->texture()->state().isOnOldPage());
    EXPECT_TRUE(isRgb(pixel(100, 540), 255, 0, 0));
}

} // namespace
