/*
 * Plays script commands against the running game, frame by frame. run() and step() pass a command
 * to execute(), and whatever takes game time goes through frame(), which runs the loop once with
 * an optional input callback. frame() also notices the time limit and the game's own end. Once
 * `over_` is set no further frame starts, and `status_` holds the exit status: 0 for `quit` or the
 * time limit, 2 for a script failure, or the Director's own.
 */
#include "runner/ScriptRunner.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Host.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "platform/FrameLoop.hpp"
#include "runner/NodeDump.hpp"
#include "runner/Recorder.hpp"

#include <cmath>

namespace engine::runner {
namespace {

// Absorbs floating-point drift, both in the summed clock and in the division that turns seconds
// into frames.
constexpr double kTimeEpsilon = 1e-9;
constexpr float kRubOffset = 4.f;

} // namespace

ScriptRunner::ScriptRunner(platform::FrameLoop& loop, std::string scriptName, std::optional<double> until)
    : loop_(loop), name_(std::move(scriptName)), until_(until), clock_(Director::instance().time()) {}

// Returns 0 too when the commands run out without anything ending the run. `current_` gives fail()
// its line number and is cleared because it points into the caller's list.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& cmd : commands) {
        current_ = &cmd;
        if (!execute(cmd) || over_) break;
    }
    current_ = nullptr;
    return over_ ? status_ : 0;
}

bool ScriptRunner::step(const ScriptCommand& cmd) {
    current_ = &cmd;
    const bool going = execute(cmd) && !over_;
    current_ = nullptr;
    return going;
}

bool ScriptRunner::execute(const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
    case K::Wait: return wait(cmd.seconds);
    case K::Down: return touch(Kind::TouchBegan, cmd.point);
    case K::Move: return touch(Kind::TouchMoved, cmd.point);
    case K::Up: return touch(Kind::TouchEnded, cmd.point);
    case K::Cancel: return touch(Kind::TouchCancelled, cmd.point);
    case K::Tap: return touch(Kind::TouchBegan, cmd.point) && touch(Kind::TouchEnded, cmd.point);
    case K::DownNode: return nodeTouch(Kind::TouchBegan, *cmd.from);
    case K::MoveNode: return nodeTouch(Kind::TouchMoved, *cmd.from);
    case K::UpNode: return nodeTouch(Kind::TouchEnded, *cmd.from);
    case K::TapNode: return tapNode(*cmd.from);
    case K::Drag: return drag(cmd);
    case K::Rub: return rub(cmd);
    case K::Key: return key(cmd.key);
    case K::Bridge:
        // Queued as the Java host queues it: the next frame to run delivers it. Only waits
        // and gestures move the clock.
        host::post(cmd.text);
        return true;
    case K::Background:
        if (auto* recorder = Recorder::active()) recorder->background();
        loop_.delegate().enterBackground();
        return true;
    case K::Foreground:
        if (auto* recorder = Recorder::active()) recorder->foreground();
        loop_.delegate().enterForeground();
        return true;
    case K::Screenshot:
        if (!loop_.screenshot(cmd.text)) return fail("can't write the screenshot '" + excerpt(cmd.text) + "'");
        return true;
    // A missing node is a valid answer here and is traced as not found; in the gesture commands it
    // ends the run through centre().
    case K::Dump: traceNode(cmd.from->text(), find(*cmd.from)); return true;
    case K::Setting: traceSetting(cmd.text); return true;
    case K::Quit:
        over_ = true;
        status_ = 0;
        return false;
    }
    return true;
}

// False means the run is over and the caller must stop its gesture. The limit is tested before the
// frame, so with a limit of 1.0 a clock at 0.9999999999 runs no extra one.
bool ScriptRunner::frame(const std::function<void()>& input) {
    if (over_) return false;
    Director& director = Director::instance();
    if (until_ && clock_ + kTimeEpsilon >= *until_) {
        over_ = true;
        status_ = 0;
        return false;
    }
    loop_.runFrame(input);
    // Counted whether or not the game ran it: in the background its clock stands still.
    clock_ += platform::FrameLoop::interval();
    // The input callback can fail inside runFrame(). Testing this first keeps its status 2 from
    // being replaced by the game's exit status.
    if (over_) return false;
    if (director.hasEnded()) {
        over_ = true;
        status_ = director.exitStatus();
        return false;
    }
    return true;
}

bool ScriptRunner::wait(double seconds) {
    // Part of a frame counts as a whole one: at 1/30 s a frame, 0.1333 s is 3.999 intervals and
    // runs 4 frames. The epsilon stops 3.0000000001 from becoming 4. Zero seconds runs none.
    const auto frames = static_cast<long long>(std::ceil(seconds / platform::FrameLoop::interval() - kTimeEpsilon));
    for (long long i = 0; i < frames; ++i)
        if (!frame()) return false;
    return true;
}

