#pragma once

#include "engine/AppDescription.hpp"
#include "engine/Monkey.hpp"

#include <functional>
#include <string>

namespace engine {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

// What the engine calls on the game.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    // Asked before the view exists.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    virtual bool applicationStart() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // What the random player needs to know; a game without rules is played without checks.
    virtual MonkeyRules monkeyRules() const { return {}; }
};

// Parses the command line (--headless, --script, --trace, --data-dir, --until ...), sets up
// the window or the headless runner, calls the delegate and runs the loop. Returns the
// process exit status. In the browser the window's loop runs on after this returns, on the
// page's frame callback: the delegate must then live as long as the page.
int runApplication(int argc, char** argv, AppDelegate& delegate);

// True while the game runs in a window (not headless, not before the platform is up).
bool hasWindow();
// True when a script or the random player plays this run, not a person: what the run writes
// for a player (photos) then stays in its data folder.
bool isScriptedRun();
// False headless and with --no-host: nothing stands in for the phone's host, whose part (ads,
// videos, the photo's copy) the run's script plays with its bridge lines.
bool wantsStandInHost();

// Asks the platform to open a link (the system's URL handler in the window, a new tab in
// the browser).
void openURL(const std::string& url);
// Opens a page shipped with the game's content (`name`, found through the search paths): the
// file itself with the system's handler on a computer, the page of that name beside the game
// on its web site in the browser. The trace shows it as a link like any other. False (with an
// error line) when the content has no such page.
bool openContentPage(const std::string& name);
// Called on the main thread when a link could not be opened (no program for it), so the game
// can tell the player. One handler; an empty one removes it.
void setLinkFailureHandler(std::function<void(const std::string& url)> handler);

// In the browser: hands a file to the player as a download named `name`. False where the
// platform has no downloads (the window, headless) or the file can't be read.
bool offerDownload(const std::string& file, const std::string& name);

} // namespace engine
