#pragma once

#include "engine/Node.hpp"

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine::content {

// What the game looked up by name while recording: nodes by their path below the root of the
// file they are in (embedded files are files of their own), animations by their timeline's
// file. A play-through's log, held against the names the game declares, catches a name looked
// up but never declared, and one declared but never looked up.
class LookupLog {
public:
    static LookupLog& instance();

    void start() { on_ = true; }
    // `name` asked for under `parent`.
    void node(const Node* parent, std::string_view name);
    void animation(const std::string& file, std::string_view name);

    // One line a lookup, sorted: "node<TAB>file<TAB>path" or "animation<TAB>file<TAB>name".
    bool write(const std::string& path) const;

private:
    bool on_ = false;
    std::set<std::pair<std::string, std::string>> nodes_, animations_;
};

} // namespace engine::content