void ScriptRunner::send(Kind kind, Vec2 world) {
    Director& director = Director::instance();
    platform::deliver({kind, director.convertToView(world)}, director.eventDispatcher());
}

bool ScriptRunner::touch(Kind kind, Vec2 world) {
    return frame([&] { send(kind, world); });
}

bool ScriptRunner::nodeTouch(Kind kind, const NodePath& path) {
    // The node is looked up inside the callback, so the touch lands where it is in that frame. If
    // there is no match, centre() sets `over_` and frame() returns false.
    return frame([&] {
        if (auto c = centre(path)) send(kind, *c);
    });
}

bool ScriptRunner::tapNode(const NodePath& path) {
    // One gesture: the finger lifts where it went down, even when the press switched screens.
    std::optional<Vec2> at;
    if (!frame([&] {
            at = centre(path);
            if (at) send(Kind::TouchBegan, *at);
        }))
        return false;
    if (!at) return !over_; // in the background no frame ran: the gesture passes
    return touch(Kind::TouchEnded, *at);
}

bool ScriptRunner::press(const ScriptCommand& cmd, std::optional<Vec2>& from, std::optional<Vec2>& to) {
    // Both ends are fixed when the finger goes down: the dragged node follows the finger.
    return frame([&] {
        from = centre(*cmd.from);
        if (from) to = centre(*cmd.to);
        // `to` is looked up only after `from` was found, so a set `to` implies both ends.
        if (to) send(Kind::TouchBegan, *from);
    });
}

bool ScriptRunner::drag(const ScriptCommand& cmd) {
    std::optional<Vec2> from, to;
    if (!press(cmd, from, to)) return false;
    if (!from || !to) return !over_; // in the background no frame ran: the gesture passes
    Vec2 last = *from;
    for (int i = 1; i <= cmd.count; ++i) {
        // With 4 moves from x = 0 to x = 100 the finger passes 25, 50, 75 and 100. With 0 moves
        // the loop is skipped, nothing is divided by zero, and the finger lifts where it went
        // down.
        last = *from + (*to - *from) * (float(i) / float(cmd.count));
        if (!touch(Kind::TouchMoved, last)) return false;
    }
    return touch(Kind::TouchEnded, last);
}

bool ScriptRunner::rub(const ScriptCommand& cmd) {
    std::optional<Vec2> from, to;
    if (!press(cmd, from, to)) return false;
    if (!from || !to) return !over_; // in the background no frame ran: the gesture passes
    if (!touch(Kind::TouchMoved, *to)) return false;
    Vec2 last = *to;
    for (int i = 0; i < cmd.count; ++i) {
        // Swings about the target: 3 moves go to x + 4, x - 4 and x + 4, and the finger lifts at
        // the last of them.
        last = *to + Vec2{i % 2 == 0 ? kRubOffset : -kRubOffset, 0.f};
        if (!touch(Kind::TouchMoved, last)) return false;
    }
    return touch(Kind::TouchEnded, last);
}

// Press and release take a frame apiece. Recorder counts a recorded key as two frames, so changing
// this would shift the replay of recorded scripts.
bool ScriptRunner::key(KeyCode code) {
    Director& director = Director::instance();
    return frame([&] {
               platform::deliver({Kind::KeyPressed, {}, code}, director.eventDispatcher());
           }) &&
           frame([&] {
               platform::deliver({Kind::KeyReleased, {}, code}, director.eventDispatcher());
           });
}

// The bounding box is in the parent's coordinates, so the parent does the conversion; a node
// without one is taken to be in world space already.
Vec2 ScriptRunner::centreOf(const Node& node) {
    const Vec2 c = node.boundingBox().center();
    return node.parent() ? node.parent()->convertToWorldSpace(c) : c;
}

// The scene is searched first, so a match there hides one in the overlay. A null root simply finds
// nothing.
Node* ScriptRunner::find(const NodePath& path) {
    Director& director = Director::instance();
    if (Node* n = path.find(director.runningScene())) return n;
    return path.find(director.overlay());
}

std::optional<Vec2> ScriptRunner::centre(const NodePath& path) {
    if (Node* n = find(path)) return centreOf(*n);
    fail("no node matches '" + excerpt(path.text()) + "'");
    return std::nullopt;
}

// Returns false so that a caller can end its command with `return fail(...)`.
bool ScriptRunner::fail(const std::string& why) {
    logError("script '%s' line %d: %s", name_.c_str(), current_ ? current_->line : 0, why.c_str());
    over_ = true;
    status_ = 2;
    return false;
}

} // namespace engine::runner
