#pragma once

#include "engine/Director.hpp"
#include "platform/CaptureWriter.hpp"
#include "platform/FrameStats.hpp"
#include "platform/InputEvent.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AppDelegate;
}

namespace engine::platform {

class Platform;

// Runs the game's frames on a platform; the window's loop and the script runner both drive it.
class FrameLoop {
public:
    FrameLoop(Platform& platform, AppDelegate& delegate) : platform_(platform), delegate_(delegate) {}
    // Reports the last screen's statistics when they are on.
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One whole frame. `input` runs right after the clock has advanced, where touches and keys
    // are delivered. Returns false, running nothing, while the game is in the background or
    // once it has ended.
    bool runFrame(const std::function<void()>& input = {});
    // Draws what is on show now and writes it as a PNG, without running a frame.
    bool screenshot(const std::string& file);
    // The game's frame interval; a non-positive one counts as 1/60 s.
    static double interval();
    // Unpaced, frames follow each other as fast as they are drawn (the game's clock is frames).
    void setPaced(bool paced) { paced_ = paced; }

    Platform& platform() { return platform_; }
    AppDelegate& delegate() { return delegate_; }
    const FrameStats& stats() const { return stats_; }

private:
    // Reads each capture back now and hands it to the writer; headless waits for the files in
    // the same frame, so the answers come on the same frames on every run.
    void writeCaptures(std::vector<Director::CaptureRequest> requests);
    // Answers the captures whose files are written (all of them, with `wait`); the pictures
    // they read back are what the texture cache shows for those files.
    void answerCaptures(bool wait);
    // Counts the frame just run (`ms` of wall time, spent as `parts` say) and reports a
    // screen that has ended.
    void countFrame(double ms, const FrameStats::Parts& parts);
    void showStats();

    Platform& platform_;
    AppDelegate& delegate_;
    InputQueue queue_;
    FrameStats stats_;
    CaptureWriter captures_;
    double statsShownAt_ = -1.0;     // game time of the last update of the window's line
    std::uint64_t switchesSeen_ = 0; // the director's scene switches at the end of the last frame
    bool paced_ = true;
};

} // namespace engine::platform
