#include "settings/SettingsStore.hpp"

#include "engine/Log.hpp"
#include "files/WriteCount.hpp"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr int kLayoutVersion = 1;

// No CHECK constraints: the integrity check would fail the whole file for one odd row, where
// loading skips just that row.
constexpr const char* kCreateLayout = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";

constexpr const char* kUpsert = "INSERT INTO settings(key, type, value) VALUES (?1, ?2, ?3)"
                                " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    bool prepared() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    // SQLITE_ROW, SQLITE_DONE or an error; the error is kept in rc().
    int step() {
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) rc_ = rc;
        return rc;
    }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

bool deniesWriting(const std::string& path) {
    return access(path.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
}

// The cause a player can act on, where the system names it, else SQLite's own words.
std::string reasonOf(sqlite3* db, int rc, const std::string& file) {
    const int err = db ? sqlite3_system_errno(db) : 0;
    if ((rc & 0xff) == SQLITE_FULL || err == ENOSPC || err == EDQUOT) return "disk full";
    if ((rc & 0xff) == SQLITE_READONLY || err == EROFS || err == EACCES || err == EPERM) return "read-only";
    // SQLite often names only the log or index file it could not make beside the store.
    std::string folder = std::filesystem::path(file).parent_path().string();
    if (folder.empty()) folder = ".";
    const bool missing = access(file.c_str(), F_OK) != 0 && errno == ENOENT;
    if (!file.empty() && (deniesWriting(file) || (missing && deniesWriting(folder)))) return "read-only";
    struct statvfs disk {};
    if (!file.empty() && statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0) return "disk full";
    std::string words = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (err == EISDIR) words += ": it is a folder, not a file";
    else if (err != 0 && err != ENOENT) words += std::string(": ") + std::strerror(err);
    return words;
}

// "file:" URI of a path, for opening with URI parameters.
std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += char(c);
        }
    }
    return uri;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Null when the row does not hold a value of its declared type.
std::optional<Settings::Value> rowValue(const Statement& row) {
    std::string type = row.text(1);
    int stored = sqlite3_column_type(row.get(), 2);
    if (type == "string" && stored == SQLITE_TEXT) return Settings::Value(row.text(2));
    if (stored != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 number = sqlite3_column_int64(row.get(), 2);
    if (type == "bool") return Settings::Value(number != 0);
    if (type == "int" && number >= INT_MIN && number <= INT_MAX) return Settings::Value(static_cast<int>(number));
    return std::nullopt;
}

} // namespace

SettingsStore::Opened SettingsStore::open(const std::string& file, Values& values, std::string& why,
                                          const std::set<std::string, std::less<>>& known, Skipped& skipped) {
    close();
    values.clear();
    file_ = file;
    known_ = &known;
    skipped = {};
    skipped_ = &skipped;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Opened result = failure(rc, why);
        close();
        return result;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another process may hold the lock for a moment (a second run on the same folder).
    sqlite3_busy_timeout(db_, 2000);
    Opened result = prepare(values, why);
    if (result != Opened::Ok) {
        close();
        values.clear();
    }
    // From here on a write runs on the game's frame: a store another process has locked
    // fails it at once, and the caller tries again later.
    if (db_) sqlite3_busy_timeout(db_, 0);
    known_ = nullptr;
    skipped_ = nullptr;
    return result;
}

bool SettingsStore::read(const std::string& file, Values& values, std::string& why,
                         const std::set<std::string, std::less<>>& known, Skipped& skipped) {
    values.clear();
    SettingsStore store;
    store.file_ = file;
    store.known_ = &known;
    store.skipped_ = &skipped;
    std::string first; // the plain open says more than the fallback
    // A write-ahead log store in a folder that can't be written can only be read as a file
    // that nothing changes.
    for (const std::string& name : {file, uriOf(file) + "?immutable=1"}) {
        store.close();
        const int flags = SQLITE_OPEN_READONLY | (name == file ? 0 : SQLITE_OPEN_URI);
        int rc = sqlite3_open_v2(name.c_str(), &store.db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            store.failure(rc, why);
            if (first.empty()) first = why;
            continue;
        }
        sqlite3_extended_result_codes(store.db_, 1);
        bool fresh = false;
        skipped = {};
        if (store.checkLayout(fresh, why) == Opened::Ok && !fresh && store.load(values, why) == Opened::Ok) return true;
        if (fresh) why = "no settings in it";
        values.clear();
        if (first.empty()) first = why;
    }
    why = first;
    return false;
}

void SettingsStore::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    // Closing the last connection checkpoints the write-ahead log into the file.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SettingsStore::Opened SettingsStore::prepare(Values& values, std::string& why) {
    Opened result = checkIntegrity(why);
    bool fresh = false;
    if (result == Opened::Ok) result = checkLayout(fresh, why);
    if (result == Opened::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        why = "read-only";
        return Opened::Unavailable;
    }
    if (result == Opened::Ok) result = configureJournal(why);
    if (result == Opened::Ok && fresh) result = createLayout(why);
    if (result == Opened::Ok) result = load(values, why);
    if (result == Opened::Ok && !unreadable_.empty()) dropUnreadable();
    if (result == Opened::Ok) {
        int rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
        if (rc != SQLITE_OK) result = failure(rc, why);
    }
    return result;
}

