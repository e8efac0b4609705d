#pragma once

#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// What the headless play-through tests of the story scenes share: their script beside the
// test, and a walk through the sounds of the run.
namespace storytest {

using gametest::Event;

inline constexpr double kScriptFrame = 1.0 / 30;
inline constexpr double kScriptOneFrame = kScriptFrame + 0.0006; // trace times are rounded to the millisecond

// The script that plays a whole scene, with SHOTS standing for the screenshots' folder.
inline std::string sceneScript(const std::filesystem::path& file, const std::string& shots) {
    std::string text = enginetest::readFile(file.string());
    for (std::size_t at; (at = text.find("SHOTS")) != std::string::npos;) text.replace(at, 5, shots);
    return text;
}

// Walks the sounds of the run in order, each checked at its time after the last anchor.
class SoundWalk {
public:
    explicit SoundWalk(std::vector<Event> effects) : effects_(std::move(effects)) {}

    // The next sound is `file` (a folder ending in '/' stands for any sound in it), `at`
    // seconds after the anchor; returns its time.
    double next(const std::string& file, double at) {
        const Event* e = take(file);
        if (e) {
            EXPECT_NEAR(e->t - anchor_, at, kScriptOneFrame) << file << " expected at +" << at << where();
        }
        return e ? e->t : anchor_;
    }
    // The next sound is `file`; the following times count from it.
    void anchorOn(const std::string& file) {
        if (const Event* e = take(file)) anchor_ = e->t;
    }
    void anchorAt(double t) { anchor_ = t; }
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
    std::size_t i_ = 0;
    double anchor_ = 0;
};

// The events of a kind from the switch to the named scene on.
inline std::vector<Event> fromScene(const std::vector<Event>& all, const std::string& scene, const std::string& kind) {
    std::vector<Event> out;
    bool in = false;
    for (const Event& e : all) {
        in = in || (e.ev == "scene" && e.name == scene);
        if (in && e.ev == kind) out.push_back(e);
    }
    return out;
}

} // namespace storytest
