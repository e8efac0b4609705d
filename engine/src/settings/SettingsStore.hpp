#pragma once

#include "engine/Settings.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind Settings: one table of typed values, one transaction per write.
class SettingsStore {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;

    enum class Opened {
        Ok,
        Broken,      // not a database, damaged, or not laid out as ours: move it aside
        Unavailable, // can't be opened or written at all: leave it alone
    };

    // What loading left out: rows whose value does not match their type (dropped from a
    // store that can be written) and rows of keys the game does not use (left in the file).
    struct Skipped {
        std::size_t unreadable = 0;
        std::string firstUnreadable; // "key" of type T, for the report
        bool dropped = false;
        std::size_t unknown = 0;
    };

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() { close(); }

    // Opens or creates the store and reads every value into `values`. On failure `why`
    // says what went wrong ("disk full", "read-only" or SQLite's own words) and nothing
    // stays open.
    // `known`: the keys to load, all when empty; `skipped` says what was left out.
    Opened open(const std::string& file, Values& values, std::string& why,
                const std::set<std::string, std::less<>>& known, Skipped& skipped);
    // Reads every value of a store that can't be opened for writing, and closes it again.
    static bool read(const std::string& file, Values& values, std::string& why,
                     const std::set<std::string, std::less<>>& known, Skipped& skipped);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // All of `changes` in one committed transaction; false with `why` when the file could
    // not take it. Never waits for another process's lock: a locked store fails at once.
    bool write(const Values& changes, std::string& why);

    // Renames a broken store to the first free "<file>.broken-<n>";
    // returns that name, or empty when it could not be moved.
    static std::string moveAside(const std::string& file);

private:
    Opened prepare(Values& values, std::string& why);
    void dropUnreadable();
    Opened checkIntegrity(std::string& why);
    Opened checkLayout(bool& fresh, std::string& why);
    Opened createLayout(std::string& why);
    Opened load(Values& values, std::string& why);
    Opened configureJournal(std::string& why);
    Opened failure(int rc, std::string& why) const;
    bool upsert(std::string_view key, const Settings::Value& value);

    std::string file_;
    const std::set<std::string, std::less<>>* known_ = nullptr; // during open or read
    Skipped* skipped_ = nullptr;
    std::vector<std::string> unreadable_; // keys of the rows load() could not read
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace engine
