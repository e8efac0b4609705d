#include "platform/web/WebPlatform.hpp"

#include "engine/AppDescription.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "files/WriteCount.hpp"
#include "platform/UrlOpener.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL_render.h>
#include <SDL_video.h>

namespace engine::platform {
namespace {

// Further behind than this (a stalled tab), the clock starts over rather than racing.
constexpr double kMaxLagSeconds = 0.25;
// A callback a little early still runs its frame: otherwise a 60 Hz display beats against
// the 30 Hz game and drops frames.
constexpr double kEarlySeconds = 0.004;
constexpr int kMaxFramesPerCallback = 4;

WebPlatform* gWeb = nullptr;

// The page (page.js) sets its hooks on Module under the game's name ("<name>Sync", ...); each
// one is optional.
EM_JS(void, pageHook, (const char* hook), {
    const f = Module[UTF8ToString(hook)];
    if (f) f();
});
EM_JS(void, pageHookWith, (const char* hook, int value), {
    const f = Module[UTF8ToString(hook)];
    if (f) f(value);
});
// The page calls the game as Module._<name>_back, Module._<name>_away and Module._<name>_files.
EM_JS(void, pageNameEntries, (const char* name), {
    const n = UTF8ToString(name);
    Module['_' + n + '_back'] = Module['_engine_page_back'];
    Module['_' + n + '_away'] = Module['_engine_page_away'];
    Module['_' + n + '_files'] = Module['_engine_page_files'];
});
EM_JS(void, pageSetTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, pageOpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
EM_JS(int, pageWindowWidth, (), { return window.innerWidth | 0; });
EM_JS(int, pageWindowHeight, (), { return window.innerHeight | 0; });
EM_JS(int, pageDownload, (const char* file, const char* name), {
    try {
        const bytes = FS.readFile(UTF8ToString(file));
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {
            type:
                'image/png'
        }));
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        setTimeout(
            function() {
                URL.revokeObjectURL(link.href);
                link.remove();
            },
            10000);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The renderer compiles a shader when it first draws with it, and the browser makes the page
// wait for that: at a switch, where the fade's veil or a layer is drawn for the first time.
// Each kind of texture and a fill are drawn once before the first frame instead, then cleared.
void warmShaders(SDL_Renderer* r) {
    if (!r) return;
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(r, &red, &green, &blue, &alpha);
    SDL_GetRenderDrawBlendMode(r, &blend);
    const SDL_Rect pixel{0, 0, 1, 1};
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
        SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (!t) continue;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r, t, nullptr, &pixel);
        SDL_DestroyTexture(t);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 128);
    SDL_RenderFillRect(r, &pixel);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderFlush(r);
    SDL_SetRenderDrawBlendMode(r, blend);
    SDL_SetRenderDrawColor(r, red, green, blue, alpha);
}

void onBrowserFrame(void*) {
    if (gWeb) gWeb->tickNow();
}

} // namespace

WebPlatform::WebPlatform()
    : syncHook_(application().name + "Sync"), frameShownHook_(application().name + "FrameShown"),
      endedHook_(application().name + "Ended") {
    pageNameEntries(application().name.c_str());
}

bool WebPlatform::open(Size) {
    // The page's canvas fills the browser's window; SDL keeps it so as the window changes.
    const int w = pageWindowWidth(), h = pageWindowHeight();
    // The canvas has the screen's own pixels (a phone has two or three to a CSS pixel), not a
    // blurred enlargement; touches are mapped back through the same ratio.
    extraWindowFlags_ = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!SdlWindowPlatform::open({float(w > 0 ? w : 960), float(h > 0 ? h : 640)})) return false;
    warmShaders(renderer());
    gWeb = this;
    return true;
}

void WebPlatform::awayChanged(bool away) {
    if (!frames_) return;
    // The browser stops calling the frames of a hidden tab: the game hears of it at once.
    if (away) {
        goBackground(frames_->delegate());
        syncFiles();
    } else {
        goForeground(frames_->delegate());
        last_ = -1.0;
    }
}

void WebPlatform::pollEvents(InputQueue& input, AppDelegate& delegate) {
    SdlWindowPlatform::pollEvents(input, delegate);
    for (; backs_ > 0; --backs_) {
        input.push_back(InputEvent{InputEvent::Kind::KeyPressed, {}, KeyCode::Back});
        input.push_back(InputEvent{InputEvent::Kind::KeyReleased, {}, KeyCode::Back});
    }
}

void WebPlatform::present() {
    SdlWindowPlatform::present();
    pageHook(frameShownHook_.c_str());
}

void WebPlatform::showStats(const std::string& line) {
    std::string title = application().windowTitle;
    if (!line.empty()) title.append(" | ").append(line);
    pageSetTitle(title.c_str());
}

void WebPlatform::openURL(const std::string& url) { pageOpenTab(browserLink(url).c_str()); }

bool WebPlatform::offerDownload(const std::string& file, const std::string& name) {
    return pageDownload(file.c_str(), name.c_str()) != 0;
}

void WebPlatform::runFrames(std::unique_ptr<FrameLoop> frames) {
    if (!gWeb) return;
    gWeb->frames_ = std::move(frames);
    // 0: the browser's own frame callback; the game's interval is kept in tickNow.
    emscripten_set_main_loop_arg(onBrowserFrame, nullptr, 0, EM_FALSE);
}

void WebPlatform::tickNow() {
    const double now = emscripten_get_now();
    const double elapsed = last_ < 0.0 ? FrameLoop::interval() : (now - last_) / 1000.0;
    last_ = now;
    const double step = FrameLoop::interval();
    owed_ += elapsed;
    if (owed_ > kMaxLagSeconds) owed_ = step;
    for (int n = 0; n < kMaxFramesPerCallback && owed_ + kEarlySeconds >= step; ++n) {
        frames_->runFrame();
        owed_ -= step;
    }
    if (owed_ < -step) owed_ = 0.0;
    if (files::writeCount() != synced_) syncFiles();
    Director& director = Director::instance();
    if (director.hasEnded()) {
        emscripten_cancel_main_loop();
        syncFiles();
        pageHookWith(endedHook_.c_str(), director.exitStatus());
    }
}

void WebPlatform::syncFiles() {
    synced_ = files::writeCount();
    pageHook(syncHook_.c_str());
}

} // namespace engine::platform

// The browser's back (a phone's back gesture): the page calls this.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_back() {
    if (engine::platform::gWeb) engine::platform::gWeb->backPressed();
}

// The page is hidden, or shows its turn-your-phone screen (1), or is the game's again (0).
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_away(int away) {
    if (engine::platform::gWeb) engine::platform::gWeb->awayChanged(away != 0);
}

// A package of content has arrived: the folders are listed again.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_files() { engine::Files::instance().forgetListings(); }
