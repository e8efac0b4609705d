#pragma once

#include "frame/Names.hpp"

#include "engine/Types.hpp"

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class Music;

// Where one scene's category grid takes its pictures from and where it puts them.
struct CategoryLayout {
    std::vector<std::string> folders; // a picture folder a category ("Dressup/Applieditem1/")
    int pages = 3;
    std::vector<engine::Vec2> slots; // the places of a page's pictures, in the grid's space
    engine::Vec2 openAt{};           // the grid in view
    engine::Vec2 closedAt{};         // the grid put away
    int pictureZ = 2;
    bool buttonsMustShow = true; // a hidden category button does not answer
};

// A bar of category buttons and a grid that slides in with one category's pictures, a page of
// slots at a time. Every picture of every page is built into the grid once; a page shows by
// hiding all others. Items are numbered across pages (page * slots + slot, from 0), so item k
// is the small picture "<folder>Small/<k + 1>.png" in the grid and "<folder><k + 1>.png" when
// worn.
class CategoryGrid {
public:
    static constexpr double kSlide = 0.5;

    static constexpr const char* kNext = "gridbtn1";
    static constexpr const char* kPrevious = "gridbtn2";

    // `grid` holds the page buttons "gridbtn1" (next) and "gridbtn2" (previous).
    void load(engine::Node* grid, std::vector<engine::Node*> buttons, CategoryLayout layout, Music* sounds);
    // A bar's names in a name table: the grid by path, with its page buttons, and the category
    // buttons "<prefix>0" ...
    struct Names {
        Names(const content::SceneFile& file, const std::string& gridPath, const std::string& buttonPrefix, int count);
        content::NodeName grid, next, previous;
        content::NodeSeries buttons;
    };
    // `root` is the root of the names' file.
    void load(engine::Node* root, const Names& names, CategoryLayout layout, Music* sounds);

    // The category buttons answer from now on (they are dead while the intro plays).
    void enableButtons();
    // ... and are dead again (the bar has gone for good).
    void disableButtons() { buttonsEnabled_ = false; }
    // A world point on an answering category button: its number, or -1.
    int touchCategory(engine::Vec2 world) const;
    // Category c slides in on the page that was open last, and picks are open.
    void open(int category);
    // Every picture hidden and the grid slides away; picks stay as they are.
    void close();
    // The current page of the current category, and nothing else. Stops the sound effects.
    void showPage();
    // A world point on a visible page button: the page turns, wrapping both ways. True on a hit.
    bool touchPages(engine::Vec2 world);
    // While picks are open, a world point on a shown picture: picks close, the grid slides
    // away, and the item's number comes back. -1 for anything else.
    int touchPick(engine::Vec2 world);

    // The picture item k of category c is worn as.
    std::string picture(int category, int k) const;
    std::string smallPicture(int category, int k) const;

    int category() const { return category_; }
    int page() const { return page_; }
    bool isPickOpen() const { return pickOpen_; }
    bool buttonsEnabled() const { return buttonsEnabled_; }
    int categoryCount() const { return int(layout_.folders.size()); }
    int pageCount() const { return layout_.pages; }
    int slotsPerPage() const { return int(layout_.slots.size()); }
    int itemsPerCategory() const { return pageCount() * slotsPerPage(); }
    engine::Sprite* item(int category, int k) const {
        return items_[std::size_t(category) * std::size_t(itemsPerCategory()) + std::size_t(k)];
    }
    engine::Node* button(int category) const { return buttons_[std::size_t(category)]; }
    engine::Node* nextPageButton() const { return next_; }
    engine::Node* previousPageButton() const { return previous_; }
    engine::Node* gridNode() const { return grid_; }
    // The first picture of the page on show: where a hint to pick one points.
    engine::Sprite* firstShownPicture() const { return item(category_, page_ * slotsPerPage()); }

private:
    void slideTo(engine::Vec2 to);
    void hideAll();

    CategoryLayout layout_;
    engine::Node* grid_ = nullptr;       // not owned
    engine::Node* next_ = nullptr;       // not owned
    engine::Node* previous_ = nullptr;   // not owned
    std::vector<engine::Node*> buttons_; // not owned
    std::vector<engine::Sprite*> items_; // not owned; by category, then item
    Music* sounds_ = nullptr;            // not owned
    int category_ = 0;
    int page_ = 0;
    bool pickOpen_ = false;
    bool buttonsEnabled_ = false;
};