SettingsStore::Opened SettingsStore::checkIntegrity(std::string& why) {
    Statement check(db_, "PRAGMA integrity_check");
    if (!check.prepared()) return failure(check.rc(), why);
    if (check.step() != SQLITE_ROW) return failure(check.rc(), why);
    std::string verdict = check.text(0);
    if (verdict == "ok") return Opened::Ok;
    // The verdict spans lines; the report is one.
    for (char& c : verdict)
        if (c == '\n') c = ' ';
    if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
    why = "integrity check: " + verdict;
    return Opened::Broken;
}

SettingsStore::Opened SettingsStore::checkLayout(bool& fresh, std::string& why) {
    Statement version(db_, "SELECT (SELECT user_version FROM pragma_user_version),"
                           " (SELECT count(*) FROM sqlite_master)");
    if (!version.prepared() || version.step() != SQLITE_ROW) return failure(version.rc(), why);
    int layout = sqlite3_column_int(version.get(), 0);
    int objects = sqlite3_column_int(version.get(), 1);
    fresh = layout == 0 && objects == 0;
    if (fresh) return Opened::Ok;
    if (layout != kLayoutVersion) {
        why = layout == 0 ? "not a settings store" : "unknown layout version " + std::to_string(layout);
        return Opened::Broken;
    }
    Statement columns(db_, "SELECT group_concat(name, ',') FROM"
                           " (SELECT name FROM pragma_table_info('settings') ORDER BY cid)");
    if (!columns.prepared() || columns.step() != SQLITE_ROW) return failure(columns.rc(), why);
    if (columns.text(0) == "key,type,value") return Opened::Ok;
    why = "no settings table";
    return Opened::Broken;
}

SettingsStore::Opened SettingsStore::createLayout(std::string& why) {
    // One transaction, so a kill during creation leaves an empty file, not half a layout.
    int rc = sqlite3_exec(db_, kCreateLayout, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return Opened::Ok;
    Opened result = failure(rc, why);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

SettingsStore::Opened SettingsStore::configureJournal(std::string& why) {
    Statement mode(db_, "PRAGMA journal_mode = WAL");
    if (!mode.prepared() || mode.step() != SQLITE_ROW) return failure(mode.rc(), why);
    // A write-ahead log commit is atomic against a kill without a sync per write; a power cut
    // may lose the last writes but never the file. A rollback journal needs the full syncs.
    const char* sync = mode.text(0) == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL";
    int rc = sqlite3_exec(db_, sync, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Opened::Ok : failure(rc, why);
}

SettingsStore::Opened SettingsStore::load(Values& values, std::string& why) {
    unreadable_.clear();
    Statement rows(db_, "SELECT key, type, value FROM settings");
    if (!rows.prepared()) return failure(rows.rc(), why);
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        std::string key = rows.text(0);
        std::optional<Settings::Value> value = rowValue(rows);
        if (!value) {
            // No read could ever give it back: it goes, once the store can be written.
            if (skipped_ && skipped_->unreadable++ == 0)
                skipped_->firstUnreadable = "\"" + excerpt(key) + "\" of type " + excerpt(rows.text(1));
            unreadable_.push_back(std::move(key));
        } else if (known_ && !known_->empty() && !known_->count(key)) {
            if (skipped_) ++skipped_->unknown;
        } else {
            values.insert_or_assign(std::move(key), std::move(*value));
        }
    }
    return rc == SQLITE_DONE ? Opened::Ok : failure(rows.rc(), why);
}

void SettingsStore::dropUnreadable() {
    Statement drop(db_, "DELETE FROM settings WHERE key = ?1");
    // One transaction: all of them go or none.
    int rc = drop.prepared() ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : drop.rc();
    for (std::size_t i = 0; rc == SQLITE_OK && i < unreadable_.size(); ++i) {
        const std::string& key = unreadable_[i];
        sqlite3_bind_text(drop.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        rc = drop.step() == SQLITE_DONE ? SQLITE_OK : drop.rc();
        sqlite3_reset(drop.get());
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        if (skipped_) skipped_->dropped = true;
        files::noteWritten();
    } else if (!sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A store that can't drop them is used all the same: they are only said again next time.
    unreadable_.clear();
}

bool SettingsStore::upsert(std::string_view key, const Settings::Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const bool* b = std::get_if<bool>(&value)) {
        sqlite3_bind_text(upsert_, 2, "bool", -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, *b ? 1 : 0);
    } else if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

bool SettingsStore::write(const Values& changes, std::string& why) {
    if (!upsert_) {
        why = "the store is closed";
        return false;
    }
    if (changes.empty()) return true;
    // A single upsert is a transaction of its own.
    const bool several = changes.size() > 1;
    bool ok = !several || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) ok = upsert(it->first, it->second);
    if (ok && several) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        why = reasonOf(db_, sqlite3_extended_errcode(db_), file_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (ok) files::noteWritten();
    return ok;
}

std::string SettingsStore::moveAside(const std::string& file) {
    for (int n = 1; n < 100000; ++n) {
        std::string backup = file + ".broken-" + std::to_string(n);
        if (exists(backup)) continue;
        // SQLite has already dropped a log or journal it could not use with this file.
        std::error_code ec;
        std::filesystem::rename(file, backup, ec);
        return ec ? std::string() : backup;
    }
    return {};
}

SettingsStore::Opened SettingsStore::failure(int rc, std::string& why) const {
    why = reasonOf(db_, db_ ? sqlite3_extended_errcode(db_) : rc, file_);
    return isDamage(rc) ? Opened::Broken : Opened::Unavailable;
}

} // namespace engine
