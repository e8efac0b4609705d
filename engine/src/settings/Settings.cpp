/*
 * Keeps the game's settings in memory and copies each change to a SQLite store. Reads are answered
 * from the values map alone, while set() also queues the change in unsaved and tries to write the
 * queue at once. open() fills the map and chooses what to do when the file is damaged, locked or
 * read-only; unless it returns true, changes stay in memory. close() gives queued changes a last
 * try.
 */
#include "engine/Settings.hpp"

#include "engine/Log.hpp"
#include "engine/Trace.hpp"
#include "settings/SettingsStore.hpp"

#include <filesystem>
#include <set>
#include <system_error>

namespace engine {
namespace {

trace::Value traceValue(const Settings::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return static_cast<long long>(*i);
    return std::get<std::string>(value);
}

// Why a path can't hold the store, when something other than a file is there; empty when it
// is a file, a link to one, or nothing yet. SQLite would wait for ever on a named pipe.
std::string notAFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are followed, so a link to a folder counts as a folder. The error code overload does
    // not throw; a failed look shows up as the type none or unknown.
    const fs::file_status status = fs::status(path, ec);
    switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
    case fs::file_type::unknown: return {}; // not found, or not to be told yet: SQLite says why
    case fs::file_type::directory: return "it is a folder, not a file";
    case fs::file_type::fifo: return "it is a named pipe, not a file";
    case fs::file_type::socket: return "it is a socket, not a file";
    case fs::file_type::block:
    case fs::file_type::character: return "it is a device, not a file";
    default: return "it is not a file";
    }
}

// Values that don't fit their type are reported as an error, unused keys only as a plain log line.
// Nothing is said when both counts are zero.
void reportSkipped(const std::string& file, const SettingsStore::Skipped& skipped) {
    if (skipped.unreadable > 0)
        logError("Settings store %s: %zu stored value%s did not match %s type (%s%s); %s", file.c_str(),
                 skipped.unreadable, skipped.unreadable == 1 ? "" : "s", skipped.unreadable == 1 ? "its" : "their",
                 skipped.firstUnreadable.c_str(), skipped.unreadable == 1 ? "" : ", ...",
                 skipped.dropped ? "removed them" : "ignored them");
    if (skipped.unknown > 0)
        log("Settings store %s: left %zu value%s of keys the game does not use unread", file.c_str(), skipped.unknown,
            skipped.unknown == 1 ? "" : "s");
}

} // namespace

struct Settings::Impl {
    SettingsStore store;
    // Every value, file or not: reads never reach the file (the touch gate is read per touch).
    SettingsStore::Values values;
    // Empty while the store lives in memory only.
    std::string file;
    // Changes the file has not taken yet (locked by another process, disk full): tried again
    // with the next change, so nothing waits and nothing is lost while the game runs.
    SettingsStore::Values unsaved;
    bool failing = false; // said once, until a write succeeds again
    // The keys the game uses; the store loads no others. Empty: every key.
    std::set<std::string, std::less<>> known;

    // Writes the whole queue, not just this key, which serves only to name the change in the error
    // message. If three changes fail on a full disk, one error is logged; when a fourth gets
    // through, all four are stored together.
    void save(std::string_view key);
};

void Settings::Impl::save(std::string_view key) {
    std::string why;
    if (store.write(unsaved, why)) {
        unsaved.clear();
        if (failing) log("Settings store %s saves again", file.c_str());
        failing = false;
        return;
    }
    if (!failing)
        logError("Settings store %s could not save \"%.*s\" (%s); changes are kept and saved once it takes them",
                 file.c_str(), static_cast<int>(key.size()), key.data(), why.c_str());
    failing = true;
}

Settings::Settings() : impl_(std::make_unique<Impl>()) {}

Settings::~Settings() = default;

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

