#pragma once

#include "engine/Events.hpp"
#include "engine/Texture.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;

enum class ResolutionPolicy { ExactFit };

// The drawing surface as the game sees it: a frame of device pixels showing the design
// area stretched to fill it.
class View {
public:
    explicit View(std::string title) : title_(std::move(title)) {}
    const std::string& title() const { return title_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    // Device pixels of the frame.
    Size frameSize() const { return frame_; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    // Device pixels per design point, independently per axis.
    float scaleX() const { return frame_.width / design_.width; }
    float scaleY() const { return frame_.height / design_.height; }

private:
    std::string title_;
    Size design_{960, 640};
    Size frame_{960, 640};
};

// Runs one scene at a time and drives every frame: input, timers, actions, components,
// the scene switch, drawing. Lives for the whole run; the platform owns the loop.
class Director {
public:
    static Director& instance();

    // --- view ---
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return {}; }
    // View pixels (origin top left) to world points (origin bottom left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToView(Vec2 worldPoint) const;
    void setDisplayStats(bool on) { stats_ = on; }
    bool displayStats() const { return stats_; }

    // --- frame loop ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    // Background / foreground: while stopped no frame runs.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the main loop after this frame; the process exits with the status.
    void end(int status = 0);
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return exitStatus_; }
    // Seconds since start on the game's clock (virtual when headless).
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frames_; }
    // How many scene switches have been asked for so far (the first scene counts).
    std::uint64_t sceneSwitches() const { return switches_; }

    // --- scenes ---
    // The first scene: enters and finishes its entry at once.
    void runWithScene(Scene* scene);
    // Fades through black over `seconds`: the new scene enters when the fade starts and
    // finishes its entry when it ends; the old one leaves then.
    void replaceScene(Scene* scene, float seconds = 0.5f);
    // During a fade, the scene being switched to.
    Scene* runningScene() const;
    bool isInTransition() const;
    // Drawn above the running scene and offered touches first (the host's own screens).
    void setOverlay(Node* node);
    Node* overlay() const;

    // --- services ---
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    TextureCache& textureCache() { return textures_; }

    // Writes the next drawn frame to a PNG in the writable folder; done(ok, fullPath) runs
    // on the main thread on a later frame.
    void captureScreen(std::function<void(bool, const std::string&)> done, const std::string& file);

    struct CaptureRequest {
        std::function<void(bool, const std::string&)> done;
        std::string file;
    };

    // One frame, driven by the platform: beginFrame advances the clock, then the platform
    // delivers input, update runs timers, actions, components and the scene switch, the
    // platform draws, and endFrame frees what was removed from the tree.
    void beginFrame(double dt);
    void update();
    void endFrame();

    // What the platform draws: during the first half of a fade the scene being left, then
    // the new one, under a black veil of fadeAmount (0 clear, 1 black).
    Scene* drawnScene() const;
    float fadeAmount() const;
    // Captures asked for since the last frame; the platform writes them after drawing and
    // reports back, and the callbacks run on the next frame.
    std::vector<CaptureRequest> takeCaptureRequests();
    void captureDone(CaptureRequest request, bool ok, const std::string& fullPath);

    // Tears everything down (end of the run, and between tests).
    void reset();

private:
    Director();
    ~Director();
    struct Impl;
    void updateFade();
    void runCaptureCallbacks();

    std::unique_ptr<View> view_;
    std::unique_ptr<Impl> impl_;
    EventDispatcher dispatcher_;
    TextureCache textures_;
    double interval_ = 1.0 / 60;
    double time_ = 0.0;
    std::uint64_t frames_ = 0;
    std::uint64_t switches_ = 0;
    std::uint64_t switchFrame_ = 0; // the frame of the latest switch: the new screen was built in it
    bool animating_ = true;
    bool stats_ = false;
    bool ended_ = false;
    int exitStatus_ = 0;
};

} // namespace engine
