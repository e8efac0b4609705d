#pragma once

#include "engine/Monkey.hpp"
#include "engine/Types.hpp"
#include "runner/NodePath.hpp"
#include "runner/ScriptRunner.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::runner {

// A seeded random player: taps, drags and rubs on what is on show, back keys, trips to the
// background, and host messages, well-formed and hostile. Every so often it goes home and
// checks that the game gets there; an error line that no hostile message explains counts as a
// fault. The same seed plays the same game; `--record` keeps it as a script.
class Monkey {
public:
    Monkey(platform::FrameLoop& loop, MonkeyRules rules, std::uint32_t seed, long events);

    // 0 when the game answered throughout; 3 on a fault (stuck, or an unexplained error); the
    // game's own status when it ended by itself with a failure.
    int run();

    // A node the player may touch: on show, and where a finger can reach it (world points).
    struct Target {
        Node* node;
        Rect box;
    };
    // What is live under `root` now, minus what the rules forbid.
    static std::vector<Target> liveTargets(Node* root, const std::vector<NodePath>& untouchable);
    // Hostile messages: broken JSON, wrong types, absurd numbers, deep nesting, huge texts.
    static std::string hostileMessage(std::mt19937& rng, const std::vector<std::string>& wellFormed);

private:
    using Command = ScriptCommand;

    bool act();
    bool tapSomething();
    bool dragSomething(bool rubbing);
    bool checkHome();
    bool touch(Command::Kind kind, Vec2 at);
    bool wait(double seconds);
    bool play(Command cmd);
    std::vector<Target> targets() const;
    std::optional<Vec2> pointIn(const Rect& box);
    bool forbidden(Vec2 at) const;
    std::string screen() const;
    bool resting() const;
    bool fault(const std::string& what);
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    ScriptRunner runner_;
    MonkeyRules rules_;
    std::vector<NodePath> homeTargets_;
    std::vector<NodePath> untouchable_;
    std::mt19937 rng_;
    std::uint32_t seed_;
    long events_;
    long done_ = 0;
    long checks_ = 0;
    long hostile_ = 0;
    int faults_ = 0;
    std::map<std::string, long> screens_; // events played on each screen
    // How each node looked when last seen: what moves is mostly what the game wants touched
    // (a hinted button pulses), so it is aimed at more often.
    struct Look {
        Rect box;
        std::uint8_t opacity;
    };
    std::map<const Node*, Look> looks_;
    std::vector<double> weigh(const std::vector<Target>& live);
};

} // namespace engine::runner
