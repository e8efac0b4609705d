#pragma once

#include "engine/Events.hpp"
#include "engine/Types.hpp"
#include "runner/NodePath.hpp"

#include <optional>
#include <string>

namespace engine::runner {

// One line of a headless script, checked and ready to run.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        DownNode,
        MoveNode,
        UpNode,
        TapNode,
        Drag,
        Rub,
        Key,
        Bridge,
        Background,
        Foreground,
        Screenshot,
        Dump,
        Setting,
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0;           // wait
    Vec2 point;                   // down, move, up, cancel, tap: design points
    std::optional<NodePath> from; // node commands, drag, rub, dump
    std::optional<NodePath> to;   // drag, rub
    int count = 0;                // drag, rub: number of moves
    KeyCode key = KeyCode::None;  // key
    std::string text;             // bridge message, screenshot file, settings key
};

} // namespace engine::runner
