#include "runner/Recorder.hpp"

#include "engine/Log.hpp"
#include "runner/ScriptParser.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine::runner {

Recorder* Recorder::active_ = nullptr;

namespace {

using Kind = platform::InputEvent::Kind;

const char* keyWord(KeyCode code) {
    switch (code) {
    case KeyCode::Back: return "back";
    case KeyCode::Backspace: return "backspace";
    default: return "other";
    }
}

} // namespace

// A recording still open is ended properly, with its last frame and the `quit` line.
Recorder::~Recorder() {
    if (out_) stop();
}

bool Recorder::start(const std::string& file, double frameInterval) {
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        logError("can't record to '%s': %s", file.c_str(), std::strerror(errno));
        return false;
    }
    file_ = file;
    interval_ = frameInterval > 0 ? frameInterval : 1.0 / 30;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    line(std::string("# recorded on ") + stamp + "; replay with --headless --script");
    active_ = this;
    return !failed_;
}

// A second call finds no open file and only repeats the earlier result. The wait lets the running
// frame play before `quit`.
bool Recorder::stop() {
    if (!out_) return !failed_;
    flush();
    waitUntil(frame_ + 1);
    line("quit");
    // Output is buffered, so a full disk may show up only when the file is closed.
    if (std::fclose(out_) != 0) failed_ = true;
    out_ = nullptr;
    if (active_ == this) active_ = nullptr;
    if (failed_) logError("the recording '%s' could not be written whole", file_.c_str());
    return !failed_;
}

// For example, 4 frames at 1/30 s are 0.13333 s, cut to 0.1333, which is 3.999 frames and rounds
// up to 4.
std::string Recorder::waitFor(long frames, double frameInterval) {
    // Cut (not rounded) to four decimals: at most 0.003 frames short, so the runner's
    // rounding up gives back exactly `frames`.
    const double seconds = std::floor(double(frames) * frameInterval * 1e4) / 1e4;
    char text[48];
    std::snprintf(text, sizeof text, "wait %.4f", seconds);
    return text;
}

// 12.5 fails with no decimals, as that text reads back as a whole number, and passes with one as
// "12.5". If nothing reads back equal, the text with nine decimals is kept.
std::string Recorder::number(float v) {
    // Design points are at most a few thousand: fixed notation, as few decimals as read back.
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(v));
        if (std::strtof(text, nullptr) == v) break;
    }
    return text;
}

void Recorder::shape(platform::InputQueue& queue) {
    backlog_.insert(backlog_.end(), queue.begin(), queue.end());
    queue.clear();
    // A due release takes this frame for itself; new events stay in the backlog for later frames.
    if (release_) {
        queue.push_back({Kind::KeyReleased, {}, *release_});
        release_.reset();
        return;
    }
    while (!backlog_.empty()) {
        platform::InputEvent e = backlog_.front();
        backlog_.pop_front();
        // The release was already made up on the frame after the press, so the real one is
        // swallowed. It uses up no frame: the loop goes on to the next event.
        if (e.kind == Kind::KeyReleased) {
            int& drop = releasesToDrop_[e.key];
            if (drop > 0) {
                --drop;
                continue;
            }
            continue; // a release without its press (held since before) means nothing to a script
        }
        // Only neighbouring moves merge, so move, move, up gives the last move now and the up on
        // the next frame.
        if (e.kind == Kind::TouchMoved)
            while (!backlog_.empty() && backlog_.front().kind == Kind::TouchMoved) {
                e = backlog_.front();
                backlog_.pop_front();
            }
        if (e.kind == Kind::KeyPressed) {
            release_ = e.key;
            ++releasesToDrop_[e.key];
        }
        queue.push_back(e);
        return;
    }
}

void Recorder::frameBegins() {
    flush();
    ++frame_;
}

void Recorder::input(const platform::InputEvent& e, Vec2 world) {
    const std::string at = " " + number(world.x) + " " + number(world.y);
    switch (e.kind) {
    case Kind::TouchBegan: gesture_ = "down" + at; break;
    case Kind::TouchMoved: gesture_ = "move" + at; break;
    case Kind::TouchEnded: gesture_ = "up" + at; break;
    case Kind::TouchCancelled: gesture_ = "cancel" + at; break;
    case Kind::KeyPressed:
        gesture_ = std::string("key ") + keyWord(e.key);
        // `key` fills two frames in the script, the press and the release, so the next command
        // starts two frames on.
        gestureFrames_ = 2;
        return;
    case Kind::KeyReleased: return; // `key` lets go on the next frame by itself
    }
    gestureFrames_ = 1;
}

void Recorder::bridge(const std::string& text) {
    // A line break or a NUL would cut the line short: such a message goes escaped.
    bridges_.push_back(plainBridgeText(text) ? "bridge " + text : "bridgex " + escapeBridgeText(text));
}

// Waiting up to `frame_ + 1` plays the running frame first: with `next_` at 5 and frame 7 running,
// the wait covers frames 5, 6 and 7.
void Recorder::background() {
    flush();
    waitUntil(frame_ + 1);
    line("background");
}

void Recorder::foreground() {
    flush();
    line("foreground");
}

void Recorder::flush() {
    // Quiet frames leave `next_` where it was, so they add up to a single wait before the next
    // thing that happens.
    if (bridges_.empty() && gesture_.empty()) return;
    // Messages wait for the next frame to run, so they go before the frame's own command.
    waitUntil(frame_);
    for (const std::string& b : bridges_) line(b);
    bridges_.clear();
    if (!gesture_.empty()) {
        line(gesture_);
        next_ = frame_ + gestureFrames_;
        gesture_.clear();
    }
}

// `next_` never moves back; a frame already reached needs no wait.
void Recorder::waitUntil(long frame) {
    if (frame > next_) line(waitFor(frame - next_, interval_));
    if (frame > next_) next_ = frame;
}

void Recorder::line(const std::string& text) {
    if (!out_ || failed_) return;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fputc('\n', out_) == EOF) failed_ = true;
}

} // namespace engine::runner
