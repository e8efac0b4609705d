#include "engine/Application.hpp"

#include "audio/AudioBackend.hpp"
#include "content/LookupLog.hpp"
#include "core/TraceWriter.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Settings.hpp"
#include "engine/Trace.hpp"
#include "platform/CommandLine.hpp"
#include "platform/FrameLoop.hpp"
#include "platform/HeadlessPlatform.hpp"
#include "platform/SdlWindowPlatform.hpp"
#include "platform/UrlOpener.hpp"
#include "render/PictureDecoder.hpp"
#include "render/Render.hpp"
#include "runner/Monkey.hpp"
#include "runner/Recorder.hpp"
#include "runner/ScriptParser.hpp"
#include "runner/ScriptRunner.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPlatform.hpp"
#endif

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

using platform::Options;

constexpr double kTimeEpsilon = 1e-9;

// The platform of the run under way, for openURL; null outside runApplication.
platform::Platform* gPlatform = nullptr;
bool gScripted = false;
bool gNoHost = false;

std::function<void(const std::string&)>& linkFailureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

AppDescription& currentApp() {
    static AppDescription app;
    return app;
}

// The whole file; nothing, with the system's reason in `why`, when it can't be read to the end
// (a folder opens like a file and only fails on reading).
std::optional<std::string> readText(const std::string& file, std::string& why) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string text;
    char chunk[8192];
    std::size_t n = 0;
    while (in && (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, n);
    if (!in || std::ferror(in.get())) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

// One run of the game: sets everything up in order and takes it all down again, whichever
// way the run ends.
class Session {
public:
    explicit Session(Options options) : options_(std::move(options)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    int run(AppDelegate& delegate);

private:
    bool openStore();
    bool openPlatform();
    int loop(AppDelegate& delegate);

    const Options options_;
    runner::Script script_;
    runner::Recorder recorder_;
    std::unique_ptr<platform::Platform> platform_;
    bool sdlStarted_ = false;
};

int Session::run(AppDelegate& delegate) {
    setVerbose(options_.verbose);
    if (!options_.trace.empty() && !trace::open(options_.trace)) {
        std::fprintf(stderr, "can't write the trace to '%s'\n", options_.trace.c_str());
        return 1;
    }
    if (!options_.script.empty() && options_.monkey) {
        logError("--script and --monkey both drive the run: give one");
        return 2;
    }
    if (!options_.script.empty()) {
        std::string why;
        auto text = readText(options_.script, why);
        if (!text) {
            logError("can't read the script '%s': %s", options_.script.c_str(), why.c_str());
            return 2;
        }
        script_ = runner::Script::parse(*text, options_.script);
        if (!script_.ok()) {
            logError("%s", script_.error.c_str());
            return 2;
        }
    }
    if (!options_.lookups.empty()) content::LookupLog::instance().start();
    openStore();
    if (!openPlatform()) return 1;
    gNoHost = options_.noHost || options_.headless;
    if (!delegate.applicationStart()) {
        logError("the game did not start");
        return 1;
    }
    // After the game's start-up, which sets its own preference.
    if (options_.stats) Director::instance().setDisplayStats(true);
    // After the start: the game sets its frame interval there.
    if (!options_.record.empty() && !recorder_.start(options_.record, platform::FrameLoop::interval())) return 1;
    const int status = loop(delegate);
    if (!options_.record.empty() && !recorder_.stop()) return status == 0 ? 1 : status;
    return status;
}

bool Session::openStore() {
    Files& files = Files::instance();
    if (!options_.assets.empty()) files.setResourceRoot(options_.assets);
    if (!options_.dataDir.empty()) files.setWritablePath(options_.dataDir);
#ifdef __EMSCRIPTEN__
    // The page's files are in memory, where every lookup is a walk through JavaScript, and
    // they change only as its packages arrive, which the page tells the game (WebPlatform).
    files.keepListings(true);
#endif
    // A store that can't be opened is reported and kept in memory: the game still runs.
    Settings::instance().setKnownKeys(application().settingsKeys);
    return Settings::instance().open(files.writablePath() + "settings.db");
}

bool Session::openPlatform() {
    if (SDL_Init(0) != 0) {
        logError("can't start SDL: %s", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (options_.headless) platform_ = std::make_unique<platform::HeadlessPlatform>();
#ifdef __EMSCRIPTEN__
    else platform_ = std::make_unique<platform::WebPlatform>();
#else
    else platform_ = std::make_unique<platform::SdlWindowPlatform>();
#endif
    if (!platform_->open(options_.frame)) return false;
    render::setRenderer(platform_->renderer());
    audio::setBackend(platform_->makeAudio());
    gPlatform = platform_.get();
    return true;
}

int Session::loop(AppDelegate& delegate) {
#ifdef __EMSCRIPTEN__
    // The page calls the frames from here on; this run is never taken down.
    if (!options_.headless) {
        platform::WebPlatform::runFrames(std::make_unique<platform::FrameLoop>(*platform_, delegate));
        return 0;
    }
#endif
    platform::FrameLoop frames(*platform_, delegate);
    frames.setPaced(!options_.fast);
    gScripted = !options_.script.empty() || options_.monkey.has_value();
    if (!options_.script.empty())
        return runner::ScriptRunner(frames, options_.script, options_.until).run(script_.commands);
    if (options_.monkey)
        return runner::Monkey(frames, delegate.monkeyRules(), std::uint32_t(*options_.monkey), long(options_.events))
            .run();
    Director& director = Director::instance();
    while (!director.hasEnded()) {
        if (options_.until && director.time() + kTimeEpsilon >= *options_.until) return 0;
        // Headless, nothing could bring a stopped game back.
        if (!frames.runFrame() && options_.headless && !director.isAnimating()) return 0;
    }
    return director.exitStatus();
}

Session::~Session() {
    // While the clock still tells the end of the run: changes lost here are said at that time.
    Settings::instance().close();
    // The scene goes first: its textures belong to the renderer, its sounds to the mixer.
    Director::instance().reset();
    audio::setBackend(nullptr);
    gPlatform = nullptr;
    render::setRenderer(nullptr);
    platform_.reset();
    trace::close();
    // Before SDL_image goes: the worker may be decoding with it.
    render::PictureDecoder::shared().stop();
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace

void setApplication(const AppDescription& app) {
    currentApp() = app;
    Files::instance().setApplication(app);
}

const AppDescription& application() { return currentApp(); }

int runApplication(int argc, char** argv, AppDelegate& delegate) {
#if defined(__GLIBC__)
    // Pictures come and go a screen at a time, in blocks of up to megabytes (pixels, the
    // driver's copies of them). Have every large block mapped from the system and handed
    // back when freed: glibc's adaptive threshold would keep them in the heap after the
    // first screen, where the next screen's smaller blocks pin them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::string program = argc > 0 && argv[0] ? argv[0] : application().name;
    const auto line = platform::CommandLine::parse(argc, argv);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), line.error.c_str(),
                     platform::CommandLine::usage(program).c_str());
        return 2;
    }
    if (line.options.help) {
        std::fputs(platform::CommandLine::usage(program).c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The browser's window loop outlives this call: so does its run.
    if (!line.options.headless) return (new Session(line.options))->run(delegate);
#endif
    int status = 0;
    {
        Session session(line.options);
        status = session.run(delegate);
    }
    // The trace is closed with the session: a trace cut short fails the run.
    if (!line.options.trace.empty() && trace::failed() && status == 0) status = 1;
    if (!line.options.lookups.empty() && !content::LookupLog::instance().write(line.options.lookups)) {
        std::fprintf(stderr, "can't write the lookups to '%s'\n", line.options.lookups.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

bool hasWindow() { return gPlatform && gPlatform->drawsEveryFrame(); }

bool isScriptedRun() { return gScripted; }
bool wantsStandInHost() { return !gNoHost; }

void openURL(const std::string& url) {
    trace::event("url", {{"url", url}});
    if (platform::hasControlCharacters(url)) {
        // Not echoed: a line break in it would forge a log line.
        logError("not opening a link with control characters in it (%zu bytes)", url.size());
        return;
    }
    if (!platform::isOpenableUrl(url)) {
        logError("not opening '%s': only http, https and market links are opened", url.c_str());
        return;
    }
    if (gPlatform) gPlatform->openURL(url);
}

bool openContentPage(const std::string& name) {
    const std::string found = Files::instance().fullPath(name);
    if (found.empty()) {
        logError("no page '%s' among the game's content", name.c_str());
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The site carries the page beside index.html under its own name.
    const std::string url = name;
#else
    std::error_code ec;
    const std::string path = std::filesystem::absolute(found, ec).lexically_normal().string();
    std::string url = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : ec ? found : path) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || std::strchr("/-._~", c)) {
            url += c;
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 15];
        }
    }
#endif
    // Made here from our own content, so it skips the web-and-store rule the game's links keep.
    trace::event("url", {{"url", url}});
    if (gPlatform) gPlatform->openURL(url);
    return true;
}

bool offerDownload(const std::string& file, const std::string& name) {
    return gPlatform && gPlatform->offerDownload(file, name);
}

void setLinkFailureHandler(std::function<void(const std::string& url)> handler) {
    linkFailureHandler() = std::move(handler);
}

namespace platform {
void linkNotOpened(const std::string& url) {
    if (auto& handler = linkFailureHandler()) handler(url);
}
} // namespace platform

} // namespace engine
