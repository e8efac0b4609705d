/*
 * Describes the game to the engine through one static object, built on the first call and returned
 * by reference afterwards.
 */
#include "frame/AppInfo.hpp"
#include "frame/SettingsKeys.hpp"

#include <iterator>

const engine::AppDescription& heartmendApp() {
    static const engine::AppDescription app{
        .name = "heartmend",
        .windowTitle = "Heartmend",
        .builtContent = HEARTMEND_ASSETS_DIR,
        .javaHelperClass = "com/velloq/heartmend/AndroidNDKHelper",
        .settingsKeys = {std::begin(keys::all), std::end(keys::all)},
    };
    return app;
}
