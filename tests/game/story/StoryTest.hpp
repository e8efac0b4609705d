#pragma once

#include "game/GameTest.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Node.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace storytest {

constexpr double kFrame = 1.0 / 30;
// Trace times are rounded to the millisecond.
constexpr double kOneFrame = kFrame + 0.0006;

// A sound expected at a time after some moment of the play.
struct TimedSound {
    std::string file;
    double at;
};

// Gestures one event a frame, as the platform delivers them, and timing checks on the trace.
class StoryTest : public gametest::GameTest {
protected:
    void down(engine::Vec2 p) { touch(&engine::EventDispatcher::touchBegan, p); }
    void move(engine::Vec2 p) { touch(&engine::EventDispatcher::touchMoved, p); }
    void up(engine::Vec2 p) { touch(&engine::EventDispatcher::touchEnded, p); }
    void cancel(engine::Vec2 p) { touch(&engine::EventDispatcher::touchCancelled, p); }
    // Down at `from`, `steps` moves evenly to `to`, up there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
        up(to);
    }
    void dragNode(engine::Node* item, engine::Node* target, int steps = 10) {
        drag(centreOf(item), centreOf(target), steps);
    }
    // The time of the frame that ran last.
    double now() { return director().time(); }

    // Effects started since the mark, with their times.
    std::vector<gametest::Event> effectEventsSince(std::size_t from) const {
        std::vector<gametest::Event> out;
        std::vector<gametest::Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "effect") out.push_back(all[i]);
        return out;
    }

    // The effects since the mark are exactly `expected`, in order, each within one frame of
    // `start` + its time.
    void expectSoundsAt(std::size_t from, double start, const std::vector<TimedSound>& expected) const {
        std::vector<gametest::Event> got = effectEventsSince(from);
        ASSERT_EQ(got.size(), expected.size()) << describe(got, start);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(got[i].file, expected[i].file) << "sound " << i << describe(got, start);
            EXPECT_NEAR(got[i].t - start, expected[i].at, kOneFrame)
                << expected[i].file << " expected at +" << expected[i].at << describe(got, start);
        }
    }

    // The same for the effects started at `from` (a time) or later.
    void expectSoundsFrom(double start, const std::vector<TimedSound>& expected) const {
        expectSoundsFrom(start, start, expected);
    }
    void expectSoundsFrom(double fromTime, double start, const std::vector<TimedSound>& expected) const {
        std::vector<gametest::Event> all = events();
        std::size_t from = all.size();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].t >= fromTime - 0.001) { // times are rounded to the millisecond
                from = i;
                break;
            }
        }
        expectSoundsAt(from, start, expected);
    }

    static std::string describe(const std::vector<gametest::Event>& got, double start) {
        std::string out = "\n  got:";
        for (const gametest::Event& e : got) {
            char at[32];
            std::snprintf(at, sizeof at, " +%.3f", e.t - start);
            out += "\n    " + e.file + at;
        }
        return out;
    }

private:
    void touch(void (engine::EventDispatcher::*deliver)(engine::Vec2), engine::Vec2 design) {
        engine::Vec2 view = director().convertToView(design);
        frame([&] { (director().eventDispatcher().*deliver)(view); });
    }
};

} // namespace storytest
