/*
 * Drives a CategoryGrid laid over a hand-built bar of plain sprites and checks its pages, picks,
 * category buttons and slide. The fixture loads five folders of pictures on four slots. The tests
 * then touch the grid at world points worked out from the nodes and read the outcome from return
 * values, visibility and positions. Category buttons answer only once enabled after a load, and a
 * pick needs an open category. The page outlives both a pick and a change of category, so later
 * steps of a test start from the page that earlier ones left.
 */
#include "game/story/StoryTest.hpp"

#include "frame/Music.hpp"
#include "story/CategoryGrid.hpp"

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>

namespace {

// Both places are in the bar's space, as they are compared with the grid node's own position. They
// differ only in x, so the slide is horizontal, with open to the left of closed.
const engine::Vec2 kOpen{885.83f, 336.21f};
const engine::Vec2 kClosed{1041.83f, 336.21f};

// The grid the way the dress-up files lay it out: a bar with five buttons, the grid inside it
// with its two page buttons, the bar moved and scaled so that no space equals the world's.
class CategoryGridTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        layer = stage();
        bar = engine::Node::create();
        bar->setPosition(20, 10);
        bar->setScale(0.9f);
        layer->addChild(bar);
        gridNode = engine::Node::create();
        gridNode->setPosition(kClosed);
        bar->addChild(gridNode);
        box(gridNode, "gridbtn1", {160, 470});
        box(gridNode, "gridbtn2", {160, 30});
        std::vector<engine::Node*> buttons;
        // The buttons stand 90 apart and are 70 wide, so a touch at the centre of one cannot land
        // on its neighbour.
        for (int i = 0; i < 5; ++i)
            buttons.push_back(box(bar, "btn" + std::to_string(i), {100 + 90.f * float(i), 560}));
        CategoryLayout layout;
        // Folders count from 1 and categories from 0: category 3 shows pictures from Applieditem4.
        for (int c = 1; c <= 5; ++c) layout.folders.push_back("Dressup/Applieditem" + std::to_string(c) + "/");
        // Four slots make a page of four, so the 12 pictures of a category fill pages 0 to 2.
        layout.slots = {{94.19f, 394.7f}, {63.75f, 302.98f}, {63.77f, 201.14f}, {94.6f, 102.62f}};
        layout.openAt = kOpen;
        layout.closedAt = kClosed;
        grid.load(gridNode, buttons, layout, &music);
        grid.enableButtons();
    }
    engine::Node* box(engine::Node* parent, const std::string& name, engine::Vec2 at) {
        auto* s = engine::Sprite::create();
        // The sprite is created without a picture, so its size has to be set by hand to give
        // touches an area to hit.
        s->setName(name);
        s->setContentSize({70, 50});
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
    // A bounding box is in the parent's space, so the conversion goes through the parent, which
    // must exist. Under the bar, a centre of (100, 560) becomes (20 + 90, 10 + 504) = (110, 514)
    // in the layer.
    engine::Vec2 world(engine::Node* n) const { return n->parent()->convertToWorldSpace(n->boundingBox().center()); }
    // The items shown, as "category:item".
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (int c = 0; c < grid.categoryCount(); ++c)
            for (int k = 0; k < grid.itemsPerCategory(); ++k)
                if (grid.item(c, k)->isVisible()) out.push_back(std::to_string(c) + ":" + std::to_string(k));
        return out;
    }
    // Lists a page in the same order as shown(), so the two compare directly: category 3, page 2
    // gives 3:8 to 3:11.
    static std::vector<std::string> page(int c, int p) {
        std::vector<std::string> out;
        for (int s = 0; s < 4; ++s) out.push_back(std::to_string(c) + ":" + std::to_string(4 * p + s));
        return out;
    }

    // Declared before the grid, which is given its address, so it is destroyed after the grid.
    Music music;
    engine::Layer* layer = nullptr;
    engine::Node* bar = nullptr;
    engine::Node* gridNode = nullptr;
    CategoryGrid grid;
};

