#include "frame/GameContent.hpp"
#include "game/ScriptRun.hpp"

#include "engine/ContentCheck.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Each scene's play-through (from the start, through the menus, to its level-up popup) with
// every node and animation the game looked up by name written down (--lookups), held against
// the names the game declares for the content check: a name
// looked up but not declared slips past --check-content, and one declared but never looked up
// is a stale name that checks nothing.
namespace {

struct Declared {
    std::map<std::string, std::set<std::string>> nodes, animations; // by file
};

void requireAll(std::vector<std::string>& files) {
    gamecontent::requireFrame(files);
    gamecontent::requireNavigation(files);
    gamecontent::requireBreakUp(files);
    gamecontent::requireMakeUp(files);
    gamecontent::requireHotel(files);
    gamecontent::requireClassRoom(files);
    gamecontent::requireDressUp(files);
    gamecontent::requirePhoto(files);
    gamecontent::requireSpa(files);
}

Declared declared() {
    engine::content::clearRequirements();
    std::vector<std::string> files;
    requireAll(files);
    Declared d;
    for (const engine::content::Requirement& r : engine::content::requirements()) {
        d.nodes[r.file].insert(r.nodes.begin(), r.nodes.end());
        d.animations[r.file].insert(r.animations.begin(), r.animations.end());
    }
    engine::content::clearRequirements();
    return d;
}

struct Lookup {
    std::string kind, file, name;
    auto operator<=>(const Lookup&) const = default;
};

// A script kept beside the tests of `folder` ("breakup" for tests/game/breakup/scripts/breakup.script),
// or the script `text`; `extra` is played before its line `before`.
struct Play {
    std::string folder, script, before = "", extra = "", text = "";
};

std::set<Lookup> play(const Play& p) {
    enginetest::TempDir dir;
    const auto beside = std::filesystem::path(__FILE__).parent_path().parent_path() / p.folder / "test";
    std::string script =
        p.text.empty() ? gametest::scriptBeside(beside.string().c_str(), p.script, dir.path()) : p.text;
    if (!p.before.empty()) {
        const auto at = script.find(p.before);
        EXPECT_NE(at, std::string::npos) << p.script << " has no line " << p.before;
        if (at != std::string::npos) script.insert(at, p.extra);
    }
    const gametest::ScriptRun run = gametest::runScript(dir, script, {"--lookups", dir.file("lookups.txt")});
    EXPECT_EQ(run.status, 0) << run.output;
    std::set<Lookup> out;
    std::istringstream lines(enginetest::readFile(dir.file("lookups.txt")));
    for (std::string line; std::getline(lines, line);) {
        const auto a = line.find('\t'), b = line.find('\t', a + 1);
        out.insert({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    EXPECT_FALSE(out.empty()) << p.folder << " " << p.script << ": nothing was looked up";
    return out;
}

// The main menu's intro, its privacy panel and leave dialog (the first back key closes the
// panel again), and the dress-up left by home, so the selection's hand points at its board.
constexpr const char* kMenus = R"(wait 12
tapnode privacyBtn
wait 2
tapnode modal/cross
wait 2
key back
wait 1.5
key back
wait 1.5
tapnode text/no
wait 2
downnode playBtn
up 480 100
wait 1.5
downnode board1
up 480 100
wait 3
tapnode @home.png
wait 3
quit
)";

// A node path looked up step by step passes through the declared path's own beginnings.
bool declaresNode(const Declared& d, const Lookup& l) {
    auto it = d.nodes.find(l.file);
    if (it == d.nodes.end()) return false;
    for (const std::string& path : it->second)
        if (path == l.name || path.starts_with(l.name + "/")) return true;
    return false;
}

bool declares(const Declared& d, const Lookup& l) {
    if (l.kind == "node") return declaresNode(d, l);
    auto it = d.animations.find(l.file);
    return it != d.animations.end() && it->second.contains(l.name);
}

const std::vector<Play> kPlays = {
    {"breakup", "breakup.script"},
    {"classroom", "classroom.script"},
    // Card pieces let go before their drop fly home and wait with their own hints.
    {"classroom", "classroom.script", "drag cardmakingBg/btn1 cardmakingBg/shadow1",
     "drag cardmakingBg/btn1 cardmakingBg/btn1 1\nwait 1\n"},
    {"classroom", "classroom.script", "drag cardmakingBg/btn2 cardmakingBg/shadow2",
     "drag cardmakingBg/btn2 cardmakingBg/btn2 1\nwait 1\n"},
    {"dressup", "dressup.script"},
    {"hotel", "hotel.script"},
    {"makeup", "makeup.script"},
    {"spa", "spa.script"},
    // Back at the selection after the classroom.
    {"monkey", "next_on_the_camera.script"},
    {"menus", "", "", "", kMenus},
};

TEST(SceneNames, EveryNameAPlayLooksUpIsDeclaredAndEveryDeclaredNameIsLookedUp) {
    const Declared all = declared();
    std::set<Lookup> seen;
    for (const Play& p : kPlays) {
        std::vector<std::string> undeclared;
        for (const Lookup& l : play(p)) {
            seen.insert(l);
            if (!declares(all, l)) undeclared.push_back(l.kind + " '" + l.name + "' of " + l.file);
        }
        EXPECT_EQ(undeclared, std::vector<std::string>{}) << p.folder << " looks these up undeclared";
    }

    // Every declared name, the menus' and the photo popup's with the scenes': each looked up by
    // some play.
    std::vector<std::string> unused;
    for (const auto& [file, paths] : all.nodes)
        for (const std::string& p : paths)
            if (!seen.contains({"node", file, p})) unused.push_back("node '" + p + "' of " + file);
    for (const auto& [file, names] : all.animations)
        for (const std::string& n : names)
            if (!seen.contains({"animation", file, n})) unused.push_back("animation '" + n + "' of " + file);
    EXPECT_EQ(unused, std::vector<std::string>{}) << "declared, but no play looks them up";
}

} // namespace
