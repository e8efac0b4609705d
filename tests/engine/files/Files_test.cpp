/*
 * Checks how asset names become paths and where an application's folders lie by default. A name is
 * tried below the resource root, then in each search path in the order added, from the disk or
 * from kept listings; names that climb out or hold a NUL are refused with a traced error. The
 * defaults come from environment variables and the application description, and explicitly set
 * folders win over them. The tests use real scratch folders, and TraceCapture counts the errors
 * reported.
 */
#include "engine/Files.hpp"

#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using engine::AppDescription;
using engine::Files;

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may stop being valid once setenv
        // or unsetenv changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        // The optional tells a variable that was unset from one that was set but empty, so each is
        // restored as it was.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        // Each file holds its own name as content. both.png lies in two folders to show which
        // search path wins.
        for (const char* name : {"top.png", "misc/top.png", "misc/both.png", "scenes/both.png", "sounds/welcome.mp3",
                                 "particles/burst.plist", "scenes/Small/1.png", "odd..name.png", "..hidden.png"})
            root_.write(name, name);
        files_.setResourceRoot(root_.path() + "/");
        // No file is written below Armatures or promotion, so lookups must also get past search
        // paths that don't exist.
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "promotion"}) files_.addSearchPath(path);
    }

    ScratchDir root_;
    ScratchDir elsewhere_;
    Files files_;
};

TEST_F(FilesTest, NamesResolveThroughTheRootThenEachSearchPathInOrder) {
    const std::string outside = elsewhere_.write("abs.png", "abs");
    struct Case {
        const char* name;
        std::string lookup;
        std::string expected;
    };
    const Case cases[] = {
        {"at the root before any search path", "top.png", root_ / "top.png"},
        {"the earlier search path wins", "both.png", root_ / "misc/both.png"},
        {"a later search path", "welcome.mp3", root_ / "sounds/welcome.mp3"},
        {"a folder below the root", "particles/burst.plist", root_ / "particles/burst.plist"},
        {"a folder below a search path", "Small/1.png", root_ / "scenes/Small/1.png"},
        {"dots inside a name are no segment", "odd..name.png", root_ / "odd..name.png"},
        {"a leading double dot is no segment", "..hidden.png", root_ / "..hidden.png"},
        {"an absolute path as is", outside, outside},
        {"a missing absolute path", elsewhere_ / "none.png", ""},
        {"missing everywhere", "none.png", ""},
        {"the empty name", "", ""},
    };
    TraceCapture trace(elsewhere_ / "trace.jsonl");
    // Found the same way when the folders' listings are kept (and asked a second time from them).
    for (bool listings : {false, true, true}) {
        // The third round calls this while listings are already kept, which must not change an
        // answer.
        if (listings) files_.keepListings(true);
        for (const Case& c : cases) {
            EXPECT_EQ(files_.fullPath(c.lookup), c.expected) << c.name << (listings ? " (listings)" : "");
            EXPECT_EQ(files_.exists(c.lookup), !c.expected.empty()) << c.name << (listings ? " (listings)" : "");
        }
    }
    // A name that is merely missing gives an empty path and no error, unlike a refused one.
    EXPECT_TRUE(trace.errors().empty());
}

TEST_F(FilesTest, KeptListingsSeeNewFilesOnceForgotten) {
    files_.keepListings(true);
    // These two misses fill the listings, so the files written next stay unknown until
    // forgetListings.
    EXPECT_EQ(files_.fullPath("Later/new.png"), "");
    EXPECT_EQ(files_.fullPath("late.png"), "");
    // A package arrives: files in a folder that was listed and in one that was not there.
    root_.write("scenes/late.png", "x");
    root_.write("scenes/Later/new.png", "x");
    EXPECT_EQ(files_.fullPath("late.png"), "") << "answered from the listing";
    files_.forgetListings();
    EXPECT_EQ(files_.fullPath("late.png"), root_ / "scenes/late.png");
    EXPECT_EQ(files_.fullPath("Later/new.png"), root_ / "scenes/Later/new.png");
    // Names a listing can't answer for are still asked for.
    root_.write("misc/fresh.png", "x");
    // The "./" is allowed and stays in the result: paths are joined, not tidied.
    EXPECT_EQ(files_.fullPath("./fresh.png"), root_ / "misc/./fresh.png");
    // Without listings every lookup asks.
    files_.keepListings(false);
    EXPECT_EQ(files_.fullPath("fresh.png"), root_ / "misc/fresh.png");
}

TEST_F(FilesTest, AnAbsoluteSearchPathIsNotJoinedToTheRoot) {
    const std::string extra = elsewhere_.write("extra/only-here.png", "x");
    files_.addSearchPath(elsewhere_ / "extra");
    EXPECT_EQ(files_.fullPath("only-here.png"), extra);
    // Drops the folder just added along with the ones from the fixture. The root is not a search
    // path and is still asked.
    files_.clearSearchPaths();
    EXPECT_EQ(files_.fullPath("only-here.png"), "");
    EXPECT_EQ(files_.fullPath("top.png"), root_ / "top.png");
}

