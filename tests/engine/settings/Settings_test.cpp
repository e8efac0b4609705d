/*
 * Tests Settings within one process: typed reads and fallbacks, what reaches the file, and how the
 * store behaves when its file is damaged, blocked, locked, full or read-only. A typical test
 * prepares a file in a ScratchDir, opens the singleton on it, then compares three views: the
 * values Settings returns, the error lines TraceCapture collected, and the file itself read
 * through a separate SQLite connection. FullDisk and a second connection holding a lock supply the
 * write failures. Settings is one shared object, so the fixture closes it and clears its key list
 * after each test. A capture has to exist before the call whose messages it should catch.
 */
#include "engine/Settings.hpp"

#include "engine/settings/FullDisk.hpp"
#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using engine::Settings;

// Runs SQL on a store file behind the store's back.
void execRaw(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT in a helper like this leaves only the helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        settings().close();
        // Without this, a key list set by one test would still filter what the next test loads.
        settings().setKnownKeys({});
    }

    static Settings& settings() { return Settings::instance(); }

    // Closing first makes the checks that follow read the file and not the values still held in
    // memory.
    void reopen() {
        settings().close();
        ASSERT_TRUE(settings().open(store_));
    }

    ScratchDir dir_;
    // Built from dir_, so dir_ must stay declared above it.
    std::string store_ = dir_ / "settings.db";
};

// One value and what each typed getter must make of it. An empty `written` means the key is never
// set, so get() must return nothing.
struct Conversion {
    const char* name;
    std::optional<Settings::Value> written;
    // Reads with the fallbacks true, 42 and "fallback".
    bool asBool;
    int asInt;
    std::string asString;
};

// Numbers and bools convert into each other: -3 reads as true, and true reads as 1. Strings are
// not parsed: "0" gives the fallbacks true and 42, not false and 0. In turn, getString gives its
// fallback for a bool or an int.
const Conversion kConversions[] = {
    {"bool true", true, true, 1, "fallback"},
    {"bool false", false, false, 0, "fallback"},
    {"int zero", 0, false, 0, "fallback"},
    {"int positive", 7, true, 7, "fallback"},
    {"int negative", -3, true, -3, "fallback"},
    {"int largest", INT_MAX, true, INT_MAX, "fallback"},
    {"int smallest", INT_MIN, true, INT_MIN, "fallback"},
    {"string of digits", std::string("0"), true, 42, "0"},
    {"empty string", std::string(""), true, 42, ""},
    {"never written", std::nullopt, true, 42, "fallback"},
};

// Picks the setter by the type the variant holds, so that the stored type is the row's own.
void write(Settings& settings, const std::string& key, const Settings::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) settings.setBool(key, *b);
    else if (const int* i = std::get_if<int>(&value)) settings.setInt(key, *i);
    else settings.setString(key, std::get<std::string>(value));
}

TEST_F(SettingsTest, ReadsConvertBetweenBoolAndIntAndGiveTheFallbackForStrings) {
    ASSERT_TRUE(settings().open(store_));
    for (const Conversion& row : kConversions)
        if (row.written) write(settings(), row.name, *row.written);
    // The first pass checks the values just set; the reopen at its end makes the second pass check
    // the same rows as loaded from the file.
    for (const char* stage : {"in memory", "read back from the file"}) {
        for (const Conversion& row : kConversions) {
            SCOPED_TRACE(std::string(row.name) + ", " + stage);
            EXPECT_EQ(settings().get(row.name), row.written);
            EXPECT_EQ(settings().getBool(row.name, true), row.asBool);
            EXPECT_EQ(settings().getInt(row.name, 42), row.asInt);
            EXPECT_EQ(settings().getString(row.name, "fallback"), row.asString);
        }
        reopen();
    }
}

