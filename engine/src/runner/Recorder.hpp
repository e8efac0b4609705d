#pragma once

#include "engine/Events.hpp"
#include "engine/Types.hpp"
#include "platform/InputEvent.hpp"

#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::runner {

// Writes what a person does in the window as a script the headless runner replays frame for
// frame: touches and keys as they reach the game, background and foreground, and the host's
// messages as `bridge` lines at the frame they are delivered.
class Recorder {
public:
    // The recorder of the run under way, or null.
    static Recorder* active() { return active_; }

    // Starts writing to `file`; false (with an error line) when it can't be written.
    bool start(const std::string& file, double frameInterval);
    // Writes the frames run so far and the end; false when the file could not be written whole.
    bool stop();
    ~Recorder();

    // The window's own events, made into what a script can say: one event a frame, the moves
    // of one frame merged into the last, and a key pressed and let go on the next frame.
    void shape(platform::InputQueue& queue);

    // A frame has begun: what follows happens in it.
    void frameBegins();
    // A touch (view pixels) or key as delivered to the game; key releases are implied.
    void input(const platform::InputEvent& event, Vec2 worldPoint);
    void bridge(const std::string& text);
    void background();
    void foreground();

    // The script text of a wait of `frames` frames: a number of seconds the runner rounds up
    // to exactly that many frames.
    static std::string waitFor(long frames, double frameInterval);
    // The shortest text of a float that reads back as the same float.
    static std::string number(float v);

private:
    void flush();
    void waitUntil(long frame);
    void line(const std::string& text);

    static Recorder* active_;
    std::FILE* out_ = nullptr;
    std::string file_;
    double interval_ = 1.0 / 30;
    long frame_ = -1; // the frame running now
    long next_ = 0;   // the frame the script's next command runs
    bool failed_ = false;
    // What happened in the running frame: messages go before its touch or key.
    std::vector<std::string> bridges_;
    std::string gesture_;
    int gestureFrames_ = 0;
    // shape(): events waiting for a frame of their own, and releases already delivered.
    std::deque<platform::InputEvent> backlog_;
    std::optional<KeyCode> release_; // due on the frame after its press
    std::map<KeyCode, int> releasesToDrop_;
};

} // namespace engine::runner