TEST_F(CategoryGridTest, EveryPictureIsBuiltOnceOnItsSlotAndTaggedByItsNumber) {
    ASSERT_EQ(grid.itemsPerCategory(), 12);
    // Five categories of 12 make 60. The z order singles out the pictures, since the two page
    // buttons are children of the same node.
    EXPECT_EQ(std::count_if(gridNode->children().begin(), gridNode->children().end(),
                            [](engine::Node* n) { return n->localZOrder() == 2; }),
              60);
    EXPECT_EQ(grid.item(0, 4)->pictureFile(), "Dressup/Applieditem1/Small/5.png");
    EXPECT_EQ(grid.item(0, 4)->tag(), 4);
    EXPECT_EQ(grid.item(0, 4)->position(), grid.item(0, 0)->position()) << "page 1, slot 0 sits on slot 0";
    EXPECT_EQ(grid.item(4, 11)->pictureFile(), "Dressup/Applieditem5/Small/12.png");
    // Item 11 is 4 * 2 + 3, so it sits on the last slot of page 2.
    EXPECT_EQ(grid.item(4, 11)->position(), (engine::Vec2{94.6f, 102.62f}));
    EXPECT_EQ(grid.picture(0, 4), "Dressup/Applieditem1/5.png");
}

TEST_F(CategoryGridTest, PageButtonsWrapBothWaysAndShowOnlyThatPage) {
    struct Case {
        const char* name;
        int from;
        bool next;
        int to;
    };
    const Case cases[] = {
        {"next from the first", 0, true, 1},
        {"next from the last wraps", 2, true, 0},
        {"previous from the first wraps", 0, false, 2},
        {"previous from the middle", 1, false, 0},
    };
    grid.open(3);
    for (const Case& c : cases) {
        // Each case starts on the page the one before ended on. Pressing next reaches any page
        // because it wraps: the last case goes from 2 through 0 to 1.
        SCOPED_TRACE(c.name);
        while (grid.page() != c.from) grid.touchPages(world(grid.nextPageButton()));
        EXPECT_TRUE(grid.touchPages(world(c.next ? grid.nextPageButton() : grid.previousPageButton())));
        EXPECT_EQ(grid.page(), c.to);
        EXPECT_EQ(shown(), page(3, c.to));
    }
    grid.nextPageButton()->setVisible(false);
    EXPECT_FALSE(grid.touchPages(world(grid.nextPageButton()))) << "a hidden page button";
    EXPECT_FALSE(grid.touchPages(world(grid.item(3, 4 * grid.page())))) << "a picture is no page button";
}

TEST_F(CategoryGridTest, ThePickNumbersItemsAcrossPagesAndClosesTheGrid) {
    // No frame runs before the touches, so the grid has not slid in yet; world() reads where each
    // node stands at that moment.
    grid.open(3);
    grid.touchPages(world(grid.previousPageButton())); // page 2
    EXPECT_EQ(grid.touchPick(world(grid.item(3, 0))), 8) << "slot 0 of page 2 lies where item 0 does";
    EXPECT_FALSE(grid.isPickOpen());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(grid.touchPick(world(grid.item(3, 9))), -1) << "the next pick needs a category first";

    grid.open(3);
    // The pick closed the grid but left its page alone, so opening again returns to page 2.
    EXPECT_EQ(grid.page(), 2);
    EXPECT_EQ(grid.touchPick(world(grid.item(3, 9))), 9) << "slot 1 on page 2 is number 10";
    EXPECT_EQ(grid.picture(3, 9), "Dressup/Applieditem4/10.png");
    grid.open(0);
    EXPECT_EQ(grid.touchPick(world(grid.nextPageButton())), -1) << "beside every picture";
    // A touch that misses leaves the pick open for another try.
    EXPECT_TRUE(grid.isPickOpen());
}