TEST_F(SettingsTest, ARewriteReplacesTheTypeToo) {
    ASSERT_TRUE(settings().open(store_));
    settings().setInt("key", 5);
    settings().setString("key", "text");
    reopen();
    EXPECT_EQ(settings().get("key"), Settings::Value(std::string("text")));
    // The key held 5 before, so 9 shows that nothing of the old int is left behind the string.
    EXPECT_EQ(settings().getInt("key", 9), 9);
    settings().setBool("key", true);
    reopen();
    EXPECT_EQ(settings().get("key"), Settings::Value(true));
    EXPECT_EQ(settings().getInt("key", 9), 1);
}

TEST_F(SettingsTest, KeysAndValuesAreStoredVerbatim) {
    ASSERT_TRUE(settings().open(store_));
    // Pasted into a statement instead of bound, the quotes in this key and value would end the
    // literal and run the rest as SQL. The row "other" is there to show that the table survived.
    const std::string key = "it's\"; DROP TABLE settings; --";
    const std::string value = "'); DELETE FROM settings; -- Grüße \xF0\x9F\x92\x94";
    settings().setInt("other", 3);
    settings().setString(key, value);
    settings().setString("empty key follows", "");
    // The empty string is a key like another one and must come back with its own value.
    settings().setInt("", 11);
    reopen();
    EXPECT_EQ(settings().getString(key), value);
    EXPECT_EQ(settings().getInt("other"), 3);
    EXPECT_EQ(settings().getInt(""), 11);
}

TEST_F(SettingsTest, EveryWriteIsTracedWithItsType) {
    TraceCapture trace(dir_ / "trace.jsonl");
    ASSERT_TRUE(trace.opened());
    ASSERT_TRUE(settings().open(store_));
    settings().setBool("touchState", false);
    settings().setInt("adData", 150);
    settings().setString("rulesMetaResponce", "NULL");
    // The same value again: a write that changes nothing is still traced.
    settings().setInt("adData", 150);
    settings().close();
    // Written after close(), so it reaches memory only, yet it must be the fifth event.
    settings().setBool("scaleY", true);

    std::vector<TraceCapture::Event> sets = trace.events("set");
    ASSERT_EQ(sets.size(), 5u);
    for (const auto& event : sets) ASSERT_TRUE(event) << "a trace line is not JSON";
    // The JSON values these two lambdas reach belong to the events in `sets`, which must outlive
    // them.
    auto key = [&](std::size_t i) { return std::string(json_string_value(json_object_get(sets[i].get(), "key"))); };
    auto value = [&](std::size_t i) { return json_object_get(sets[i].get(), "value"); };
    EXPECT_EQ(key(0), "touchState");
    EXPECT_TRUE(json_is_false(value(0)));
    EXPECT_EQ(key(1), "adData");
    EXPECT_TRUE(json_is_integer(value(1)));
    EXPECT_EQ(json_integer_value(value(1)), 150);
    EXPECT_EQ(key(2), "rulesMetaResponce");
    ASSERT_TRUE(json_is_string(value(2)));
    EXPECT_STREQ(json_string_value(value(2)), "NULL");
    EXPECT_EQ(key(3), "adData");
    EXPECT_EQ(key(4), "scaleY");
    EXPECT_TRUE(json_is_true(value(4)));
    EXPECT_TRUE(trace.errors().empty());
}

// A real store with enough rows to fill many pages.
void fillStore(const std::string& file) {
    ASSERT_TRUE(Settings::instance().open(file));
    // 300 values of 400 bytes make about 120,000 bytes, some 30 pages of 4096 bytes. That leaves
    // room to damage pages behind the first one.
    for (int i = 0; i < 300; ++i) Settings::instance().setString("key" + std::to_string(i), std::string(400, 'x'));
    Settings::instance().close();
}

