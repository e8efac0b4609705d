#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// Only web and store links go to the system's handler; file: and the like could run things.
// A link with control characters in it (a line break, a tab, a NUL) is never opened: the
// opener and its log would take it for something else.
bool isOpenableUrl(std::string_view url);
bool hasControlCharacters(std::string_view url);

// A browser can't follow a store's app link: the same place on the store's web site
// ("market://details?id=X" -> its apps page, "market://search?q=Y" -> its search). Other
// links are returned as they are.
std::string browserLink(std::string_view url);

// Starts a program (looked up on PATH) with these arguments, no shell in between, in a session
// of its own with standard input and output on /dev/null (the trace may be on standard output).
// Returns its pid, or -1 (with an error line).
pid_t spawnDetached(const std::vector<std::string>& argv);

// Opens links with an opener program (xdg-open) and collects the finished openers, so none is
// left a zombie. A link the opener could not start or that it failed on (no program for it)
// goes to onFailure, on the thread that reaps.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    ~UrlOpener() { reap(); }

    std::function<void(const std::string& url)> onFailure;

    bool open(const std::string& url);
    // Collects the openers that have finished; never waits.
    void reap();
    std::size_t running() const { return children_.size(); }

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    void failed(const std::string& url);

    std::string program_;
    std::vector<Child> children_;
};

} // namespace engine::platform
