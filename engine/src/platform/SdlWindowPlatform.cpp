#include "platform/SdlWindowPlatform.hpp"

#include "audio/MixerAudio.hpp"
#include "audio/SilentAudio.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "runner/Recorder.hpp"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define HEARTMEND_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEARTMEND_LEAK_CHECKED 1
#endif
#endif

#ifdef HEARTMEND_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine::platform {
namespace {

#ifdef HEARTMEND_LEAK_CHECKED
// SDL unloads the GL driver with the window, and LeakSanitizer can neither name nor suppress
// what an unloaded library left behind: keep every library loaded so far to the end.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void pinLoadedLibraries() {}
#endif

// Further behind than this (a debugger stop, a dragged window), the clock starts over
// rather than racing through the missed frames.
constexpr double kMaxLagSeconds = 0.25;

// SDL shows a software renderer's frames through a GL renderer where it can, which loads the
// whole GL driver (95 MB with Mesa's software rasteriser, before a single picture) to show
// what the window system shows directly. A setting of the player's own still wins.
void presentSoftwareFramesDirectly() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

} // namespace

// Under LeakSanitizer: the system's D-Bus and GL driver libraries that SDL loads for a window
// keep one-off allocations to the end of the process. Ours are still all reported.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGL.so\n"
           "leak:libLLVM\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n";
}

SdlWindowPlatform::~SdlWindowPlatform() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowPlatform::open(Size frame) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("can't start the video system: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && SDL_strcasecmp(driver, "software") == 0)
        presentSoftwareFramesDirectly();
    window_ = SDL_CreateWindow(application().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(frame.width), int(frame.height), SDL_WINDOW_RESIZABLE | extraWindowFlags_);
    if (!window_) {
        logError("can't open the window: %s", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        presentSoftwareFramesDirectly();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        logError("can't draw in the window: %s", SDL_GetError());
        return false;
    }
    pinLoadedLibraries();
    updateFrameSize();
    return true;
}

void SdlWindowPlatform::updateFrameSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    View* view = Director::instance().view();
    if (view->frameSize().width == float(w) && view->frameSize().height == float(h)) return;
    view->setFrameSize({float(w), float(h)});
    // The renderer's own idea of the output can lag behind a size event it has not seen yet.
    SDL_RenderSetViewport(renderer_, nullptr);
}

Vec2 SdlWindowPlatform::pixelsPerUnit() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size frame = Director::instance().view()->frameSize();
    if (ww <= 0 || wh <= 0) return {1.f, 1.f};
    return {frame.width / float(ww), frame.height / float(wh)};
}

void SdlWindowPlatform::pollEvents(InputQueue& input, AppDelegate& delegate) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, input, delegate);
    // Not every window system reports every size change (full screen and back above all).
    updateFrameSize();
    urls_.reap();
}

void SdlWindowPlatform::handle(const SDL_Event& e, InputQueue& input, AppDelegate& delegate) {
    switch (e.type) {
    case SDL_QUIT: Director::instance().end(0); return;
    case SDL_WINDOWEVENT: handleWindowEvent(e.window, delegate); return;
    case SDL_APP_WILLENTERBACKGROUND: goBackground(delegate); return;
    case SDL_APP_DIDENTERFOREGROUND: goForeground(delegate); return;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            toggleFullScreen();
            return;
        }
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
            Director& director = Director::instance();
            director.setDisplayStats(!director.displayStats());
            return;
        }
        break;
    default: break;
    }
    if (auto event = input_.map(e, pixelsPerUnit(), Director::instance().view()->frameSize())) input.push_back(*event);
}

void SdlWindowPlatform::handleWindowEvent(const SDL_WindowEvent& e, AppDelegate& delegate) {
    switch (e.event) {
    // SDL turns closing the last window into a quit event as well; ending twice is harmless.
    case SDL_WINDOWEVENT_CLOSE: Director::instance().end(0); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: updateFrameSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: goBackground(delegate); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: goForeground(delegate); break;
    default: break;
    }
}

void SdlWindowPlatform::goBackground(AppDelegate& delegate) {
    if (background_) return;
    background_ = true;
    if (auto* recorder = runner::Recorder::active()) recorder->background();
    delegate.enterBackground();
}

void SdlWindowPlatform::goForeground(AppDelegate& delegate) {
    if (!background_) return;
    background_ = false;
    nextFrame_ = 0; // the time away is not made up for
    if (auto* recorder = runner::Recorder::active()) recorder->foreground();
    delegate.enterForeground();
}

void SdlWindowPlatform::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logError("can't switch full screen: %s", SDL_GetError());
        return;
    }
    // Some window systems leave the window at the screen's size: give it its own back.
    if (full && windowed_.width > 0 && windowed_.height > 0)
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    updateFrameSize();
}

void SdlWindowPlatform::idle() {
    SDL_WaitEventTimeout(nullptr, 100);
    nextFrame_ = 0;
}

void SdlWindowPlatform::showStats(const std::string& line) {
    std::string title = application().windowTitle;
    if (!line.empty()) title.append(" | ").append(line);
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindowPlatform::present() { SDL_RenderPresent(renderer_); }

void SdlWindowPlatform::pace(double interval) {
    const double freq = double(SDL_GetPerformanceFrequency());
    const auto step = std::uint64_t(interval * freq);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrame_ == 0 || now > nextFrame_ + std::uint64_t(kMaxLagSeconds * freq)) nextFrame_ = now;
    nextFrame_ += step;
    const std::uint64_t after = SDL_GetPerformanceCounter();
    if (after < nextFrame_) SDL_Delay(Uint32(double(nextFrame_ - after) * 1000.0 / freq));
}

std::unique_ptr<audio::AudioBackend> SdlWindowPlatform::makeAudio() {
    if (auto mixer = audio::MixerAudio::open()) return mixer;
    return std::make_unique<audio::SilentAudio>();
}

} // namespace engine::platform
