/*
 * Turns argv into an Options value or a single error text. CommandLine::parse() handles the plain
 * flags itself and splits everything else into a name and a value, which apply() checks and stores
 * through the small parse helpers. Those helpers return nullopt for anything they don't accept in
 * full, and apply() words the message. Parsing stops at the first error, so the options before it
 * are already set when the caller sees it.
 */
#include "platform/CommandLine.hpp"

#include "core/Numbers.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine::platform {
namespace {

// The --frame-size error text spells this limit out as a number, so the two have to change
// together.
constexpr int kMaxFrameSide = 16384;

// The whole text must be a number: "1.5" passes, while "1.5s" leaves end short of the last
// character and is refused. isfinite is needed besides the sign check, since a NaN compares false
// with 0 and would get through.
std::optional<double> parseSeconds(std::string_view text) {
    double v = 0;
    auto [end, ec] = core::parseDouble(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// from_chars skips no leading spaces and takes no plus sign, so " 5" and "+5" are refused. A
// number too large for long long comes back as an error code, not as a wrapped value.
std::optional<long long> parseCount(std::string_view text) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

std::optional<int> parseSide(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kMaxFrameSide) return std::nullopt;
    return v;
}

// Splits at the first 'x': "960x640" gives 960 and 640. In "960x640x2" the second half is "640x2",
// which parseSide refuses, as it does the empty half of "x640". Sides up to the limit are exact in
// a float.
std::optional<Size> parseFrameSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseSide(text.substr(0, x));
    auto h = parseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return Size{float(*w), float(*h)};
}

// Applies one option that takes a value; returns an error, or empty.
std::string apply(Options& o, std::string_view name, std::string_view value) {
    // Looked up before the value is tested, so a mistyped name at the end of the line is reported
    // as unknown and not as lacking a value. A new option needs an entry here and a branch below;
    // with the entry alone it would be accepted and do nothing. The plain flags are not listed, so
    // "--stats=1" is an unknown option.
    constexpr std::string_view known[] = {"--script",     "--trace",  "--data-dir", "--assets", "--until",
                                          "--frame-size", "--record", "--monkey",   "--events", "--lookups"};
    if (std::find(std::begin(known), std::end(known), name) == std::end(known))
        return "unknown option '" + excerpt(name) + "'";
    if (value.empty()) return std::string(name) + " needs a value";
    if (name == "--script") {
        o.script = value;
    } else if (name == "--trace") {
        o.trace = value;
    } else if (name == "--record") {
        o.record = value;
    } else if (name == "--lookups") {
        o.lookups = value;
    } else if (name == "--monkey") {
        o.monkey = parseCount(value);
        // The seed has to fit in 32 unsigned bits: 4294967295 is accepted, 4294967296 is not.
        if (!o.monkey || *o.monkey > 0xffffffffLL)
            return "--monkey needs a seed (a whole number 0 to 4294967295), got '" + excerpt(value) + "'";
    } else if (name == "--events") {
        auto n = parseCount(value);
        if (!n || *n < 1) return "--events needs a number of events (1 or more), got '" + excerpt(value) + "'";
        o.events = *n;
    } else if (name == "--data-dir") {
        o.dataDir = value;
    } else if (name == "--assets") {
        o.assets = value;
    } else if (name == "--until") {
        o.until = parseSeconds(value);
        if (!o.until) return "--until needs a number of seconds (0 or more), got '" + excerpt(value) + "'";
    } else if (name == "--frame-size") {
        auto size = parseFrameSize(value);
        if (!size) return "--frame-size needs WIDTHxHEIGHT in pixels (1 to 16384), got '" + excerpt(value) + "'";
        o.frame = *size;
    }
    return {};
}

} // namespace

// Starts at 1 to skip the program's name. An option given twice keeps the later value, and --help
// does not end the parsing, so an error after it is still reported.
CommandLine CommandLine::parse(int argc, char** argv) {
    CommandLine line;
    Options& o = line.options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--stats") {
            o.stats = true;
            continue;
        }
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (arg == "--fast") {
            o.fast = true;
            continue;
        }
        if (arg == "--no-host") {
            o.noHost = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        std::string_view name = arg, value;
        // Only the first '=' separates: "--script=a=b" gives the value "a=b". "--until=" gives an
        // empty value, which apply() rejects.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        } else if (arg.starts_with("--") && i + 1 < argc) {
            // The next argument is taken as the value whatever it looks like. That lets "--trace
            // -" work, and it also means "--trace --stats" names a file "--stats" and leaves the
            // flag unset.
            value = argv[++i];
        } else {
            // With an empty value apply() can't succeed, so this return always carries an error.
            line.error = apply(o, arg, ""); // an unknown option, or a value missing at the end
            return line;
        }
        line.error = apply(o, name, value);
        if (!line.error.empty()) return line;
    }
    return line;
}

// The defaults quoted here (10000 events, 960x640) are typed out by hand and repeat the
// initialisers in Options.
std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          run without a window or sound: virtual clock, frames as fast as possible\n"
           "  --script FILE       drive the run with a script (one command a line); the run ends with it\n"
           "  --trace FILE        write the trace (JSON Lines) to FILE, '-' for standard output\n"
           "  --record FILE       write what is done in this run as a script that --headless --script replays\n"
           "  --lookups FILE      write every node and animation the game looked up by name to FILE\n"
           "                      (\"node\" or \"animation\", the file, the path or name; tab-separated)\n"
           "  --monkey SEED       a seeded random player plays and checks the game answers;\n"
           "                      exit 3 when it got stuck or met an unexplained error\n"
           "  --events N          how many things the random player does (default 10000)\n"
           "  --data-dir DIR      keep the settings store (DIR/settings.db) and written files in DIR\n"
           "  --until SECONDS     stop after this much game time (without a script: the run's length)\n"
           "  --frame-size WxH    the view's size in pixels (default 960x640)\n"
           "  --assets DIR        read the game's resources from DIR\n"
           "  --stats             report each screen's frame times, draw calls and decoded pictures\n"
           "                      (a 'stats' trace event and a log line; F3 toggles it in the window)\n"
           "  --fast              in the window: draw and present every frame as soon as it can, not\n"
           "                      at the frame rate (game time is frames, so a script plays the same)\n"
           "  --no-host           in the window: no stand-in for the phone's host (ads, videos, photos);\n"
           "                      the script's bridge lines answer the game, as they do headless\n"
           "  --verbose           print the debug lines on the terminal too (the trace always has them)\n"
           "  --help              show this and exit\n"
           "Exit status: 0 the script or the game ended normally (or the game's own status), 2 a bad\n"
           "command line or script, 1 the engine failed.\n"
           "In the background no frame runs: headless, 'wait' and gestures then pass and the clock stands\n"
           "still; a 'dump' of a path that matches nothing answers found=false and the run goes on.\n"
           "A 'bridge' line runs no frame: like the Java host's, its message waits for the next frame.\n";
}

} // namespace engine::platform
