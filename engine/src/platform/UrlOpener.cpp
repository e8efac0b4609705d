/*
 * Turns store links into web addresses, filters links by scheme, and hands a link to an external
 * opener program as a child process. Opening first collects the openers that have finished, then
 * starts a new one and remembers its pid with its link. A later reap reads each exit status, so a
 * failure can surface at once or long after the open returned true.
 */
#include "platform/UrlOpener.hpp"

#include "engine/Log.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

extern char** environ;

namespace engine::platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char may hold for
               // non-ASCII bytes.
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

} // namespace

bool hasControlCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

bool isOpenableUrl(std::string_view url) {
    if (hasControlCharacters(url)) return false;
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") || startsWithNoCase(url, "market:");
}

std::string browserLink(std::string_view url) {
    constexpr std::string_view scheme = "market:";
    if (!startsWithNoCase(url, scheme)) return std::string(url);
    std::string_view rest = url.substr(scheme.size());
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const std::string store = "https://play.google.com/store/";
    if (startsWithNoCase(rest, "details")) return std::string(store).append("apps/").append(rest);
    return store + std::string(rest);
}

pid_t spawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return -1;
#ifdef __EMSCRIPTEN__
    // A page starts no programs; the browser platform opens links itself.
    logError("can't start '%s' in a browser", args[0].c_str());
    return -1;
#else
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers borrow from args, which outlives the spawn call; the array must end in a null
    // pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_init(&attr);
#ifdef POSIX_SPAWN_SETSID
    // Its own session: a Ctrl-C that ends the game does not close the browser.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
#endif
    pid_t pid = -1;
    // The error number is the return value, not errno, and pid is only meaningful when it is 0.
    const int err = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
        logError("can't start '%s': %s", args[0].c_str(), std::strerror(err));
        return -1;
    }
    return pid;
#endif
}

bool UrlOpener::open(const std::string& url) {
    // May run onFailure for earlier links before this one is started.
    reap();
    const pid_t pid = spawnDetached({program_, url});
    if (pid < 0) {
        failed(url);
        return false;
    }
    children_.push_back({pid, url});
    return true;
}

void UrlOpener::reap() {
    std::vector<std::string> failures;
    std::erase_if(children_, [&](const Child& child) {
        int status = 0;
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        // 0 means still running, so the child stays listed.
        if (done == 0) return false;
        // If waitpid fails, status was never filled in: the entry is dropped without a report.
        if (done == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // An exit code is logged as it is, a signal as 128 plus its number: signal 9 gives
            // 137.
            logError("'%s' could not open '%s' (status %d)", program_.c_str(), child.url.c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            failures.push_back(child.url);
        }
        return true;
    });
    // After the list is settled: a handler may open another link.
    for (const std::string& url : failures) failed(url);
}

void UrlOpener::failed(const std::string& url) {
    if (onFailure) onFailure(url);
}

} // namespace engine::platform
