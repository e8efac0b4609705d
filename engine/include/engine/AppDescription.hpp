#pragma once

#include <string>
#include <vector>

namespace engine {

// The names of the game the engine runs; the engine itself names no game.
struct AppDescription {
    // Lower-case word: the program name in messages, the writable folder
    // ($XDG_DATA_HOME/<name>/), the installed content (<exe dir>/../share/<name>/assets) and
    // the variable that points elsewhere (<NAME>_ASSETS).
    std::string name = "game";
    std::string windowTitle = "Game";
    // The content folder of the build tree: a built game that has no installed content beside
    // it runs in place.
    std::string builtContent;
    // JNI path of the Java class whose static RecieveCppMessage(String) takes the game's
    // messages, e.g. "org/example/game/Bridge".
    std::string javaHelperClass;
    // Every settings key the game uses: the store loads no others. Empty: every stored key.
    std::vector<std::string> settingsKeys;
};

// Set once, first thing in main, before the engine's files or the JVM link are used.
void setApplication(const AppDescription& app);
const AppDescription& application();

} // namespace engine
