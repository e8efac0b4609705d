#include "engine/Director.hpp"

#include "action/ActionManager.hpp"
#include "action/Scheduler.hpp"
#include "audio/AudioBackend.hpp"
#include "content/ContentCache.hpp"
#include "engine/Host.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/Trace.hpp"
#include "render/Render.hpp"
#include "scene/AutoreleasePool.hpp"

#include <algorithm>

namespace engine {
namespace {

// Allows for rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999 and
// must still finish a fade of 1 second.
constexpr double kEpsilon = 1e-6;

// A finished capture whose callback waits for a later frame than the one it finished in.
struct PendingCapture {
    Director::CaptureRequest request;
    bool ok;
    std::string path;
    std::uint64_t frame;
};

} // namespace

struct Director::Impl {
    Scene* running = nullptr;
    Scene* leaving = nullptr; // the old scene while a fade runs
    Node* overlay = nullptr;
    double fadeSeconds = 0.0;
    double fadeElapsed = 0.0;
    std::uint64_t fadeFrame = 0; // the fade counts time from the frame after this one
    bool leavingLetGo = false;   // the old scene's pictures have given up their pixels
    double dt = 0.0;
    std::vector<CaptureRequest> captures;
    std::vector<PendingCapture> captured;
};

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() : view_(std::make_unique<View>("")), impl_(std::make_unique<Impl>()) {
    // Made first so they outlive the director: its teardown frees nodes that use them.
    AutoreleasePool::instance();
    ActionManager::instance();
    Scheduler::instance();
}

Director::~Director() {
    // At exit the platform's renderer may be gone already: textures must not go back to it.
    render::setRenderer(nullptr);
    Impl& s = *impl_;
    for (Node* n : {static_cast<Node*>(s.leaving), static_cast<Node*>(s.running), s.overlay}) letGo(n);
    s.leaving = s.running = nullptr;
    s.overlay = nullptr;
    // Comes last, so that anything the nodes left in the pool on their way out is freed as well.
    AutoreleasePool::instance().drain();
}

void Director::setView(std::unique_ptr<View> view) {
    if (!view) {
        logError("setView: null view ignored");
        return;
    }
    // The frame size is the platform's (the window's pixels), whoever makes the view.
    if (view_) view->setFrameSize(view_->frameSize());
    view_ = std::move(view);
}

Size Director::visibleSize() const { return view_->designResolution(); }

// Undoes the view scale and flips y, which runs down in the view and up in the scene. With design
// height 320 and scale 2, view point (100, 40) becomes (50, 300); convertToView turns it back.
Vec2 Director::convertToGL(Vec2 p) const {
    return {p.x / view_->scaleX(), view_->designResolution().height - p.y / view_->scaleY()};
}

Vec2 Director::convertToView(Vec2 p) const {
    return {p.x * view_->scaleX(), (view_->designResolution().height - p.y) * view_->scaleY()};
}

void Director::end(int status) {
    // The first call decides the exit status; later ones change nothing.
    if (ended_) return;
    ended_ = true;
    exitStatus_ = status;
    trace::event("exit", {{"status", static_cast<long long>(status)}});
}

// --- scenes ---

namespace {

void enterFully(Scene* scene) {
    // Traced before the hooks, with "enter" after them, so events the hooks cause lie between the
    // two.
    trace::event("scene", {{"name", scene->screenName()}});
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    trace::event("enter", {{"name", scene->screenName()}});
}

// The old scene goes to the pool rather than being freed at once: the call that switched
// scenes may be running inside one of its callbacks.
void leave(Scene* scene) {
    if (scene->isRunning()) scene->onExit();
    autorelease(scene);
}

} // namespace

void Director::runWithScene(Scene* scene) {
    requireAlive(scene, "runWithScene");
    if (!scene) {
        logError("runWithScene: null scene");
        return;
    }
    if (impl_->running) {
        replaceScene(scene, 0.f);
        return;
    }
    AutoreleasePool::instance().release(scene);
    impl_->running = scene;
    ++switches_;
    switchFrame_ = frames_;
    enterFully(scene);
}

void Director::replaceScene(Scene* scene, float seconds) {
    Impl& s = *impl_;
    requireAlive(scene, "replaceScene");
    if (!scene) {
        logError("replaceScene: null scene");
        return;
    }
    if (!s.running) {
        runWithScene(scene);
        return;
    }
    if (scene == s.running || scene == s.leaving || scene->parent()) {
        logError("replaceScene: the scene is already shown or in a tree");
        return;
    }
    if (s.leaving) {
        // Finish the fade under way first, so the scene in the middle gets its hooks.
        s.fadeElapsed = s.fadeSeconds;
        updateFade();
    }
    AutoreleasePool::instance().release(scene);
    Scene* old = s.running;
    s.running = scene;
    ++switches_;
    switchFrame_ = frames_;
    if (!(seconds > 0.f)) {
        leave(old);
        enterFully(scene);
        return;
    }
    trace::event("scene", {{"name", scene->screenName()}});
    s.leaving = old;
    s.fadeSeconds = seconds;
    s.fadeElapsed = 0.0;
    s.fadeFrame = frames_;
    dispatcher_.setEnabled(false);
    scene->onEnter();
    // Large pictures the old scene hides will not show again: their memory goes now, before
    // the new scene's are decoded.
    s.leavingLetGo = false;
    textures_.letGoOfLeaving(old, {scene, s.overlay}, true);
}

void Director::updateFade() {
    Impl& s = *impl_;
    if (!s.leaving) return;
    if (s.fadeElapsed < s.fadeSeconds - kEpsilon) return;
    Scene* old = s.leaving;
    // Cleared before the old scene's exit hook, so isInTransition() is already false there.
    s.leaving = nullptr;
    leave(old);
    dispatcher_.setEnabled(true);
    s.running->onEnterTransitionDidFinish();
    trace::event("enter", {{"name", s.running->screenName()}});
}

Scene* Director::runningScene() const { return impl_->running; }

bool Director::isInTransition() const { return impl_->leaving != nullptr; }

void Director::setOverlay(Node* node) {
    Impl& s = *impl_;
    requireAlive(node, "setOverlay");
    if (node == s.overlay) return;
    if (node && node->parent()) {
        logError("setOverlay: the node is already in a tree");
        return;
    }
    Node* old = s.overlay;
    // Cleared first, so overlay() returns null while the old node's exit hook runs.
    s.overlay = nullptr;
    if (old) {
        if (old->isRunning()) old->onExit();
        autorelease(old);
    }
    if (!node) return;
    // As with scenes, ownership passes from the pool to the director.
    AutoreleasePool::instance().release(node);
    s.overlay = node;
    node->onEnter();
    node->onEnterTransitionDidFinish();
}

Node* Director::overlay() const { return impl_->overlay; }

Scene* Director::drawnScene() const {
    const Impl& s = *impl_;
    // The first half of the fade draws the old scene and the second half the new one, so the
    // switch falls where the screen is black.
    if (s.leaving && s.fadeElapsed < s.fadeSeconds / 2) return s.leaving;
    return s.running;
}

// For a fade of 1 second the amount is 0.5 at 0.25 s, 1 at 0.5 s and 0.5 again at 0.75 s.
float Director::fadeAmount() const {
    const Impl& s = *impl_;
    if (!s.leaving || s.fadeSeconds <= 0.0) return 0.f;
    const double p = std::clamp(s.fadeElapsed / s.fadeSeconds, 0.0, 1.0);
    // Up to black over the old scene, then back down over the new one.
    return float(p < 0.5 ? p * 2 : (1 - p) * 2);
}

// --- captures ---

void Director::captureScreen(std::function<void(bool, const std::string&)> done, const std::string& file) {
    if (file.empty()) {
        logError("captureScreen: empty file name");
        // A refused request goes through the same queue, so its callback also comes in a later
        // frame and not from inside this call.
        if (done) impl_->captured.push_back({{std::move(done), file}, false, std::string(), frames_});
        return;
    }
    impl_->captures.push_back({std::move(done), file});
}

std::vector<Director::CaptureRequest> Director::takeCaptureRequests() {
    std::vector<CaptureRequest> out;
    // The swap empties the queue, so a request is handed out once.
    out.swap(impl_->captures);
    return out;
}

void Director::captureDone(CaptureRequest request, bool ok, const std::string& fullPath) {
    trace::event("capture", {{"file", fullPath}, {"ok", ok}});
    // Stamped with the current frame, which holds the callback back until frames_ has moved on.
    impl_->captured.push_back({std::move(request), ok, fullPath, frames_});
}

void Director::runCaptureCallbacks() {
    Impl& s = *impl_;
    // Due entries are moved out before any callback runs, because a callback may call
    // captureScreen and so add to s.captured while it would be walked.
    std::vector<PendingCapture> due;
    for (auto& c : s.captured)
        if (c.frame < frames_) due.push_back(std::move(c));
    // The moved entries still have their frame number, since moving an integer copies it, so the
    // same test finds them again.
    std::erase_if(s.captured, [&](const PendingCapture& c) { return c.frame < frames_; });
    for (auto& c : due)
        if (c.request.done) c.request.done(c.ok, c.path);
}

// --- frame loop ---

void Director::beginFrame(double dt) {
    // A negative or NaN step counts as no time, so the clock doesn't run backwards.
    impl_->dt = dt > 0.0 ? dt : 0.0;
    time_ += impl_->dt;
    ++frames_;
    host::pump();
}

void Director::update() {
    Impl& s = *impl_;
    const double dt = s.dt;
    Scheduler::instance().updateTimers(dt);
    ActionManager::instance().update(dt);
    Scheduler::instance().updateComponents(dt);
    if (s.leaving && frames_ > s.fadeFrame) {
        s.fadeElapsed += dt;
        // From the middle of the fade on the old scene is no longer drawn: what only it used
        // goes now rather than at the end, before the new scene's hidden pictures are decoded.
        if (!s.leavingLetGo && s.fadeElapsed >= s.fadeSeconds / 2) {
            s.leavingLetGo = true;
            textures_.letGoOfLeaving(s.leaving, {s.running, s.overlay}, false);
        }
        updateFade();
    }
    runCaptureCallbacks();
}

void Director::endFrame() {
    AutoreleasePool::instance().drain();
    // After the drain: the old screen's nodes are gone, so its pictures are no longer in use.
    // Its sounds and scene files go with them: what the new screen has not asked for since
    // it was built is read again when it is.
    if (!isInTransition() && textures_.sweepIfAsked()) {
        audio::releaseUnused(switchFrame_);
        content::ContentCache::instance().releaseUnused(switchFrame_);
        render::trimHeap();
    }
}

void Director::reset() {
    Impl& s = *impl_;
    // Every hook first, while the whole tree still exists; then free it.
    Node* nodes[] = {s.leaving, s.running, s.overlay};
    s.leaving = s.running = nullptr;
    s.overlay = nullptr;
    for (Node* n : nodes)
        if (n && n->isRunning()) n->onExit();
    for (Node* n : nodes) letGo(n);
    AutoreleasePool::instance().drain();
    ActionManager::instance().clear();
    Scheduler::instance().clear();
    dispatcher_.removeAllListeners();
    dispatcher_.setEnabled(true);
    dispatcher_.setAccelerometerEnabled(false);
    dispatcher_.setTouchInterceptor(nullptr);
    textures_.removeAllTextures();
    s.captures.clear();
    s.captured.clear();
    s.fadeSeconds = s.fadeElapsed = s.dt = 0.0;
    s.fadeFrame = 0;
    time_ = 0.0;
    frames_ = 0;
    switchFrame_ = 0;
    switches_ = 0;
    animating_ = true;
    ended_ = false;
    exitStatus_ = 0;
}

} // namespace engine
