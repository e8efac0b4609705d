#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store: typed values, written through on every set.
//
// Each value keeps the type it was written with. Reads of another type convert:
//   getBool of an int   -> value != 0        getInt of a bool -> 1 or 0
//   getBool / getInt of a string -> fallback getString of a bool or int -> fallback
// Reads come from memory and always return what the last set wrote; every set is also one
// committed transaction in the file, so a kill at any moment leaves the old or the new value.
// A set never waits: when the file can't take it (another process holds the lock, the disk
// is full) the change is kept and written with the next set that gets through, and the
// trouble is reported once until then. Changes still unsaved at close() are reported lost.
// Every set emits the trace event `set` {"key", "value"} with the value's written type.
class Settings {
public:
    using Value = std::variant<bool, int, std::string>;

    // Before open() the store lives in memory only.
    static Settings& instance();

    // Opens (or creates) the store in a file; its values replace whatever was in memory. A store
    // that is not a database, fails its integrity check or has a foreign layout is reported,
    // moved aside as "<file>.broken-<n>" (never over an earlier backup) and replaced by an empty
    // one. Returns false only when no file store could be written (e.g. the folder is
    // read-only, the disk is full): that is reported in one line naming the cause, whatever
    // the file holds is still read, and changes last in memory for this run.
    // A path that holds something other than a file (a folder, a named pipe, a device) is
    // reported and left alone: settings then last in memory for this run. Values that do not
    // match their stored type are reported in one line and removed from the file.
    bool open(const std::string& file);
    // The keys the game stores, before open(): values of other keys in the file are not loaded
    // (they stay in the file). Empty, as at first: every key is loaded.
    void setKnownKeys(const std::vector<std::string>& keys);
    // Closes the file; the values stay readable and later sets stay in memory.
    void close();
    // The file the store writes to, empty while it lives in memory only.
    const std::string& file() const;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    // The stored value with its type, or nothing when never written.
    std::optional<Value> get(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    Settings();
    ~Settings();
    void set(std::string_view key, Value value);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
