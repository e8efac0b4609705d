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
#include <set>
#include <string>

namespace {

std::string gDir;
sqlite3* gStore = nullptr; // a second connection that reads what the game wrote

const std::set<std::string>& catalogue() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k = {
            keys::touchState, keys::soundState, keys::effectState, keys::firstStart, keys::justOnce,
            keys::isAdLoaded, keys::firstLoad, keys::selectionCheck, keys::check1, keys::check2, keys::check3,
            keys::check4, keys::scaleY, keys::adData, keys::bannerAllowed, keys::unityAdLoaded,
            keys::video10Viewed, keys::video20Viewed, keys::video30Viewed, keys::handPointerPosition,
            keys::isOnMain, keys::isAdShowing, keys::isOnLoading, keys::useCase, keys::load, keys::show,
            keys::rulesMetaResponce, keys::rulesExitMetaResponce, keys::adImagePath, keys::exitImagePath,
            keys::newImagePath, keys::laodingImages, keys::downloadAdImageComplete,
            keys::downloadExitImageComplete, keys::downloadThumbImageComplete,
        };
        // The reply codes' own flags, which the bridge names by code.
        for (const char* code : {"11", "12", "13", "21", "22", "23", "31", "32", "33"})
            k.insert(std::string("video") + code + "Viewed");
        return k;
    }();
    return keys;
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
