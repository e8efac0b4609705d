/*
 * Checks the settings store across process boundaries: a child tool writes values that Settings
 * reads here, Settings writes values that the child reads back, and a child killed in the middle
 * of its writes must leave a usable store. Tool starts the child and turns its piped output into
 * lines, which the tests take as the child's own report of what it saved. Parent and child take
 * turns on one SQLite file, so a test waits for or kills a writing child before it opens the
 * store, and closes the Settings singleton before the next child starts.
 */
#include "engine/Settings.hpp"

#include "engine/settings/HammerText.hpp"
#include "engine/settings/ScratchDir.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using engine::Settings;

// The settings tool as a child process, its standard output read line by line.
class Tool {
public:
    explicit Tool(std::vector<std::string> args) {
        // The program path goes in before the argv pointers are taken, because inserting moves the
        // strings. posix_spawn does not search PATH, so this must be a path that works as it
        // stands.
        args.insert(args.begin(), HEARTMEND_SETTINGS_TOOL);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child keeps the pipe's write end only as its standard output. Both original
        // descriptors are closed, so the pipe ends when that output closes.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own copy of the write end, or read() would never report the end
        // of the output and line() would block after the child is gone.
        close(fds[1]);
        out_ = fds[0];
    }
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    ~Tool() {
        if (pid_ > 0) kill();
        if (out_ >= 0) close(out_);
    }

    bool started() const { return pid_ > 0; }

    // The next whole line, or nothing at the end of the output.
    std::optional<std::string> line() {
        // One read may bring several lines or part of one, so the rest waits in buffer_. A last
        // piece without a newline is dropped: "12\n13" at the end gives "12" and then nothing, so
        // a half-printed number is never taken as a report.
        for (;;) {
            if (std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return text;
            }
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Exit status, or -1 when it did not exit normally.
    int wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        // A reaped pid may be given to another process, so it is forgotten here; kill() and a
        // second wait() then do nothing.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends and reaps the child but leaves out_ open, so lines already in the pipe can still be
    // read.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        wait();
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// Gives the first row of SQLite's integrity check, which is "ok" for a sound file. Without the
// create flag a missing file is an error, not a new empty database.
std::string integrityOf(const std::string& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else verdict = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

class SettingsProcessTest : public ::testing::Test {
protected:
    // The singleton outlives the fixture, so it lets go of the file before dir_ deletes the
    // folder.
    void TearDown() override { Settings::instance().close(); }

    ScratchDir dir_;
    std::string store_ = dir_ / "settings.db";
};

struct Persisted {
    const char* type;
    const char* text;
    Settings::Value value;
};

// The tool gets type and text as arguments; value is what Settings must return for them. The
// literals are split before the "e" because a hex escape would otherwise take it as another digit.
const Persisted kPersisted[] = {
    {"bool", "1", true},
    {"bool", "0", false},
    {"int", "-12345", -12345},
    {"int", "150", 150},
    {"string", "NULL", std::string("NULL")},
    {"string",
     "Gr\xC3\xBC\xC3\x9F"
     "e 'quoted' \"twice\"",
     std::string("Gr\xC3\xBC\xC3\x9F"
                 "e 'quoted' \"twice\"")},
};

std::string printed(const Settings::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return std::string("bool ") + (*b ? "1" : "0");
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    return "string " + std::get<std::string>(value);
}

TEST_F(SettingsProcessTest, WhatOneProcessWritesTheNextOneReads) {
    for (const Persisted& row : kPersisted) {
        SCOPED_TRACE(std::string(row.type) + " " + row.text);
        Tool writer({"set", store_, "fromTool", row.type, row.text});
        ASSERT_TRUE(writer.started());
        ASSERT_EQ(writer.wait(), 0);
        ASSERT_TRUE(Settings::instance().open(store_));
        EXPECT_EQ(Settings::instance().get("fromTool"), row.value);

        std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) Settings::instance().setBool("fromTest", v);
                else if constexpr (std::is_same_v<T, int>) Settings::instance().setInt("fromTest", v);
                else Settings::instance().setString("fromTest", v);
            },
            row.value);
        // The store is closed before the child reads it, so the answer comes from the file and not
        // from this process's memory.
        Settings::instance().close();
        Tool reader({"get", store_, "fromTest"});
        EXPECT_EQ(reader.line(), printed(row.value));
        EXPECT_EQ(reader.wait(), 0);
    }
}

// The child writes "counter" = n, then "text" = hammerText(n), then prints n, over and over.
TEST_F(SettingsProcessTest, AKillAtAnyMomentLeavesTheOldOrTheNewValue) {
    std::mt19937 random(std::random_device{}());
    int committed = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Zero reports lets the kill land before the child has even made the file.
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 120)(random);
        {
            Tool hammer({"hammer", store_});
            ASSERT_TRUE(hammer.started());
            for (int seen = 0; seen < reportsBeforeKill;) {
                std::optional<std::string> report = hammer.line();
                ASSERT_TRUE(report) << "the writer ended by itself";
                committed = std::stoi(*report);
                ++seen;
            }
            // Up to 3 ms more moves the kill to an arbitrary point inside the write cycle.
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
            hammer.kill();
            while (std::optional<std::string> report = hammer.line()) committed = std::stoi(*report);
        }

        // Killed before it made the file: nothing was promised yet.
        if (committed == 0 && !std::filesystem::exists(store_)) continue;
        ASSERT_EQ(integrityOf(store_), "ok");
        ASSERT_TRUE(Settings::instance().open(store_));
        std::optional<Settings::Value> counter = Settings::instance().get("counter");
        int stored = counter ? std::get<int>(*counter) : 0;
        // The child may die after storing a counter but before printing it: with 57 reported last,
        // the file may hold 57 or 58.
        EXPECT_TRUE(stored == committed || stored == committed + 1)
            << "stored " << stored << " after " << committed << " was reported";
        std::optional<Settings::Value> text = Settings::instance().get("text");
        if (stored > 0) {
            // The counter is written before its text, so counter 58 may stand beside the text of
            // 57. At counter 1 there is no earlier text, so none at all is right too.
            bool whole = text == Settings::Value(hammerText(stored)) ||
                         (stored > 1 && text == Settings::Value(hammerText(stored - 1))) || (stored == 1 && !text);
            EXPECT_TRUE(whole) << "the text does not belong to counter " << stored << " or the one before";
        }
        Settings::instance().close();
        // The next round goes on from what the file holds, which may be one more than was
        // reported.
        committed = stored;
        // A ".broken-" file would mean that open() took the killed child's store for damaged and
        // replaced it.
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            ASSERT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
}

} // namespace
