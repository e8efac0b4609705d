/*
 * Gathers per-screen costs frame by frame and hands a screen's totals out once it is over.
 * addFrame() adds to the open screen, and when the switch number changes it closes that one, opens
 * the next and returns the closed one for report(). addDraw() and finish() act only while a screen
 * is open. The picture figures come from the render module's counters, the resident memory from
 * the system on Linux.
 */
#include "platform/FrameStats.hpp"

#include "engine/Log.hpp"
#include "engine/Trace.hpp"
#include "render/Render.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::platform {
namespace {

// Rounds to the nearest multiple of step: 2.3456 with step 0.001 becomes 2346 steps, so about
// 2.346.
double roundTo(double v, double step) { return std::round(v / step) * step; }

// The second figure of /proc/self/statm: resident pages.
std::uint64_t residentBytes() {
#if defined(__linux__)
    // Opened once and kept for the life of the process. pread at offset 0 reads from the start
    // each time without a seek, so a call costs one read.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    static const long page = sysconf(_SC_PAGESIZE);
    char text[128];
    const ssize_t got = statm >= 0 ? pread(statm, text, sizeof text - 1, 0) : -1;
    if (got <= 0 || page <= 0) return 0;
    text[got] = '\0';
    unsigned long long size = 0, resident = 0;
    if (std::sscanf(text, "%llu %llu", &size, &resident) != 2) return 0;
    // The file counts pages, not bytes: 5000 pages of 4096 bytes make 20480000.
    return std::uint64_t(resident) * std::uint64_t(page);
#else
    return 0;
#endif
}

} // namespace

std::string FrameStats::Screen::describe() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s: %llu frames, %.2f ms average, %.2f ms worst, %.2f ms worst while switching, %d draw calls, "
                  "%.2f MB decoded, %.2f MB in textures (%.2f MB at most)",
                  name.c_str(), static_cast<unsigned long long>(frames), averageMs(), worstMs, switchMs, drawCalls,
                  double(decodedBytes) / (1024.0 * 1024.0), double(textureBytes) / (1024.0 * 1024.0),
                  double(textureBytesPeak) / (1024.0 * 1024.0));
    return text;
}

std::optional<FrameStats::Screen> FrameStats::addFrame(const std::string& name, std::uint64_t switchNumber,
                                                       bool switching, double ms, const Parts& parts,
                                                       std::uint64_t frame, bool readMemory) {
    std::optional<Screen> done;
    // Compared by switch number and not by name, so going from a screen to another of the same
    // name still starts new totals. finish() returns a copy, which must be taken before screen_ is
    // overwritten below.
    if (open_ && switchNumber != switchNumber_) done = finish();
    if (!open_) {
        screen_ = Screen{name};
        switchNumber_ = switchNumber;
        open_ = true;
        // The frame that built the new screen is part of its switch.
        switching = true;
    }
    const std::uint64_t decoded = render::decodedBytes();
    // Only the growth since the last frame is added: a counter going from 100 to 160 adds 60.
    // decodedSeen_ is kept across screens, so a new one is not charged for earlier decoding.
    screen_.decodedBytes += decoded - decodedSeen_;
    decodedSeen_ = decoded;
    screen_.textureBytes = render::textureBytes();
    screen_.textureBytesPeak = std::max(screen_.textureBytesPeak, screen_.textureBytes);
    // When not read, the last value stands, which is 0 on a new screen.
    if (readMemory) screen_.residentBytes = residentBytes();
    screen_.residentBytesPeak = std::max(screen_.residentBytesPeak, screen_.residentBytes);
    ++screen_.frames;
    screen_.totalMs += ms;
    // The first frame is taken even at 0 ms, so worstParts and worstFrame always describe a real
    // frame.
    if (ms > screen_.worstMs || screen_.frames == 1) {
        screen_.worstMs = ms;
        screen_.worstParts = parts;
        screen_.worstFrame = frame;
    }
    if (ms > kLateMs) ++screen_.lateFrames;
    if (switching) screen_.switchMs = std::max(screen_.switchMs, ms);
    return done;
}

void FrameStats::addDraw(int calls) {
    // Keeps the largest picture, not a sum. The frame loop calls this after addFrame(), so the
    // first picture after a switch counts for the new screen.
    if (open_) screen_.drawCalls = std::max(screen_.drawCalls, calls);
}

std::optional<FrameStats::Screen> FrameStats::finish() {
    if (!open_) return std::nullopt;
    // A second call returns nothing, so a screen is handed out once.
    open_ = false;
    return screen_;
}

void report(const FrameStats::Screen& s) {
    const FrameStats::Parts& p = s.worstParts;
    trace::event("stats", {{"screen", s.name},
                           {"frames", static_cast<long long>(s.frames)},
                           {"avg_ms", roundTo(s.averageMs(), 0.001)},
                           {"worst_ms", roundTo(s.worstMs, 0.001)},
                           {"switch_ms", roundTo(s.switchMs, 0.001)},
                           {"draw_calls", static_cast<long long>(s.drawCalls)},
                           {"decoded_bytes", static_cast<long long>(s.decodedBytes)},
                           {"texture_bytes", static_cast<long long>(s.textureBytes)},
                           {"texture_peak_bytes", static_cast<long long>(s.textureBytesPeak)},
                           {"resident_bytes", static_cast<long long>(s.residentBytes)},
                           {"resident_peak_bytes", static_cast<long long>(s.residentBytesPeak)},
                           {"late_frames", static_cast<long long>(s.lateFrames)},
                           {"worst_frame", static_cast<long long>(s.worstFrame)},
                           {"worst_input_ms", roundTo(p.input, 0.001)},
                           {"worst_update_ms", roundTo(p.update, 0.001)},
                           {"worst_ahead_ms", roundTo(p.ahead, 0.001)},
                           {"worst_capture_ms", roundTo(p.capture, 0.001)},
                           {"worst_draw_ms", roundTo(p.draw, 0.001)},
                           {"worst_present_ms", roundTo(p.present, 0.001)},
                           {"worst_end_ms", roundTo(p.end, 0.001)},
                           {"worst_decode_ms", roundTo(p.decode, 0.001)},
                           {"worst_upload_ms", roundTo(p.upload, 0.001)}});
    // Qualified because a plain report here would find this namespace's own function, which hides
    // the logging one.
    engine::report("stats %s", s.describe().c_str());
}

} // namespace engine::platform
