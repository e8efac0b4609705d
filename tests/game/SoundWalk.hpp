#pragma once

#include "game/TraceEvents.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace gametest {

constexpr double kFrame = 1.0 / 30;
constexpr double kOneFrame = kFrame + 0.0006; // trace times are rounded to the millisecond

// Walks the sounds of a run in order, each checked at its time after the last anchor; `stops`
// are the run's "all effects stopped" events.
class SoundWalk {
public:
    explicit SoundWalk(std::vector<Event> effects, std::vector<Event> stops = {})
        : effects_(std::move(effects)), stops_(std::move(stops)) {}

    // The next sound is `file` (a folder ending in '/' stands for any sound in it), `at`
    // seconds after the anchor; returns its time.
    double next(const std::string& file, double at) {
        const Event* e = take(file);
        if (e) {
            EXPECT_NEAR(e->t - anchor_, at, kOneFrame) << file << " expected at +" << at << where();
        }
        return e ? e->t : anchor_;
    }
    // The next sound is `file`; the following times count from it.
    void anchorOn(const std::string& file) {
        if (const Event* e = take(file)) anchor_ = e->t;
    }
    void anchorAt(double t) { anchor_ = t; }
    // Every sound was stopped within a frame of `t`.
    void stopNear(double t, const std::string& what) const {
        bool found = false;
        for (const Event& s : stops_) found = found || std::abs(s.t - t) <= kOneFrame;
        EXPECT_TRUE(found) << "all sounds stop: " << what << " at " << t;
    }
    double anchor() const { return anchor_; }
    bool done() const { return i_ == effects_.size(); }
    std::string where() const { return " (sound " + std::to_string(i_) + ", anchor " + std::to_string(anchor_) + ")"; }

private:
    const Event* take(const std::string& file) {
        if (i_ >= effects_.size()) {
            ADD_FAILURE() << "no sound left for " << file;
            return nullptr;
        }
        const Event& e = effects_[i_++];
        const bool folder = file.back() == '/';
        const bool match = folder ? e.file.rfind(file, 0) == 0 : e.file == file;
        EXPECT_TRUE(match) << "expected " << file << ", got " << e.file << " at " << e.t << where();
        return &e;
    }

    std::vector<Event> effects_;
    std::vector<Event> stops_;
    std::size_t i_ = 0;
    double anchor_ = 0;
};

} // namespace gametest