TEST_F(FilesTest, NamesThatClimbOutOrHoldANulAreRefused) {
    // Each of these would reach an existing file if it were looked up.
    root_.write("misc/inner/x.png", "x");
    // The first name leaves the root and comes back through the root's own folder name. A
    // backslash counts as a separator too, and an absolute path is checked like the others. The
    // last name needs its explicit length of 12 (7 + the NUL + 4); without it the string would end
    // at the NUL and name an existing file.
    const std::string refused[] = {
        "../" + std::filesystem::path(root_.path()).filename().string() + "/top.png",
        "misc/../top.png",
        "inner/../../top.png",
        "misc/inner/..",
        "..",
        "misc\\..\\top.png",
        root_ / "misc/../top.png",
        std::string("top.png\0.txt", 12),
    };
    for (const std::string& name : refused) {
        // Opened anew for each name and counted before readFile, so exactly one error must come
        // from the fullPath call.
        TraceCapture trace(elsewhere_ / "trace.jsonl");
        EXPECT_EQ(files_.fullPath(name), "") << name;
        EXPECT_EQ(trace.errors().size(), 1u) << name;
        EXPECT_FALSE(files_.readFile(name)) << name;
    }
}

TEST_F(FilesTest, ReadFileGivesTheWholeFile) {
    std::string bytes = "PNG\0\x01\x02 and more";
    bytes += std::string(100000, '\xFF');
    root_.write("sounds/blob.bin", bytes);
    root_.write("misc/empty.txt", "");
    EXPECT_EQ(files_.readFile("blob.bin"), bytes);
    // An empty file still gives a result, an empty string, while a missing file gives none.
    EXPECT_EQ(files_.readFile("empty.txt"), "");
    EXPECT_FALSE(files_.readFile("none.png"));

    TraceCapture trace(elsewhere_ / "trace.jsonl");
    // The name is found but is a folder, so there is nothing to read, and that is reported.
    EXPECT_FALSE(files_.readFile("particles"));
    EXPECT_EQ(trace.errors().size(), 1u);
}

// The folders are named after the application, never after one game.
AppDescription sampleApp(std::string builtContent = {}) {
    AppDescription app;
    // This name comes back below as the variable SAMPLE_GAME_ASSETS, in capitals with the dash as
    // an underscore, and as the folder sample-game.
    app.name = "sample-game";
    app.builtContent = std::move(builtContent);
    return app;
}

TEST(FilesDefaults, TheAssetsVariableSetsTheRoot) {
    ScratchDir assets, built;
    ScopedEnv env("SAMPLE_GAME_ASSETS", (assets.path() + "/").c_str());
    // The variable wins although the built content exists, and its closing slash is dropped.
    EXPECT_EQ(Files(sampleApp(built.path())).resourceRoot(), assets.path());
}

TEST(FilesDefaults, WithoutTheVariableTheBuiltContentWhileItExists) {
    ScopedEnv env("SAMPLE_GAME_ASSETS", nullptr);
    ScratchDir built;
    EXPECT_EQ(Files(sampleApp(built.path() + "/")).resourceRoot(), built.path());
    // Gone (an installed game) and nothing installed: still named, so misses are reported there.
    EXPECT_EQ(Files(sampleApp(built / "gone")).resourceRoot(), built / "gone");
}

TEST(FilesDefaults, TheWritableFolderFollowsXdgDataHomeElseHome) {
    ScratchDir home;
    ScopedEnv homeEnv("HOME", home.path().c_str());
    {
        ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str());
        Files files(sampleApp());
        // Must come before writablePath, since asking for the path is what makes the folder.
        EXPECT_FALSE(std::filesystem::exists(home / "data/sample-game")) << "made before it was needed";
        EXPECT_EQ(files.writablePath(), home / "data/sample-game/");
        EXPECT_TRUE(std::filesystem::is_directory(home / "data/sample-game"));
    }
    // Unset, empty and relative values are all passed over in favour of HOME. The cast gives the
    // list one element type; a bare nullptr would not match the literals.
    for (const char* data : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv env("XDG_DATA_HOME", data);
        EXPECT_EQ(Files(sampleApp()).writablePath(), home / ".local/share/sample-game/") << (data ? data : "unset");
    }
}

TEST(FilesDefaults, AnotherApplicationKeepsWhatWasChosen) {
    ScratchDir home, root, writable, built;
    ScopedEnv homeEnv("HOME", home.path().c_str());
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv env("SAMPLE_GAME_ASSETS", nullptr);
    Files files;
    files.setApplication(sampleApp(built.path()));
    EXPECT_EQ(files.resourceRoot(), built.path());
    EXPECT_EQ(files.writablePath(), home / ".local/share/sample-game/");

    Files chosen;
    chosen.setResourceRoot(root.path());
    chosen.setWritablePath(writable.path());
    // Comes after both setters on purpose: a new application replaces defaults, but not folders
    // that were set explicitly.
    chosen.setApplication(sampleApp(built.path()));
    EXPECT_EQ(chosen.resourceRoot(), root.path());
    EXPECT_EQ(chosen.writablePath(), writable.path() + "/");
}

TEST(FilesWritable, ASetFolderIsMadeWithItsParentsAndEndsWithASlash) {
    ScratchDir dir;
    Files files;
    files.setWritablePath(dir / "a/b/c");
    EXPECT_EQ(files.writablePath(), dir / "a/b/c/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));

    TraceCapture trace(dir / "trace.jsonl");
    // A plain file stands where a parent folder is needed, so making the folder fails with one
    // error.
    files.setWritablePath(dir.write("plain-file", "x") + "/inside");
    EXPECT_EQ(trace.errors().size(), 1u);
    files.setWritablePath("");
    EXPECT_EQ(trace.errors().size(), 2u);
    // The folder that could not be made is still the chosen one, while the empty path was refused
    // and changed nothing.
    EXPECT_EQ(files.writablePath(), dir / "plain-file/inside/");
}

} // namespace