TEST_F(CategoryGridTest, ACategoryOpensOnTheLastPageAndAnotherSwitchesThePictures) {
    grid.open(0);
    grid.touchPages(world(grid.previousPageButton()));
    grid.open(3);
    EXPECT_EQ(grid.category(), 3);
    EXPECT_EQ(shown(), page(3, 2));
    grid.open(7); // no such category
    EXPECT_EQ(grid.category(), 3);
}

TEST_F(CategoryGridTest, CategoryButtonsAnswerOnlyWhenEnabledAndShown) {
    CategoryGrid fresh;
    std::vector<engine::Node*> buttons;
    for (int i = 0; i < 5; ++i) buttons.push_back(grid.button(i));
    // One folder against five buttons: touchCategory still returns 2 below, so its answer is the
    // button's index, not limited by the number of folders.
    CategoryLayout layout{.folders = {"Dressup/Applieditem1/"}, .slots = {{0, 0}}};
    engine::Node* otherGrid = engine::Node::create();
    layer->addChild(otherGrid);
    box(otherGrid, "gridbtn1", {0, 100});
    box(otherGrid, "gridbtn2", {0, -100});
    fresh.load(otherGrid, buttons, layout, nullptr);
    EXPECT_EQ(fresh.touchCategory(world(grid.button(2))), -1) << "dead during the intro";
    fresh.enableButtons();
    EXPECT_EQ(fresh.touchCategory(world(grid.button(2))), 2);

    grid.button(4)->setVisible(false);
    EXPECT_EQ(grid.touchCategory(world(grid.button(4))), -1) << "hidden";
    // The fixture's layout keeps the default for this flag, under which the hidden button above
    // stays dead.
    layout.buttonsMustShow = false;
    fresh.load(otherGrid, buttons, layout, nullptr);
    fresh.enableButtons();
    EXPECT_EQ(fresh.touchCategory(world(grid.button(4))), 4) << "a bar that answers hidden";
    fresh.disableButtons();
    EXPECT_EQ(fresh.touchCategory(world(grid.button(4))), -1) << "dead again once the bar has gone";
    EXPECT_EQ(grid.touchCategory({2, 2}), -1);
}

TEST_F(CategoryGridTest, PutAwayWithItsParentNothingOfItAnswers) {
    grid.open(1);
    // Lets the slide finish first, so that the point taken next still lies on the picture when it
    // is touched later.
    frames(20);
    const engine::Vec2 pictureAt = world(grid.item(1, 0));
    bar->setVisible(false); // the photo hides the bar with everything in it
    EXPECT_EQ(grid.touchCategory(world(grid.button(2))), -1) << "a category button";
    EXPECT_FALSE(grid.touchPages(world(grid.nextPageButton()))) << "a page button";
    EXPECT_EQ(grid.touchPick(pictureAt), -1) << "a picture";
    // The refused touches did not use up the pick, which is why the same point works once the bar
    // is back.
    EXPECT_TRUE(grid.isPickOpen());
    bar->setVisible(true);
    EXPECT_EQ(grid.touchPick(pictureAt), 0) << "back in view";
}

TEST_F(CategoryGridTest, TheGridSlidesInAndOutWithABackInOutEasing) {
    grid.open(1);
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        frame();
        xs.push_back(gridNode->position().x);
    }
    // Open lies at the smaller x, so backing up shows as an x beyond closed and overshooting as an
    // x below open.
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), kClosed.x) << "it backs up before it comes";
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), kOpen.x) << "it overshoots and settles";
    EXPECT_EQ(gridNode->position(), kOpen);

    // The pick itself starts the slide out, without a call to close().
    grid.touchPick(world(grid.item(1, 0)));
    waitSeconds(0.25);
    grid.open(2); // the slide out is cut short; the grid comes back from where it is
    waitSeconds(CategoryGrid::kSlide + 0.1);
    EXPECT_EQ(gridNode->position(), kOpen);
    grid.close();
    waitSeconds(CategoryGrid::kSlide + 0.1);
    EXPECT_EQ(gridNode->position(), kClosed);
}

} // namespace
