/*
 * Runs a sliding grid of pictures, one category and page at a time. load creates all the sprites
 * up front in one flat list; later, changing the page only switches visibility, which is also what
 * touches are tested against. A caller passes the number from touchCategory to open, lets
 * touchPages turn pages, and gets the chosen item from touchPick, which also closes the grid.
 */
#include "story/CategoryGrid.hpp"

#include "frame/Content.hpp"
#include "frame/Music.hpp"
#include "story/Hit.hpp"

#include "engine/Action.hpp"
#include "engine/Sprite.hpp"

namespace {

// One slide at a time: a new one takes over from wherever the grid is.
constexpr int kSlideTag = 0x6772; // "gr"

// Shown on screen: it and every parent. A bar put away with its parent (the photo hides it)
// must not answer unseen.
bool shown(const engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

bool shownAndHit(const engine::Node* node, engine::Vec2 world) { return shown(node) && hitsInParent(node, world); }

} // namespace

void CategoryGrid::load(engine::Node* grid, std::vector<engine::Node*> buttons, CategoryLayout layout, Music* sounds) {
    layout_ = std::move(layout);
    // Page turns take a remainder by the page count, so it must not be 0.
    if (layout_.pages < 1) layout_.pages = 1;
    grid_ = grid;
    buttons_ = std::move(buttons);
    sounds_ = sounds;
    next_ = content::child(grid, kNext);
    previous_ = content::child(grid, kPrevious);
    items_.clear();
    for (int c = 0; c < categoryCount(); ++c) {
        // item() relies on this push order. With 3 pages of 6 slots a category has 18 items, so
        // item 4 of category 2 is at 2 * 18 + 4 = 40.
        for (int k = 0; k < itemsPerCategory(); ++k) {
            engine::Sprite* item = engine::Sprite::create(smallPicture(c, k));
            // The slots repeat on every page: with 6 slots, item 8 is on page 1 in slot 2.
            item->setPosition(layout_.slots[std::size_t(k % slotsPerPage())]);
            item->setTag(k);
            grid->addChild(item, layout_.pictureZ);
            items_.push_back(item);
        }
    }
    category_ = page_ = 0;
    pickOpen_ = buttonsEnabled_ = false;
}

void CategoryGrid::enableButtons() { buttonsEnabled_ = true; }

int CategoryGrid::touchCategory(engine::Vec2 world) const {
    if (!buttonsEnabled_) return -1;
    // Where buttons overlap, the lowest number wins.
    for (int i = 0; i < int(buttons_.size()); ++i) {
        engine::Node* b = buttons_[std::size_t(i)];
        if (layout_.buttonsMustShow && !shown(b)) continue;
        if (hitsInParent(b, world)) return i;
    }
    return -1;
}

void CategoryGrid::open(int category) {
    // Lets a caller pass on the -1 of a missed touchCategory without checking it.
    if (category < 0 || category >= categoryCount()) return;
    category_ = category;
    slideTo(layout_.openAt);
    showPage();
    pickOpen_ = true;
}

void CategoryGrid::close() {
    hideAll();
    slideTo(layout_.closedAt);
}

void CategoryGrid::showPage() {
    hideAll();
    for (int s = 0; s < slotsPerPage(); ++s) {
        if (sounds_) sounds_->stopAllEffect();
        item(category_, page_ * slotsPerPage() + s)->setVisible(true);
    }
}

bool CategoryGrid::touchPages(engine::Vec2 world) {
    if (shownAndHit(next_, world)) {
        page_ = (page_ + 1) % pageCount();
    } else if (shownAndHit(previous_, world)) {
        // The page count is added first so the value never goes below 0: from page 0 of 3, (0 + 3
        // - 1) % 3 = 2.
        page_ = (page_ + pageCount() - 1) % pageCount();
    } else {
        return false;
    }
    showPage();
    return true;
}

int CategoryGrid::touchPick(engine::Vec2 world) {
    if (!pickOpen_) return -1;
    // Goes through all pages, but hidden pictures fail the test, so only the page on show can
    // answer. k is already the number across pages.
    for (int k = 0; k < itemsPerCategory(); ++k) {
        if (!shownAndHit(item(category_, k), world)) continue;
        pickOpen_ = false;
        close();
        return k;
    }
    return -1;
}

std::string CategoryGrid::picture(int category, int k) const {
    // Items count from 0 and files from 1, so item 0 is "1.png".
    return layout_.folders[std::size_t(category)] + std::to_string(k + 1) + ".png";
}

std::string CategoryGrid::smallPicture(int category, int k) const {
    return layout_.folders[std::size_t(category)] + "Small/" + std::to_string(k + 1) + ".png";
}

void CategoryGrid::slideTo(engine::Vec2 to) {
    // Stopping by tag leaves other actions on the grid running.
    grid_->stopActionByTag(kSlideTag);
    engine::Action* slide = grid_->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kSlide, to)));
    slide->setTag(kSlideTag);
}

void CategoryGrid::hideAll() {
    for (engine::Sprite* item : items_) item->setVisible(false);
}

CategoryGrid::Names::Names(const content::SceneFile& file, const std::string& gridPath, const std::string& buttonPrefix,
                           int count)
    : grid(file, gridPath), next(file, gridPath + "/" + kNext), previous(file, gridPath + "/" + kPrevious),
      buttons(file, buttonPrefix, count) {}

void CategoryGrid::load(engine::Node* root, const Names& names, CategoryLayout layout, Music* sounds) {
    engine::Node* grid = content::child(root, names.grid);
    std::vector<engine::Node*> buttons;
    buttons.reserve(std::size_t(names.buttons.count()));
    // Button i stands for category i, so the buttons and layout.folders must be in the same order.
    for (int i = 0; i < names.buttons.count(); ++i) buttons.push_back(content::child(root, names.buttons, i));
    load(grid, std::move(buttons), std::move(layout), sounds);
}