// Replaces a stretch of bytes in the middle and keeps the file's length. The size check keeps the
// loop inside the string.
void overwrite(const std::string& file, std::size_t offset, std::size_t count) {
    std::string bytes = ScratchDir::read(file);
    ASSERT_GT(bytes.size(), offset + count);
    for (std::size_t i = 0; i < count; ++i) bytes[offset + i] = static_cast<char>(0xA5 ^ i);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A way to spoil a store. `apply` gets a path where no file exists yet and must leave one there.
struct Damage {
    const char* name;
    void (*apply)(const std::string& file);
};

const Damage kDamages[] = {
    {"garbage bytes",
     [](const std::string& file) {
         fillStore(file);
         std::string garbage;
         // A fixed pattern, the same in each run. It starts with the bytes 0 and 138, so it cannot
         // pass for an SQLite header.
         for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
         std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
     }},
    {"a text file", [](const std::string& file) { std::ofstream(file) << "touchState=true\n"; }},
    {"a database of something else",
     [](const std::string& file) { execRaw(file, "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"a newer layout",
     [](const std::string& file) {
         fillStore(file);
         // The rows stay sound here; the version number alone must make the store refuse the file.
         execRaw(file, "PRAGMA user_version = 2");
     }},
    {"a settings table of another shape",
     [](const std::string& file) {
         // Version 1 with no type column: the version number alone does not prove that the table
         // can be used.
         execRaw(file, "CREATE TABLE settings(key TEXT, value TEXT); PRAGMA user_version = 1");
     }},
    {"damaged pages",
     [](const std::string& file) {
         fillStore(file);
         // With 4096-byte pages this spares the whole first page, so the file still opens as a
         // database with a proper header. The damage covers bytes 4112 to 7111, inside the second
         // page.
         overwrite(file, 4096 + 16, 3000);
     }},
};

using SettingsDamageTest = SettingsTest;

TEST_F(SettingsDamageTest, ABrokenStoreIsReportedKeptAsideAndReplaced) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        ScratchDir scratch;
        // reopen() works on store_, so the member has to follow to this round's folder.
        store_ = scratch / "settings.db";
        damage.apply(store_);
        // Taken before open(), which moves the broken file aside; the backup must match it byte
        // for byte.
        const std::string broken = ScratchDir::read(store_);
        const std::string backup = store_ + ".broken-1";

        TraceCapture trace(scratch / "trace.jsonl");
        // Damage does not make open() fail: it returns true because a new, empty store takes the
        // old one's place.
        EXPECT_TRUE(settings().open(store_));
        std::vector<std::string> errors = trace.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(store_), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(backup), std::string::npos) << errors[0];
        EXPECT_EQ(ScratchDir::read(backup), broken);
        // fillStore wrote key0 in some of these cases. It must be gone, since nothing is salvaged
        // from a broken file.
        EXPECT_FALSE(settings().get("key0"));
        EXPECT_TRUE(settings().getBool("touchState", true));

        settings().setInt("adData", 150);
        // The replacement must be a full store: it keeps a value across a reopen, and opening it
        // adds no second error.
        reopen();
        EXPECT_EQ(settings().getInt("adData"), 150);
        EXPECT_EQ(trace.errors().size(), 1u);
        // Closed before `scratch` goes out of scope and deletes the folder under the store.
        settings().close();
    }
}

TEST_F(SettingsDamageTest, EarlierBackupsAreKept) {
    const std::string first = "first broken store";
    const std::string second = "second broken store";
    std::ofstream(store_, std::ios::binary) << first;
    ASSERT_TRUE(settings().open(store_));
    settings().close();
    // Breaks the replacement store in turn. The next backup must take the number 2, because
    // writing to ".broken-1" again would destroy the first one.
    std::ofstream(store_, std::ios::binary | std::ios::trunc) << second;

    ASSERT_TRUE(settings().open(store_));
    EXPECT_EQ(ScratchDir::read(store_ + ".broken-1"), first);
    EXPECT_EQ(ScratchDir::read(store_ + ".broken-2"), second);
    settings().setBool("isOnMain", true);
    reopen();
    EXPECT_TRUE(settings().getBool("isOnMain"));
}

// Defined further down, but already needed by the test for keys the game does not use.
std::string inFile(const std::string& file, const std::string& key);

// Rows in the file behind the store's back.
int rowCount(const std::string& file) {
    sqlite3* db = nullptr;
    // -1 stands for "could not be read", so a failure is not mistaken for an empty table, which
    // gives 0.
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &row, nullptr);
        if (sqlite3_step(row) == SQLITE_ROW) count = sqlite3_column_int(row, 0);
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return count;
}

