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

// Each scene's play-through with every node and animation the game looked up by name written
// down (--lookups), held against the names the game declares for the content check: a name
// looked up but not declared slips past --check-content, and one declared but never looked up
// is a stale name that checks nothing.
namespace {

struct Declared {
    std::map<std::string, std::set<std::string>> nodes, animations; // by file
};

Declared declared(void (*require)(std::vector<std::string>&)) {
    engine::content::clearRequirements();
    std::vector<std::string> files;
    require(files);
    Declared d;
    for (const engine::content::Requirement& r : engine::content::requirements()) {
        d.nodes[r.file].insert(r.nodes.begin(), r.nodes.end());
        d.animations[r.file].insert(r.animations.begin(), r.animations.end());
    }
    engine::content::clearRequirements();
    return d;
}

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

struct Lookup {
    std::string kind, file, name;
    auto operator<=>(const Lookup&) const = default;
};

// A scene's own script; `before` and `extra`: extra lines played before the line `before`.
std::set<Lookup> play(const std::string& scene, const std::string& before = "", const std::string& extra = "") {
    enginetest::TempDir dir;
    const auto beside = std::filesystem::path(__FILE__).parent_path().parent_path() / scene / "test";
    std::string script = gametest::scriptBeside(beside.string().c_str(), scene + ".script", dir.path());
    if (!before.empty()) {
        const auto at = script.find(before);
        EXPECT_NE(at, std::string::npos) << scene << ".script has no line " << before;
        if (at != std::string::npos) script.insert(at, extra);
    }
    const gametest::ScriptRun run = gametest::runScript(dir, script, {"--lookups", dir.file("lookups.txt")});
    EXPECT_EQ(run.status, 0) << run.output;
    std::set<Lookup> out;
    std::istringstream lines(enginetest::readFile(dir.file("lookups.txt")));
    for (std::string line; std::getline(lines, line);) {
        const auto a = line.find('\t'), b = line.find('\t', a + 1);
        out.insert({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    EXPECT_FALSE(out.empty()) << scene << ": nothing was looked up";
    return out;
}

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

struct Play {
    std::string scene, before = "", extra = "";
};
const std::vector<Play> kPlays = {
    {"breakup"},
    {"classroom"},
    // Card pieces let go before their drop fly home and wait with their own hints.
    {"classroom", "drag cardmakingBg/btn1 cardmakingBg/shadow1",
     "drag cardmakingBg/btn1 cardmakingBg/btn1 1\nwait 1\n"},
    {"classroom", "drag cardmakingBg/btn2 cardmakingBg/shadow2",
     "drag cardmakingBg/btn2 cardmakingBg/btn2 1\nwait 1\n"},
    {"dressup"},
    {"hotel"},
    {"makeup"},
    {"spa"},
};

TEST(SceneNames, EveryNameAScenePlayLooksUpIsDeclaredAndEveryDeclaredSceneNameIsLookedUp) {
    const Declared all = declared(requireAll);
    std::set<Lookup> seen;
    for (const auto& [scene, before, extra] : kPlays) {
        std::vector<std::string> undeclared;
        for (const Lookup& l : play(scene, before, extra)) {
            seen.insert(l);
            if (!declares(all, l)) undeclared.push_back(l.kind + " '" + l.name + "' of " + l.file);
        }
        EXPECT_EQ(undeclared, std::vector<std::string>{}) << scene << " looks these up undeclared";
    }

    // The story scenes' own names (the photo popup's with them): each looked up by some play.
    std::vector<std::string> unused;
    for (auto require : {gamecontent::requireBreakUp, gamecontent::requireMakeUp, gamecontent::requireHotel,
                         gamecontent::requireClassRoom, gamecontent::requireDressUp, gamecontent::requirePhoto,
                         gamecontent::requireSpa}) {
        const Declared d = declared(require);
        for (const auto& [file, paths] : d.nodes)
            for (const std::string& p : paths)
                if (!seen.contains({"node", file, p})) unused.push_back("node '" + p + "' of " + file);
        for (const auto& [file, names] : d.animations)
            for (const std::string& n : names)
                if (!seen.contains({"animation", file, n})) unused.push_back("animation '" + n + "' of " + file);
    }
    EXPECT_EQ(unused, std::vector<std::string>{}) << "declared, but no play looks them up";
}

} // namespace
