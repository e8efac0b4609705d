#include "platform/FrameLoop.hpp"

#include "engine/Files.hpp"
#include "platform/Platform.hpp"
#include "platform/RendererPng.hpp"
#include "render/Render.hpp"
#include "runner/Recorder.hpp"

namespace engine::platform {

double FrameLoop::interval() {
    const double i = Director::instance().animationInterval();
    return i > 0.0 ? i : 1.0 / 60;
}

bool FrameLoop::runFrame(const std::function<void()>& input) {
    Director& director = Director::instance();
    platform_.pollEvents(queue_, delegate_);
    if (director.hasEnded()) return false;
    if (!director.isAnimating()) {
        queue_.clear(); // touches and keys of a minimised window are nobody's
        platform_.idle();
        return false;
    }
    const double dt = interval();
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
    if (platform_.drawsEveryFrame() || !captures.empty()) render::drawFrame(director);
    // Read back before presenting: after that the back buffer's content is undefined.
    writeCaptures(std::move(captures));
    platform_.present();
    director.endFrame();
    platform_.pace(dt);
    return true;
}

void FrameLoop::writeCaptures(std::vector<Director::CaptureRequest> requests) {
    Director& director = Director::instance();
    for (auto& request : requests) {
        const std::string path = Files::instance().writablePath() + request.file;
        const bool ok = writePng(platform_.renderer(), path);
        director.captureDone(std::move(request), ok, path);
    }
}

bool FrameLoop::screenshot(const std::string& file) {
    render::drawFrame(Director::instance());
    return writePng(platform_.renderer(), file);
}

} // namespace engine::platform
