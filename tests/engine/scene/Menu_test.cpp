/*
 * Checks when a menu claims a touch, which picture its item shows meanwhile, and when the item's
 * callback runs. The fixture puts a one-item menu on a stage and a counting listener behind it.
 * Tests feed touches straight to the dispatcher and then read two counters: one for callbacks run,
 * one for touches the menu let through. Most need no frame, because the dispatcher answers at
 * once.
 */
#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"
#include "engine/scene/EngineTest.hpp"

using namespace engine;
using enginetest::EngineTest;

namespace {

class MenuTest : public EngineTest {
protected:
    // The base set-up resets the director, so it must run before the stage is built.
    void SetUp() override {
        EngineTest::SetUp();
        normal = enginetest::writePng(dir, "normal.png", 40, 40, {255, 0, 0, 255});
        pressed = enginetest::writePng(dir, "pressed.png", 40, 40, {0, 0, 255, 255});
        layer = stage();
        item = MenuItemImage::create(normal, pressed, [this](MenuItemImage*) { ++fired; });
        item->setPosition(100, 100); // covers 80..120 on both axes
        menu = Menu::create({item});
        menu->setPosition(0, 0);
        layer->addChild(menu, 2);
        auto below = TouchListener::create();
        below->onTouchBegan = [this](Touch&) {
            ++reachedBelow;
            return true;
        };
        // Priority 1 places this listener behind the menu's, so it hears only touches the menu did
        // not claim.
        director().eventDispatcher().addListenerWithFixedPriority(std::move(below), 1);
    }

public:
    // Design points to view pixels: the frame is the design size, y flipped.
    void down(float x, float y) { director().eventDispatcher().touchBegan({x, 640 - y}); }
    void move(float x, float y) { director().eventDispatcher().touchMoved({x, 640 - y}); }
    void up(float x, float y) { director().eventDispatcher().touchEnded({x, 640 - y}); }

    // These are public because the case table's lambdas reach them through a MenuTest&, which
    // protected access would refuse.
    enginetest::TempDir dir;
    std::string normal, pressed;
    Layer* layer = nullptr;
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    int fired = 0;
    int reachedBelow = 0;
};

TEST_F(MenuTest, ATouchOnAnItemIsClaimedAndFiresOnRelease) {
    down(110, 90);
    EXPECT_EQ(reachedBelow, 0);
    EXPECT_TRUE(item->pressedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    EXPECT_EQ(fired, 0);
    // The release is a point away from the press but still within 80..120, so it counts.
    up(111, 91);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(item->normalImage()->isVisible());
}

TEST_F(MenuTest, ReleasingOffTheItemDoesNotFire) {
    down(100, 100);
    move(300, 300);
    // The pressed picture goes as soon as the finger leaves the item, before the release.
    EXPECT_FALSE(item->pressedImage()->isVisible());
    up(300, 300);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, TouchesPassThroughWhenTheMenuCannotTakeThem) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> set;
    };
    const Case cases[] = {
        {"outside every item", [](MenuTest&) {}},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }},
        {"ancestor hidden", [](MenuTest& t) { t.layer->setVisible(false); }},
        {"item disabled", [](MenuTest& t) { t.item->setEnabled(false); }},
        {"item hidden", [](MenuTest& t) { t.item->setVisible(false); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a menu that works, so one case's setting cannot leak into the
        // next. The callback counter is not cleared, as it must stay 0 throughout.
        menu->setVisible(true);
        menu->setEnabled(true);
        layer->setVisible(true);
        item->setEnabled(true);
        item->setVisible(true);
        reachedBelow = 0;
        c.set(*this);
        // The first case changes no setting, so it needs a point outside 80..120; the others aim
        // at the item's centre.
        const float x = std::string(c.name) == "outside every item" ? 400.f : 100.f;
        down(x, 100);
        up(x, 100);
        EXPECT_EQ(reachedBelow, 1) << c.name;
        EXPECT_EQ(fired, 0) << c.name;
    }
}

TEST_F(MenuTest, ItemsFollowTheirTransform) {
    item->setScale(2); // now 60..140
    // 135 is outside the unscaled item and inside the doubled one, so this fires only if the hit
    // test uses the scale.
    down(135, 135);
    up(135, 135);
    EXPECT_EQ(fired, 1);
    item->setScale(0);
    down(100, 100);
    up(100, 100);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(reachedBelow, 1);
}

TEST_F(MenuTest, TheCallbackMayRemoveTheMenu) {
    item->setCallback([this](MenuItemImage*) {
        ++fired;
        menu->removeFromParent();
    });
    // Runs inside a frame so that the removed menu is freed at its end, after the callback has
    // returned.
    frame([&] {
        down(100, 100);
        up(100, 100);
    });
    EXPECT_EQ(fired, 1);
    down(100, 100);
    // The first touch was claimed by the menu, so this count comes from the second alone.
    EXPECT_EQ(reachedBelow, 1);
}

TEST_F(MenuTest, LeavingAfterAllListenersWentKeepsNewerOnes) {
    director().eventDispatcher().removeAllListeners();
    auto fresh = TouchListener::create();
    fresh->onTouchBegan = [this](Touch&) { return ++reachedBelow > 0; };
    director().eventDispatcher().addListenerWithFixedPriority(std::move(fresh), 1);
    // The menu's own listener is already gone here. Its leaving must not take away the one added
    // since.
    menu->removeFromParent();
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 1u);
    down(100, 100);
    EXPECT_EQ(reachedBelow, 1);
}

TEST_F(MenuTest, ChangingPicturesKeepsOneOfEach) {
    item->setNormalImage(Sprite::create(pressed));
    item->setPressedImage(Sprite::create(normal));
    // A new picture replaces the old child; if it were merely added there would be four.
    EXPECT_EQ(item->children().size(), 2u);
    EXPECT_EQ(item->pictureFile(), pressed);
    EXPECT_EQ(item->contentSize(), Size(40, 40));
}

} // namespace
