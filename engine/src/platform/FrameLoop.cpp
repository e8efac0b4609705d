#include "platform/FrameLoop.hpp"

#include "content/ReadAhead.hpp"
#include "engine/Files.hpp"
#include "engine/Scene.hpp"
#include "files/WriteCount.hpp"
#include "platform/Platform.hpp"
#include "platform/RendererPng.hpp"
#include "render/PictureDecoder.hpp"
#include "render/Render.hpp"
#include "runner/Recorder.hpp"

#include "engine/Log.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine::platform {

namespace {

// How often the window's statistics line is brought up to date, in game seconds.
constexpr double kStatsLineInterval = 0.5;
// Main-thread time a frame may spend making textures of pictures decoded ahead of their first
// draw. With no worker this thread decodes them as well, in what is left of a frame of this
// length once the frame's own work is done: most of the frames of a fade have nearly nothing
// else to do, and the frame that builds the next screen is left alone.
constexpr double kDecodeAheadMs = 4.0;
constexpr double kDecodeHereUntilMs = 12.0;
// Main-thread time a frame may spend writing a capture's file where there is no worker.
constexpr double kCaptureSliceMs = 6.0;

double millisecondsSince(std::uint64_t start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

} // namespace

FrameLoop::~FrameLoop() {
    if (auto last = stats_.finish(); last && Director::instance().displayStats()) report(*last);
}

double FrameLoop::interval() {
    const double i = Director::instance().animationInterval();
    return i > 0.0 ? i : 1.0 / 60;
}

bool FrameLoop::runFrame(const std::function<void()>& input) {
    Director& director = Director::instance();
    const std::uint64_t start = SDL_GetPerformanceCounter();
    FrameStats::Parts parts;
    std::uint64_t lap = start;
    // The time since the last step ended, into `part`.
    auto step = [&lap](double& part) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        part += double(now - lap) * 1000.0 / double(SDL_GetPerformanceFrequency());
        lap = now;
    };
    render::takePictureWork(); // what came between frames is no frame's
    platform_.pollEvents(queue_, delegate_);
    if (director.hasEnded()) return false;
    if (!director.isAnimating()) {
        queue_.clear(); // touches and keys of a minimised window are nobody's
        platform_.idle();
        return false;
    }
    const double dt = interval();
    // Before the director's frame, whose update runs the answers' callbacks.
    captures_.writeSome(kCaptureSliceMs);
    answerCaptures(false);
    step(parts.input);
    // Before the director's frame: that is where the host's messages are delivered.
    if (auto* recorder = runner::Recorder::active()) {
        recorder->frameBegins();
        recorder->shape(queue_);
    }
    director.beginFrame(dt);
    for (const InputEvent& e : queue_) deliver(e, director.eventDispatcher());
    queue_.clear();
    if (input) input();
    director.update();
    auto captures = director.takeCaptureRequests();
    step(parts.update);
    int drawCalls = -1;
    // Headless draws only for pictures asked for, so it decodes nothing it does not draw.
    if (platform_.drawsEveryFrame())
        director.textureCache().decodeAhead(
            render::PictureDecoder::shared().hasWorker() ? kDecodeAheadMs
                                                         : std::max(0.0, kDecodeHereUntilMs - millisecondsSince(start)),
            {director.runningScene(), director.overlay()}, director.drawnScene() != director.runningScene());
    // With no worker, a frame with time to spare reads files ahead of the screens that need
    // them, so the frame that builds one has less to read; never a frame of a switch (the
    // statistics count a screen's first frame as one, even without a fade).
    if (!render::PictureDecoder::shared().hasWorker() && !director.isInTransition() &&
        director.sceneSwitches() == switchesSeen_)
        content::ReadAhead::instance().readSome(kDecodeHereUntilMs - millisecondsSince(start));
    switchesSeen_ = director.sceneSwitches();
    step(parts.ahead);
    if (!captures.empty()) {
        // The game's own picture: what the host lays over it (a banner) is not part of a
        // capture, as on a phone, where those are views of their own. Read back before
        // presenting: after that the back buffer's content is undefined.
        drawCalls = render::drawFrame(director, false);
        writeCaptures(std::move(captures));
        step(parts.capture);
        // What was read back is the frame to show but for the overlay, which goes on top; only
        // a fade's veil, which lies over the overlay too, needs the frame drawn again.
        if (platform_.drawsEveryFrame())
            drawCalls = director.fadeAmount() > 0.f ? render::drawFrame(director)
                                                    : drawCalls + render::drawOverlayOver(director);
    } else if (platform_.drawsEveryFrame()) {
        drawCalls = render::drawFrame(director);
    }
    step(parts.draw);
    platform_.present();
    step(parts.present);
    director.endFrame();
    step(parts.end);
    const render::PictureWork pictures = render::takePictureWork();
    parts.decode = pictures.decodeMs;
    parts.upload = pictures.uploadMs;
    countFrame(millisecondsSince(start), parts);
    if (drawCalls >= 0) stats_.addDraw(drawCalls);
    showStats();
    if (paced_) platform_.pace(dt);
    return true;
}

void FrameLoop::countFrame(double ms, const FrameStats::Parts& parts) {
    Director& director = Director::instance();
    const Scene* scene = director.runningScene();
    if (!scene) return;
    const bool switching = director.isInTransition();
    auto ended = stats_.addFrame(scene->screenName(), director.sceneSwitches(), switching, ms, parts,
                                 director.frameCount(), platform_.drawsEveryFrame() && director.displayStats());
    if (ended && director.displayStats()) report(*ended);
}

void FrameLoop::showStats() {
    Director& director = Director::instance();
    const FrameStats::Screen* screen = stats_.current();
    if (!director.displayStats() || !screen) {
        if (statsShownAt_ >= 0.0) platform_.showStats("");
        statsShownAt_ = -1.0;
        return;
    }
    if (statsShownAt_ >= 0.0 && director.time() < statsShownAt_ + kStatsLineInterval) return;
    statsShownAt_ = director.time();
    platform_.showStats(screen->describe());
}

void FrameLoop::writeCaptures(std::vector<Director::CaptureRequest> requests) {
    for (auto& request : requests) {
        std::string path = Files::instance().writablePath() + request.file;
        SDL_Surface* pixels = readPixels(platform_.renderer());
        if (!pixels) {
            logError("can't read the frame back for '%s': %s", path.c_str(), SDL_GetError());
            answerCaptures(true); // the earlier ones first: answered in the order asked
            Director::instance().captureDone(std::move(request), false, path);
            continue;
        }
        captures_.start(std::move(request), std::move(path), pixels);
    }
    // Headless (the platform that draws only what is asked for) runs on a virtual clock, and an
    // unpaced window's frames stand for no wall time either: the file is waited for here, so a
    // script sees the capture answered on the same frame whatever the machine's load.
    if (!platform_.drawsEveryFrame() || !paced_) answerCaptures(true);
}

void FrameLoop::answerCaptures(bool wait) {
    Director& director = Director::instance();
    for (auto& done : captures_.takeFinished(wait)) {
        if (done.ok) {
            files::noteWritten();
            director.textureCache().usePicture(done.path, done.pixels);
        } else {
            logError("%s", done.error.c_str());
            SDL_FreeSurface(done.pixels);
        }
        director.captureDone(std::move(done.request), done.ok, done.path);
    }
}

bool FrameLoop::screenshot(const std::string& file) {
    stats_.addDraw(render::drawFrame(Director::instance()));
    // A test run writes many: a quick zlib level, the same pixels.
    return writePng(platform_.renderer(), file, PngCompression::Fast);
}

} // namespace engine::platform
