#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::platform {

// What each screen costs to run, from the frame that switched to it until the next switch:
// wall time per frame, the most draw calls in one drawn frame and the picture bytes decoded.
class FrameStats {
public:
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
        double averageMs() const { return frames ? totalMs / double(frames) : 0.0; }
        // "MainMenu: 240 frames, 2.10 ms average, ..."
        std::string describe() const;
    };

    // One frame of `ms` on the screen `name`, the `switchNumber`-th one run; `switching` while
    // the fade to it runs; `readMemory` to take the process's resident memory at its end (a
    // system call a frame: in the window, while statistics are asked for). Returns the screen
    // before it once a new one has started.
    std::optional<Screen> addFrame(const std::string& name, std::uint64_t switchNumber, bool switching, double ms,
                                   bool readMemory = false);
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
