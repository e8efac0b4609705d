// Any text from the host, the way the Java part hands it over: queued, then delivered to the
// native entry on the next pump. Whatever it says, the game may only write settings keys of
// its catalogue.
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"

#include "engine/Host.hpp"
#include "engine/Settings.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

namespace {

std::string gDir;
sqlite3* gStore = nullptr; // a second connection that reads what the game wrote

const std::set<std::string>& catalogue() {
    static const std::set<std::string> known(std::begin(keys::all), std::end(keys::all));
    return known;
}

void checkStoredKeys() {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(gStore, "SELECT key FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "settings store unreadable: %s\n", sqlite3_errmsg(gStore));
        std::abort();
    }
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (!key || !catalogue().count(key)) {
            std::fprintf(stderr, "a message wrote the settings key '%s', which is not in the catalogue\n",
                         key ? key : "(null)");
            std::abort();
        }
    }
    sqlite3_finalize(rows);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "heartmend-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    gDir = pattern;
    const std::string file = gDir + "/settings.db";
    if (!engine::Settings::instance().open(file) ||
        sqlite3_open_v2(file.c_str(), &gStore, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "no settings store in %s\n", gDir.c_str());
        std::abort();
    }
    std::atexit([] {
        sqlite3_close(gStore);
        engine::Settings::instance().close();
        std::error_code ec;
        std::filesystem::remove_all(gDir, ec);
    });
    InstallBridge();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::host::post(std::string(reinterpret_cast<const char*>(data), size));
    engine::host::pump();
    checkStoredKeys();
    return 0;
}
