/*
 * Looks up a grid's style and page-button nodes once, then answers touches against them by index.
 * After load, the scene passes world points to touchPage and touchStyle; a pick is followed by
 * offerDone, and touchDone then accepts one confirming touch. Loading leaves the visibility of the
 * nodes as it was; showPage sets it for the styles.
 */
#include "story/StyleGrid.hpp"

#include "frame/Content.hpp"

#include "engine/Node.hpp"

namespace {

// The bounding box is in the parent's coordinates, so the point is converted to them first;
// without a parent it is used as it is.
bool hits(const engine::Node* node, engine::Vec2 world) {
    if (!node->isVisible()) return false;
    const engine::Node* parent = node->parent();
    engine::Vec2 p = parent ? parent->convertToNodeSpace(world) : world;
    return node->boundingBox().containsPoint(p);
}

} // namespace

void StyleGrid::load(engine::Node* grid, engine::Node* doneButton, int styles, int perPage) {
    grid_ = grid;
    done_ = doneButton;
    perPage_ = perPage > 0 ? perPage : 1;
    styles_.clear();
    for (int k = 0; k < styles; ++k) styles_.push_back(content::child(grid, (kStyle + std::to_string(k)).c_str()));
    pageButtons_.clear();
    // Rounds up so that a part-filled last page gets a button: 10 styles at 4 a page give 13 / 4 =
    // 3.
    int pages = (styles + perPage_ - 1) / perPage_;
    for (int n = 1; n <= pages; ++n)
        pageButtons_.push_back(content::child(grid, (kPageButton + std::to_string(n)).c_str()));
    doneActive_ = false;
}

StyleGrid::Names::Names(const content::SceneFile& file, const std::string& gridPath, const std::string& donePath,
                        int styleCount, int stylesPerPage)
    : grid(file, gridPath), styles(file, gridPath + "/" + kStyle, styleCount),
      pages(file, gridPath + "/" + kPageButton, (styleCount + stylesPerPage - 1) / stylesPerPage, "", 1),
      perPage(stylesPerPage) {
    if (!donePath.empty()) done.emplace(file, donePath);
}

void StyleGrid::load(engine::Node* root, const Names& names) {
    engine::Node* grid = content::child(root, names.grid);
    load(grid, names.done ? content::child(root, *names.done) : nullptr, names.styles.count(), names.perPage);
}

int StyleGrid::touchPage(engine::Vec2 world) {
    for (int n = 1; n <= pageCount(); ++n) {
        if (!hits(pageButtons_[n - 1], world)) continue;
        showPage(n);
        return n;
    }
    return 0;
}

void StyleGrid::showPage(int page) {
    // At 4 a page, page 2 shows styles 4 to 7; a page out of range hides them all.
    for (int k = 0; k < styleCount(); ++k) styles_[k]->setVisible(k / perPage_ == page - 1);
}

int StyleGrid::touchStyle(engine::Vec2 world) const {
    for (int k = 0; k < styleCount(); ++k) {
        if (hits(styles_[k], world)) return k;
    }
    return -1;
}

void StyleGrid::offerDone() {
    done_->setVisible(true);
    doneActive_ = true;
}

bool StyleGrid::touchDone(engine::Vec2 world) {
    // The flag comes first, so the done node is not touched until offerDone has run.
    if (!doneActive_ || !hits(done_, world)) return false;
    done_->setVisible(false);
    doneActive_ = false;
    return true;
}

std::string StyleGrid::picture(const std::string& folder, int k) { return folder + std::to_string(k + 1) + ".png"; }
