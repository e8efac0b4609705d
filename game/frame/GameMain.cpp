#include "frame/GameMain.hpp"
#include "frame/AppDelegate.hpp"
#include "frame/AppInfo.hpp"
#include "frame/GameContent.hpp"

#include "engine/Application.hpp"
#include "engine/Files.hpp"

#include <cstring>

namespace {

// `--check-content [--assets DIR]`: loads everything the game names and reports what is
// missing or broken, without starting the game.
bool wantsContentCheck(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-content") == 0) return true;
    }
    return false;
}

int checkContent(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) engine::Files::instance().setResourceRoot(argv[i + 1]);
    }
    AppDelegate::addSearchPaths();
    return gamecontent::check();
}

} // namespace

int gameMain(int argc, char** argv) {
    engine::setApplication(heartmendApp());
    if (wantsContentCheck(argc, argv)) return checkContent(argc, argv);
    // Static: in the browser the game's loop runs on after this returns.
    static AppDelegate app;
    return engine::runApplication(argc, argv, app);
}
