#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::platform {

// Where a frame's wall time went, in milliseconds: the steps of the frame loop, and across
// them the main thread's time on pictures (decoding or waiting for them, making textures).
struct FrameParts {
    double input = 0;   // window events, finished capture files
    double update = 0;  // clock, bridge messages, touches, the director's update
    double ahead = 0;   // pictures of the screens on show decoded and placed ahead
    double capture = 0; // a capture drawn and read back
    double draw = 0;
    double present = 0;
    double end = 0; // the autorelease pool, and after a switch what the old screen used
    double decode = 0;
    double upload = 0;
};

// What each screen costs to run, from the frame that switched to it until the next switch:
// wall time per frame, the most draw calls in one drawn frame and the picture bytes decoded.
class FrameStats {
public:
    // A frame over this is late at 30 frames a second.
    static constexpr double kLateMs = 33.0;

    using Parts = FrameParts;

    struct Screen {
        std::string name;
        std::uint64_t frames = 0;
        double totalMs = 0;
        double worstMs = 0;
        double switchMs = 0; // the longest frame of the switch to this screen (its fade)
        int drawCalls = 0;
        std::uint64_t decodedBytes = 0;
        std::uint64_t textureBytes = 0;     // held in textures when the screen ended
        std::uint64_t textureBytesPeak = 0; // the most held in textures at the end of a frame
        // The process's resident memory at the end of its last frame and the most at the end
        // of any of its frames; 0 where it was not read or the system does not tell.
        std::uint64_t residentBytes = 0;
        std::uint64_t residentBytesPeak = 0;
        std::uint64_t lateFrames = 0; // over kLateMs
        Parts worstParts{};           // of the worst frame
        std::uint64_t worstFrame = 0; // its number on the director's count
        double averageMs() const { return frames ? totalMs / double(frames) : 0.0; }
        // "MainMenu: 240 frames, 2.10 ms average, ..."
        std::string describe() const;
    };

    // One frame of `ms` on the screen `name`, the `switchNumber`-th one run; `switching` while
    // the fade to it runs; `readMemory` to take the process's resident memory at its end (a
    // system call a frame: in the window, while statistics are asked for). Returns the screen
    // before it once a new one has started. The worst frame's `parts` and `frame` (the
    // director's count) are kept.
    std::optional<Screen> addFrame(const std::string& name, std::uint64_t switchNumber, bool switching, double ms,
                                   const Parts& parts = {}, std::uint64_t frame = 0, bool readMemory = false);
    // A drawn picture of the current screen took this many draw calls.
    void addDraw(int calls);
    // Ends the screen under way (at the end of the run).
    std::optional<Screen> finish();
    const Screen* current() const { return open_ ? &screen_ : nullptr; }

private:
    Screen screen_;
    std::uint64_t switchNumber_ = 0;
    std::uint64_t decodedSeen_ = 0;
    bool open_ = false;
};

// Writes a finished screen as a `stats` trace event and a log line.
void report(const FrameStats::Screen& screen);

} // namespace engine::platform
