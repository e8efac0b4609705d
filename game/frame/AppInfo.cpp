/*
 * Builds the game's one constant description on the first call and returns the same object
 * afterwards.
 */
#include "frame/AppInfo.hpp"

const engine::AppDescription& heartmendApp() {
    static const engine::AppDescription app{
        .name = "heartmend",
        .windowTitle = "Heartmend",
        .builtContent = HEARTMEND_ASSETS_DIR,
        .javaHelperClass = "com/velloq/heartmend/AndroidNDKHelper",
    };
    return app;
}