// A value that does not match its type can never be read: one line for them all, and they
// are gone from the file, so the next launch says nothing.
TEST_F(SettingsTest, ValuesThatDoNotMatchTheirTypeAreSaidOnceAndRemoved) {
    struct Case {
        const char* name;
        const char* rows; // SQL inserting the mistyped rows
        std::size_t count;
    };
    // The first case has four kinds of mismatch: text marked as int, a number of 2 to the power 40
    // that no 32-bit int holds, a type name the store does not know, and a NULL. The second makes
    // bad1 to bad10000 in one statement, to show that the report stays one line however many rows
    // are wrong.
    const Case cases[] = {
        {"one of each kind",
         "INSERT INTO settings VALUES ('textAsInt', 'int', 'abc'), ('tooBig', 'int', 1099511627776),"
         " ('unknownType', 'float', 1), ('nullValue', 'bool', NULL);",
         4},
        {"ten thousand",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
         " INSERT INTO settings SELECT 'bad' || i, 'int', 'text' FROM n;",
         10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a new file. The case before has closed the store by then.
        std::filesystem::remove(store_);
        ASSERT_TRUE(settings().open(store_));
        // A sound row beside the bad ones. It must survive the clean-up, and it is the single row
        // counted afterwards.
        settings().setInt("HandPointerPosition", 4);
        settings().close();
        execRaw(store_, c.rows);
        {
            TraceCapture trace(dir_ / "trace.jsonl");
            ASSERT_TRUE(settings().open(store_));
            EXPECT_EQ(settings().getInt("HandPointerPosition"), 4);
            EXPECT_FALSE(settings().get("textAsInt"));
            std::vector<std::string> errors = trace.errors();
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(store_), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(std::to_string(c.count) + " stored values did not match their type"),
                      std::string::npos)
                << errors[0];
            EXPECT_NE(errors[0].find("removed them"), std::string::npos) << errors[0];
            settings().close();
        }
        // Counted after close(), from the file itself: the bad rows must be gone there and not
        // only skipped while loading.
        EXPECT_EQ(rowCount(store_), 1);
        TraceCapture trace(dir_ / "trace.jsonl");
        ASSERT_TRUE(settings().open(store_));
        EXPECT_EQ(trace.errors().size(), 0u) << "the next launch";
        EXPECT_EQ(settings().getInt("HandPointerPosition"), 4);
        // Mistyped rows alone do not make a store broken, so no backup is made and the file stays
        // in use.
        EXPECT_FALSE(std::filesystem::exists(store_ + ".broken-1"));
        settings().close();
    }
}

// Keys the game does not use are not loaded, said nowhere, and left in the file.
TEST_F(SettingsTest, KeysTheGameDoesNotUseAreNotLoaded) {
    ASSERT_TRUE(settings().open(store_));
    settings().setInt("HandPointerPosition", 4);
    settings().setString("stranger", "from somewhere else");
    settings().close();
    TraceCapture trace(dir_ / "trace.jsonl");
    // The list works on loading, so it is set before open(). "stranger" was saved before it and is
    // in the file by now.
    settings().setKnownKeys({"HandPointerPosition", "adData"});
    ASSERT_TRUE(settings().open(store_));
    EXPECT_EQ(settings().getInt("HandPointerPosition"), 4);
    EXPECT_FALSE(settings().get("stranger"));
    EXPECT_EQ(trace.errors().size(), 0u);
    settings().close();
    EXPECT_EQ(inFile(store_, "stranger"), "from somewhere else");
}

TEST_F(SettingsTest, AStoreThatCannotBeMadeLeavesTheValuesInMemory) {
    // The parent of this path is a plain file, so neither the folder nor the store can be created.
    const std::string blocked = dir_.write("not-a-folder", "x") + "/settings.db";
    TraceCapture trace(dir_ / "trace.jsonl");
    EXPECT_FALSE(settings().open(blocked));
    std::vector<std::string> errors = trace.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(blocked), std::string::npos) << errors[0];
    // An empty file() is how Settings shows that no store stands behind its values.
    EXPECT_EQ(settings().file(), "");

    EXPECT_TRUE(settings().getBool("touchState", true));
    settings().setBool("touchState", false);
    settings().setInt("adData", 90);
    EXPECT_FALSE(settings().getBool("touchState", true));
    EXPECT_EQ(settings().getInt("adData"), 90);
    // Still the one line from open(): with no store, changing a value is not a new error.
    EXPECT_EQ(trace.errors().size(), 1u);
}

