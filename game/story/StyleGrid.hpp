#pragma once

#include "frame/Names.hpp"

#include "engine/Types.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// A grid of styles shown a page at a time ("style0" ... under the grid node, page buttons
// "gridbtn1" ... beside them) and a done button that confirms the last pick. The grid only
// answers for nodes that are visible, so the scene keeps it out of reach until it comes in.
class StyleGrid {
public:
    static constexpr const char* kStyle = "style";
    static constexpr const char* kPageButton = "gridbtn";

    // `perPage` styles a page; page n (from 1) holds styles (n - 1) * perPage onwards.
    void load(engine::Node* grid, engine::Node* doneButton, int styles, int perPage);
    // A grid's names in a name table: the grid and its done button ("" for none), by path, with
    // its styles and page buttons below the grid.
    struct Names {
        Names(const content::SceneFile& file, const std::string& gridPath, const std::string& donePath, int styleCount,
              int stylesPerPage);
        content::NodeName grid;
        std::optional<content::NodeName> done;
        content::NodeSeries styles, pages;
        int perPage;
    };
    // `root` is the root of the names' file.
    void load(engine::Node* root, const Names& names);

    // World point on a visible page button: that page is shown, the others hidden. Returns the
    // page (from 1), or 0 when no page button was hit.
    int touchPage(engine::Vec2 world);
    // World point on a visible style: its index, or -1.
    int touchStyle(engine::Vec2 world) const;
    // After a pick: the done button shows and waits.
    void offerDone();
    // World point on the waiting, visible done button: it hides and stops waiting. True when
    // the choice is confirmed.
    bool touchDone(engine::Vec2 world);

    void showPage(int page);
    bool isDoneWaiting() const { return doneActive_; }
    int styleCount() const { return int(styles_.size()); }
    int pageCount() const { return int(pageButtons_.size()); }
    engine::Node* style(int k) const { return styles_[k]; }
    engine::Node* pageButton(int page) const { return pageButtons_[page - 1]; }
    engine::Node* doneButton() const { return done_; }

    // The picture of style k in a folder of numbered pictures ("heartColor/" -> "heartColor/1.png").
    static std::string picture(const std::string& folder, int k);

private:
    engine::Node* grid_ = nullptr;           // not owned
    engine::Node* done_ = nullptr;           // not owned
    std::vector<engine::Node*> styles_;      // not owned
    std::vector<engine::Node*> pageButtons_; // not owned
    int perPage_ = 1;
    bool doneActive_ = false;
};
