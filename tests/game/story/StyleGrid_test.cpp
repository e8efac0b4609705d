/*
 * Builds a small tree of sprites, hands it to a StyleGrid and checks the grid's answers to touches
 * and the visibility it leaves behind. Each fixture test calls build() first, since it creates the
 * nodes and loads the grid with them. Touch points come from world(), which turns a node's place
 * into world coordinates whether or not the node is visible. Styles count from 0 and a miss
 * answers -1; pages count from 1 and a miss answers 0.
 */
#include "game/story/StoryTest.hpp"

#include "story/StyleGrid.hpp"

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

namespace {

constexpr float kCell = 80;

// A grid the way the scene files lay it out: the styles of every page on the same places, the
// page buttons below them, the done button outside the grid; the grid moved and scaled so that
// its own space differs from the world's.
class StyleGridTest : public storytest::StoryTest {
protected:
    // Can run several times in one test: each call makes new nodes and loads the same grid object
    // with them again.
    void build(int styles, int perPage) {
        layer = stage();
        gridNode = engine::Node::create();
        gridNode->setPosition(300, 200);
        gridNode->setScale(0.5f);
        layer->addChild(gridNode);
        for (int k = 0; k < styles; ++k) {
            int page = k / perPage;
            // With 3 per page, style 4 is on page index 1 and gets x = 100, the very place of
            // style 1; it starts hidden because only the first page shows.
            addBox(gridNode, "style" + std::to_string(k), {float(k % perPage) * 100, 0}, page == 0);
        }
        // Rounds up so that a short last page gets its button: 5 styles at 3 per page give (5 + 2)
        // / 3 = 2.
        int pages = (styles + perPage - 1) / perPage;
        for (int n = 1; n <= pages; ++n)
            addBox(gridNode, "gridbtn" + std::to_string(n), {float(n - 1) * 100, -150}, true);
        done = addBox(layer, "donebtn", {700, 100}, false);
        grid.load(gridNode, done, styles, perPage);
    }
    engine::Node* addBox(engine::Node* parent, const std::string& name, engine::Vec2 at, bool visible) {
        auto* s = engine::Sprite::create();
        s->setName(name);
        s->setContentSize({kCell, kCell});
        s->setPosition(at);
        s->setVisible(visible);
        parent->addChild(s);
        return s;
    }
    // The bounding box is in the parent's space, so the parent does the conversion, not the node
    // itself.
    engine::Vec2 world(engine::Node* n) const { return n->parent()->convertToWorldSpace(n->boundingBox().center()); }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (int k = 0; k < grid.styleCount(); ++k) out.push_back(grid.style(k)->isVisible());
        return out;
    }

    engine::Layer* layer = nullptr;
    engine::Node* gridNode = nullptr;
    engine::Node* done = nullptr;
    StyleGrid grid;
};

TEST_F(StyleGridTest, PageButtonsShowTheirPageAndHideTheOthers) {
    struct Case {
        const char* name;
        int styles, perPage, page;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"heart colours, page two", 6, 3, 2, {false, false, false, true, true, true}},
        {"heart colours, back to page one", 6, 3, 1, {true, true, true, false, false, false}},
        {"table cloths, page two", 8, 4, 2, {false, false, false, false, true, true, true, true}},
        {"a short last page", 5, 3, 2, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.styles, c.perPage);
        // build() leaves page one showing, so without this step the touch on its button would have
        // nothing to change.
        if (c.page == 1) grid.showPage(2);
        EXPECT_EQ(grid.touchPage(world(grid.pageButton(c.page))), c.page);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(StyleGridTest, OnlyVisibleNodesAnswer) {
    build(6, 3);
    // Style 3 lies under style 0; page one is showing.
    EXPECT_EQ(grid.touchStyle(world(grid.style(3))), 0);
    EXPECT_EQ(grid.touchStyle(world(grid.style(2))), 2);
    grid.showPage(2);
    EXPECT_EQ(grid.touchStyle(world(grid.style(0))), 3);
    EXPECT_EQ(grid.touchStyle(world(grid.pageButton(1))), -1) << "a page button is no style";

    grid.pageButton(1)->setVisible(false);
    EXPECT_EQ(grid.touchPage(world(grid.pageButton(1))), 0) << "a hidden page button";
    // The touch on the hidden button must also leave page two in place, not just answer 0.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(grid.touchPage({5, 5}), 0) << "far from every button";
}

TEST_F(StyleGridTest, TheDoneButtonConfirmsOnlyAfterAPickAndOnlyOnce) {
    build(6, 3);
    const engine::Vec2 onDone = world(done);
    // Shown directly, without offerDone(), to prove that visibility alone does not let the button
    // confirm.
    done->setVisible(true);
    EXPECT_FALSE(grid.touchDone(onDone)) << "visible, but nothing picked yet";

    done->setVisible(false);
    grid.offerDone();
    EXPECT_TRUE(done->isVisible());
    EXPECT_TRUE(grid.isDoneWaiting());
    EXPECT_FALSE(grid.touchDone(onDone + engine::Vec2{kCell, 0})) << "beside the button";
    grid.offerDone(); // a second pick offers it again
    EXPECT_TRUE(grid.touchDone(onDone));
    EXPECT_FALSE(done->isVisible());
    EXPECT_FALSE(grid.isDoneWaiting());
    EXPECT_FALSE(grid.touchDone(onDone)) << "already confirmed";
}

TEST(StyleGridPicture, NumberedFromOne) {
    EXPECT_EQ(StyleGrid::picture("heartColor/", 0), "heartColor/1.png");
    EXPECT_EQ(StyleGrid::picture("TableCloth/", 7), "TableCloth/8.png");
}

} // namespace