// A store path that is a folder says so, not only that it can't be opened.
TEST_F(SettingsTest, AStoreThatIsAFolderSaysSo) {
    const std::string folder = store_;
    std::filesystem::create_directory(folder);
    TraceCapture trace(dir_ / "trace.jsonl");
    EXPECT_FALSE(settings().open(folder));
    std::vector<std::string> errors = trace.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("it is a folder, not a file"), std::string::npos) << errors[0];
    // The failed open() leaves Settings working from memory.
    settings().setInt("adData", 90);
    EXPECT_EQ(settings().getInt("adData"), 90);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Only a file (or nothing yet) can hold the store: anything else is said in one line and
// left alone, and the settings live in memory. A named pipe would block the start for ever.
TEST_F(SettingsTest, APathThatIsNotAFileIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is a named pipe, not a file"},
        {"link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         "it is a device, not a file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_ / (std::string(c.name) + ".db");
        c.make(path);
        // symlink_status does not follow links, so a link that was swapped for a plain file would
        // show up in the comparison at the end.
        const auto kind = std::filesystem::symlink_status(path).type();
        TraceCapture trace(dir_ / "trace.jsonl");
        EXPECT_FALSE(settings().open(path));
        EXPECT_EQ(settings().file(), "");
        std::vector<std::string> errors = trace.errors();
        ASSERT_EQ(errors.size(), 1u);
        // The whole phrase is matched: the reason in brackets, then the warning that settings will
        // not outlast this run.
        EXPECT_NE(errors[0].find(std::string("cannot be opened (") + c.says + "); settings last for this run only"),
                  std::string::npos)
            << errors[0];
        settings().setInt("adData", 90);
        EXPECT_EQ(settings().getInt("adData"), 90);
        EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind) << "left as it was";
    }
}