bool Settings::open(const std::string& file) {
    // Changes still queued for the previous file must go there before its store is replaced.
    close();
    if (file.empty()) {
        // The store's open, which empties the map itself, is not reached on this path, so values
        // of an earlier file are dropped here.
        impl_->values.clear();
        logError("Settings store: no file was given; settings last for this run only");
        return false;
    }
    std::string why = notAFile(file);
    if (!why.empty()) {
        impl_->values.clear();
        logError("Settings store %s cannot be opened (%s); settings last for this run only", file.c_str(), why.c_str());
        return false;
    }
    SettingsStore::Skipped skipped;
    SettingsStore::Opened opened = impl_->store.open(file, impl_->values, why, impl_->known, skipped);
    if (opened == SettingsStore::Opened::Broken) {
        // The damaged file is renamed, not deleted, which frees the path for a new store.
        std::string backup = SettingsStore::moveAside(file);
        if (backup.empty()) {
            logError("Settings store %s is unreadable (%s) and could not be moved aside; "
                     "settings last for this run only",
                     file.c_str(), why.c_str());
            return false;
        }
        logError("Settings store %s is unreadable (%s); kept it as %s and started from defaults", file.c_str(),
                 why.c_str(), backup.c_str());
        // Tried once more only; whatever comes out now goes through the same checks below as a
        // first attempt.
        opened = impl_->store.open(file, impl_->values, why, impl_->known, skipped);
    }
    // The failed open left the map empty, so a read-only pass tries to fill it. On success the
    // result is still false, because changes won't be saved: false does not mean that no values
    // were loaded.
    if (opened == SettingsStore::Opened::Unavailable) {
        std::string readWhy;
        if (SettingsStore::read(file, impl_->values, readWhy, impl_->known, skipped)) {
            logError("Settings store %s cannot be written (%s); its values are read and changes last for this run only",
                     file.c_str(), why.c_str());
            reportSkipped(file, skipped);
            return false;
        }
    }
    if (opened != SettingsStore::Opened::Ok) {
        // This gives the reason the open failed; the one from the read attempt is left out.
        logError("Settings store %s cannot be opened (%s); settings last for this run only", file.c_str(), why.c_str());
        return false;
    }
    reportSkipped(file, skipped);
    // Set only once the store takes writes, so an empty file() tells that settings live in memory.
    impl_->file = file;
    return true;
}

// Takes effect at the next open(), since the filter is applied while loading; values already in
// the map stay.
void Settings::setKnownKeys(const std::vector<std::string>& keys) {
    impl_->known = std::set<std::string, std::less<>>(keys.begin(), keys.end());
}

// The values map is left alone, so reads go on working after a close until the next open()
// replaces it.
void Settings::close() {
    if (impl_->store.isOpen() && !impl_->unsaved.empty()) {
        std::string why;
        if (!impl_->store.write(impl_->unsaved, why))
            logError("Settings store %s: lost %zu unsaved change%s (%s)", impl_->file.c_str(), impl_->unsaved.size(),
                     impl_->unsaved.size() == 1 ? "" : "s", why.c_str());
    }
    // Cleared even when the write failed, or the leftovers would be written into the next file
    // opened.
    impl_->unsaved.clear();
    impl_->failing = false;
    impl_->store.close();
    impl_->file.clear();
}

const std::string& Settings::file() const { return impl_->file; }

std::optional<Settings::Value> Settings::get(std::string_view key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}

// A stored int counts as true unless it is 0. A string is not parsed and gives the fallback, as
// does a missing key.
bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    if (const int* i = std::get_if<int>(&it->second)) return *i != 0;
    return fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return fallback;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    // The reverse of getBool's conversion: true reads as 1 and false as 0.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return fallback;
}

// Numbers and bools are not turned into text; they give the fallback. The result is a copy, so a
// later set() can't change it under the caller.
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end())
        if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) { set(key, value); }

void Settings::setInt(std::string_view key, int value) { set(key, value); }

void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Settings::set(std::string_view key, Value value) {
    trace::event("set", {{"key", std::string(key)}, {"value", traceValue(value)}});
    if (impl_->store.isOpen()) {
        // Copied here because the value is moved into the map below. A key changed twice before a
        // write succeeds keeps one entry, with the latest value.
        impl_->unsaved.insert_or_assign(std::string(key), value);
        impl_->save(key);
    }
    // Reached whether or not the save worked, so the game reads the new value at once.
    auto it = impl_->values.find(key);
    if (it != impl_->values.end()) it->second = std::move(value);
    else impl_->values.emplace(std::string(key), std::move(value));
}

} // namespace engine
