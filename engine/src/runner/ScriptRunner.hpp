#pragma once

#include "platform/InputEvent.hpp"
#include "runner/ScriptCommand.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::platform {
class FrameLoop;
}

namespace engine::runner {

// Plays a script against the game, frame by frame. Touches and keys are delivered at the
// start of a frame, which then runs; node positions are looked up when they are delivered.
class ScriptRunner {
public:
    // `until`: the runner's time at which the run stops (status 0) wherever the script is. The
    // runner's time is that of the game while it runs, and goes on in the background, where
    // the game's clock stands still.
    ScriptRunner(platform::FrameLoop& loop, std::string scriptName, std::optional<double> until = std::nullopt);

    // Returns the exit status: 0 at the end or on `quit`, the game's own when it ends first,
    // 2 when a path matches no node or a screenshot can't be written.
    int run(const std::vector<ScriptCommand>& commands);
    // One command on its own, for a player that decides as it goes; false once the run is over,
    // with status() saying how it ended.
    bool step(const ScriptCommand& cmd);
    bool over() const { return over_; }
    int status() const { return status_; }

    // Where a node's bounding-box centre is in world points.
    static Vec2 centreOf(const Node& node);
    // A path searched in the running scene, then in the director's overlay.
    static Node* find(const NodePath& path);

private:
    using Kind = platform::InputEvent::Kind;

    bool execute(const ScriptCommand& cmd);
    // Runs one frame; false once the run is over.
    bool frame(const std::function<void()>& input = {});
    bool wait(double seconds);
    bool touch(Kind kind, Vec2 world);
    bool nodeTouch(Kind kind, const NodePath& path);
    bool tapNode(const NodePath& path);
    // The first frame of a drag or rub: the finger goes down at the start node's centre.
    bool press(const ScriptCommand& cmd, std::optional<Vec2>& from, std::optional<Vec2>& to);
    bool drag(const ScriptCommand& cmd);
    bool rub(const ScriptCommand& cmd);
    bool key(KeyCode code);
    // The centre of a node, when the event is delivered; ends the run when nothing matches.
    std::optional<Vec2> centre(const NodePath& path);
    static void send(Kind kind, Vec2 world);
    bool fail(const std::string& why);

    platform::FrameLoop& loop_;
    std::string name_;
    std::optional<double> until_;
    double clock_ = 0; // the runner's time: a frame's worth for every frame it drove
    const ScriptCommand* current_ = nullptr;
    bool over_ = false;
    int status_ = 0;
};

} // namespace engine::runner