// What the file holds for `key`, read behind the store's back ("" when nothing), through
// the system's own file access even while a FullDisk is about.
std::string inFile(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // SQLite turns numbers into text here, so an int 4 reads as "4" and a stored true as "1".
        if (sqlite3_step(row) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return value;
}

// Another process holds the write lock, then the disk is full: the game never waits, says it
// once, keeps every change, and writes them all when the file takes writes again.
TEST_F(SettingsTest, WritesTheFileCannotTakeAreSaidOnceAndSavedLater) {
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {{"locked", "locked"}, {"disk full", "disk full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string store = dir / "settings.db";
        // Must be in place before the store is opened, since it swaps the methods of a file only
        // at opening. It must also outlive both connections, whose files point into its tables;
        // that is why they are closed before the round ends.
        FullDisk disk;
        ASSERT_TRUE(settings().open(store));
        // Saved while writing still works, so "1" is what the file must go on holding during the
        // failure.
        settings().setInt("adData", 1);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
        TraceCapture trace(dir / "trace.jsonl");
        // BEGIN IMMEDIATE takes the write lock without changing anything; others can still read
        // the file but not write it.
        if (std::string(c.name) == "locked")
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        else disk.full = true;

        // Four changes fail in a row and only the first may be reported. Memory moves on to 4
        // while the file stays at 1.
        for (int n = 2; n <= 4; ++n) settings().setInt("adData", n);
        settings().setBool("touchState", true);
        EXPECT_EQ(settings().getInt("adData"), 4);
        std::vector<std::string> errors = trace.errors();
        ASSERT_EQ(errors.size(), 1u) << errors.back();
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        EXPECT_EQ(inFile(store, "adData"), "1");

        if (std::string(c.name) == "locked") sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        else disk.full = false;
        // This ordinary write is what brings the waiting ones along: there is no separate call to
        // save them. "4" is the last of the three values set for adData.
        settings().setString("useCase", "2");
        EXPECT_EQ(inFile(store, "adData"), "4");
        EXPECT_EQ(inFile(store, "touchState"), "1");
        EXPECT_EQ(inFile(store, "useCase"), "2");
        EXPECT_EQ(trace.errors().size(), 1u);

        // Still failing when the game ends: what is lost is said, in one line.
        if (std::string(c.name) == "locked") sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        else disk.full = true;
        // Two writes to one key count as one lost change, since only the last value was waiting.
        settings().setInt("adData", 5);
        settings().setInt("adData", 6);
        settings().close();
        errors = trace.errors();
        // One line from the first failure, one from the second after writing had worked in
        // between, and one from close() about the loss.
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_NE(errors[2].find("lost 1 unsaved change"), std::string::npos) << errors[2];
        // Gives the lock back in the locked case. With a full disk no transaction is open, so this
        // fails and its result is ignored.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

// A store the game may not write is still read: the player keeps what was saved, and this
// run's changes live in memory.
TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsStillRead) {
    ASSERT_TRUE(settings().open(store_));
    settings().setInt("HandPointerPosition", 3);
    settings().close();
    {
        // The inner block ends the simulated full disk before the final look at the file.
        FullDisk disk;
        disk.full = true;
        TraceCapture trace(dir_ / "trace.jsonl");
        // False means that changes will not be saved, not that nothing was loaded: the 3 from the
        // file is there all the same.
        EXPECT_FALSE(settings().open(store_));
        EXPECT_EQ(settings().file(), "");
        EXPECT_EQ(settings().getInt("HandPointerPosition"), 3);
        settings().setInt("HandPointerPosition", 4);
        settings().setInt("HandPointerPosition", 5);
        EXPECT_EQ(settings().getInt("HandPointerPosition"), 5);
        // A new store on a full disk can't even be laid out.
        EXPECT_FALSE(settings().open(dir_ / "new.db"));
        std::vector<std::string> errors = trace.errors();
        // One line for each failed open(); the two changes in between add none. The wording
        // differs because the old store could be read and the new one could not be made.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("cannot be written (disk full); its values are read"), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("cannot be opened (disk full)"), std::string::npos) << errors[1];
    }
    // The 5 lived in memory only, so the file still has its old value.
    EXPECT_EQ(inFile(store_, "HandPointerPosition"), "3");
}

TEST_F(SettingsTest, AReadOnlyStoreIsStillRead) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
    ASSERT_TRUE(settings().open(store_));
    settings().setInt("HandPointerPosition", 3);
    settings().close();
    TraceCapture trace(dir_ / "trace.jsonl");
    // The folder is locked as well as the file, because SQLite creates its journal files beside
    // the database.
    chmod(dir_.path().c_str(), 0555);
    chmod(store_.c_str(), 0444);
    EXPECT_FALSE(settings().open(store_));
    EXPECT_EQ(settings().getInt("HandPointerPosition"), 3);
    settings().setInt("HandPointerPosition", 4);
    EXPECT_EQ(settings().getInt("HandPointerPosition"), 4);
    std::vector<std::string> errors = trace.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("read-only"), std::string::npos) << errors[0];
    // A folder must be writable for its entries to be deleted, so ScratchDir could not clean up
    // without this.
    chmod(dir_.path().c_str(), 0755);
}

TEST_F(SettingsTest, OpeningAgainReadsTheFileNotWhatWasInMemory) {
    ASSERT_TRUE(settings().open(store_));
    settings().setInt("adData", 1);
    settings().close();
    // Set with no store open, so the 2 is in memory only. The next open() must drop it in favour
    // of the 1 in the file.
    settings().setInt("adData", 2);
    EXPECT_EQ(settings().getInt("adData"), 2);
    ASSERT_TRUE(settings().open(store_));
    EXPECT_EQ(settings().file(), store_);
    EXPECT_EQ(settings().getInt("adData"), 1);
}

} // namespace
