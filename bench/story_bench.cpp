// The story as a player goes through it, run by the game itself: the breakup play-through
// (start screen, splash, main menu, selection board, the breakup scene, back to the board),
// the script its test plays, without the screenshots.
//   headless: game time over wall time (target at least 1,000x) and peak RSS (at most 25 MB);
//   window (needs a display): the longest frame of any screen switch, from the frame that
//     switched to the end of the fade (at most 33 ms), the longest frame of all (at most
//     33 ms, the photo's included), and peak RSS (at most 110 MB).
// Each figure comes from the game's own --stats trace events and from the child's rusage.
// Memory is also sampled from outside every 10 ms: each screen's peak and its resting memory
// (the last sample before the switch away from it), so that what a chapter leaves behind shows
// as the selection board's resting memory growing from one visit to the next.
//
//   story_bench [--rounds N] [--headless-only] [--script FILE] [--chapters] [--again] [--fast]
// FILE is any play-through script of the runner (the breakup's by default);
// tests/game/wholestory/scripts/whole_story.script plays the whole story. In the window each
// screen's most draw calls in a frame are listed too (at most 12). SDL_RENDER_DRIVER=software
// measures the window drawn by SDL's software renderer, without the GL driver.
// --chapters then plays each chapter's own play-through in the window as well and sets the
// story's peak beside the largest chapter's (at most 10 MB above it): a story that peaks well
// above any one chapter keeps what earlier chapters used. --again plays the script's chapters
// a second time in the same run: memory a driver takes once, the first time it meets a kind
// of drawing, shows as the board's rest growing after the first pass only, a ratchet as
// growing after each. --fast runs the window unpaced, for
// a quick look (its figures are not the paced ones). --game measures another build of the
// game (one kept from before a change) instead of the one built beside the bench.

#include <fcntl.h>
#include <jansson.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
    bool ok = false;
    double wallSeconds = 0;
    double gameSeconds = 0;
    long peakKb = 0;
    struct Screen {
        std::string name;
        double switchMs = 0;
        double worstMs = 0;
        int lateFrames = 0;    // over 33 ms
        std::string worstPart; // where most of the worst frame went
        int drawCalls = 0;
        double decodedMb = 0;
        double textureMb = 0; // held in textures when it ended
        long restingKb = 0;   // at its last frame (the game's figure, else sampled last before the switch)
        long peakKb = 0;      // the most sampled while it ran
        bool restingFromGame = false;
    };
    std::vector<Screen> screens;
};

// The child's resident set now, 0 once it is gone.
long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Follows the trace as the child writes it (a line at a time) and the child's memory beside
// it: a `scene` event starts the next screen, the sample before it is the last one's rest.
class Sampler {
public:
    Sampler(const std::filesystem::path& trace, pid_t pid) : trace_(trace), pid_(pid) {}

    void poll(Run& run) {
        readLines(run);
        if (ended_) return; // what the exit frees is no screen's rest
        if (const long kb = residentKb(pid_); kb > 0) {
            last_ = kb;
            recent_.push_back({Clock::now(), kb});
            while (recent_.size() > 200) recent_.pop_front();
            if (!run.screens.empty()) run.screens.back().peakKb = std::max(run.screens.back().peakKb, kb);
        }
    }
    void finish(Run& run) {
        readLines(run);
        // The script's end tears the game down with no event: the last screen's rest is what
        // it held a little before the end, not what the teardown left.
        if (!ended_ && !run.screens.empty() && !run.screens.back().restingFromGame) {
            long kb = last_;
            for (const auto& [at, sampled] : recent_)
                if (Clock::now() - at > std::chrono::milliseconds(400)) kb = sampled;
            run.screens.back().restingKb = kb;
        }
    }

private:
    void readLines(Run& run) {
        std::ifstream in(trace_, std::ios::binary);
        if (!in) return;
        in.seekg(std::streamoff(offset_));
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t end = chunk.rfind('\n');
        if (end == std::string::npos) return;
        offset_ += end + 1;
        std::istringstream lines(chunk.substr(0, end + 1));
        for (std::string line; std::getline(lines, line);) take(run, line);
    }
    void take(Run& run, const std::string& line) {
        json_t* e = json_loads(line.c_str(), 0, nullptr);
        if (!e) return;
        run.gameSeconds = std::max(run.gameSeconds, json_number_value(json_object_get(e, "t")));
        const char* ev = json_string_value(json_object_get(e, "ev"));
        if (ev && !std::strcmp(ev, "exit") && !run.screens.empty()) {
            if (!run.screens.back().restingFromGame) run.screens.back().restingKb = last_;
            ended_ = true;
        } else if (ev && !std::strcmp(ev, "scene")) {
            if (!run.screens.empty()) run.screens.back().restingKb = last_;
            const char* name = json_string_value(json_object_get(e, "name"));
            run.screens.emplace_back();
            run.screens.back().name = name ? name : "?";
            run.screens.back().peakKb = last_;
        } else if (ev && !std::strcmp(ev, "stats") && stats_ < run.screens.size()) {
            Run::Screen& s = run.screens[stats_++];
            s.switchMs = json_number_value(json_object_get(e, "switch_ms"));
            s.worstMs = json_number_value(json_object_get(e, "worst_ms"));
            s.lateFrames = int(json_integer_value(json_object_get(e, "late_frames")));
            double most = -1;
            for (const char* part : {"input", "update", "ahead", "capture", "draw", "present", "end"}) {
                const double ms = json_number_value(json_object_get(e, ("worst_" + std::string(part) + "_ms").c_str()));
                if (ms > most) {
                    most = ms;
                    s.worstPart = part + (" " + std::to_string(int(std::lround(ms))));
                }
            }
            s.drawCalls = int(json_integer_value(json_object_get(e, "draw_calls")));
            s.decodedMb = double(json_integer_value(json_object_get(e, "decoded_bytes"))) / (1024.0 * 1024.0);
            s.textureMb = double(json_integer_value(json_object_get(e, "texture_bytes"))) / (1024.0 * 1024.0);
            // The game's own reading at the screen's last frame, where it gives one: exact
            // where the sampling lags (the run's last screen ends with the process).
            if (const json_int_t resident = json_integer_value(json_object_get(e, "resident_bytes")); resident > 0) {
                s.restingKb = long(resident / 1024);
                s.restingFromGame = true;
            }
        }
        json_decref(e);
    }

    std::filesystem::path trace_;
    pid_t pid_;
    std::size_t offset_ = 0;
    std::size_t stats_ = 0; // stats events come in the order of the screens
    long last_ = 0;
    bool ended_ = false;
    std::deque<std::pair<Clock::time_point, long>> recent_; // the last two seconds' samples
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string gScript = HEARTMEND_STORY_SCRIPT;
std::string gGame = HEARTMEND_GAME;
bool gFast = false;

// Each chapter's own play-through, from the start screen to the chapter's end.
const char* const kChapters[] = {"dressup", "breakup", "spa", "makeup", "classroom", "hotel"};

bool gAgain = false;

bool startsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The script without its screenshots. The window runs without the desktop host, so the
// script's bridge lines answer there as they do headless and both play the same story.
// With --again its chapters are played a second time from the board they ended on: there
// they are open, so a video's answer and the second tap on next it waited for are left out.
std::string storyScript(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);)
        if (!startsWith(line, "screenshot")) lines.push_back(line);
    std::string out;
    for (const std::string& line : lines)
        if (!gAgain || !startsWith(line, "quit")) out += line + "\n";
    if (!gAgain) return out;
    out += "wait 2\n";
    auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return startsWith(l, "tapnode board") || startsWith(l, "downnode board");
    });
    for (bool afterVideo = false; line != lines.end(); ++line) {
        if (startsWith(*line, "bridge ") && line->find("\"returnFromUnity\"") != std::string::npos) {
            afterVideo = true;
            continue;
        }
        if (afterVideo && startsWith(*line, "tapnode")) {
            afterVideo = false;
            continue;
        }
        out += *line + "\n";
    }
    return out;
}

Run play(const fs::path& dir, bool window, const std::string& file = gScript) {
    const fs::path script = dir / "story.script", trace = dir / "trace.jsonl";
    std::ofstream(script) << storyScript(file);
    std::vector<std::string> args = {gGame,          "--script",   script.string(),         "--trace",
                                     trace.string(), "--data-dir", (dir / "data").string(), "--stats"};
    // The script plays the host's part in the window too, so both runs play the same story.
    args.push_back(window ? "--no-host" : "--headless");
    if (window && gFast) args.push_back("--fast");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    // The sampler follows this run's trace from its first line, not an earlier run's.
    fs::remove(trace);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run run;
    pid_t pid = 0;
    const auto start = Clock::now();
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return run;
    int status = 0;
    rusage usage{};
    Sampler sampler(trace, pid);
    // Headless runs are over in a fraction of a second: sampling them would only slow them.
    while (window) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid || done < 0) break;
        sampler.poll(run);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!window) wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    sampler.finish(run);
    return run;
}

void failed(const fs::path& dir, const char* what) {
    std::fprintf(stderr, "the %s run failed; its errors:\n%s", what, readFile(dir / "stderr.txt").c_str());
}

// Plays each chapter's own play-through in the window and sets the story's peak beside the
// largest of theirs.
int compareWithChapters(const fs::path& dir, long storyPeakKb) {
    long largestKb = 0;
    std::string largest;
    for (const char* chapter : kChapters) {
        const std::string file =
            std::string(HEARTMEND_SOURCE_DIR) + "/tests/game/" + chapter + "/scripts/" + chapter + ".script";
        const Run run = play(dir, true, file);
        if (!run.ok) {
            failed(dir, chapter);
            return 1;
        }
        long chapterPeak = 0;
        for (const auto& s : run.screens) chapterPeak = std::max(chapterPeak, s.peakKb);
        std::printf("window: %-10s peak RSS %.1f MB (sampled %.1f MB), resting at its end %.1f MB\n", chapter,
                    double(run.peakKb) / 1024.0, double(chapterPeak) / 1024.0,
                    run.screens.empty() ? 0.0 : double(run.screens.back().restingKb) / 1024.0);
        if (run.peakKb > largestKb) {
            largestKb = run.peakKb;
            largest = chapter;
        }
    }
    std::printf("window: the story's peak %.1f MB, the largest chapter's (%s) %.1f MB: %+.1f MB (target <= 10 MB)\n",
                double(storyPeakKb) / 1024.0, largest.c_str(), double(largestKb) / 1024.0,
                double(storyPeakKb - largestKb) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    bool windowToo = true, chapters = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--headless-only")) windowToo = false;
        else if (!std::strcmp(argv[i], "--script") && i + 1 < argc) gScript = argv[++i];
        else if (!std::strcmp(argv[i], "--chapters")) chapters = true;
        else if (!std::strcmp(argv[i], "--fast")) gFast = true;
        else if (!std::strcmp(argv[i], "--again")) gAgain = true;
        else if (!std::strcmp(argv[i], "--game") && i + 1 < argc) gGame = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--headless-only] [--script FILE] [--chapters] [--again] [--fast] "
                         "[--game FILE]\n",
                         argv[0]);
            return 2;
        }
    }
    if (std::ifstream probe(gScript); !probe || probe.peek() == std::ifstream::traits_type::eof()) {
        std::fprintf(stderr, "can't read the script '%s', or it is empty\n", gScript.c_str());
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path dir = fs::temp_directory_path() / ("story_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    int status = 0;

    std::vector<double> walls;
    long peakKb = 0;
    double gameSeconds = 0;
    for (int r = 0; r < rounds; ++r) {
        const Run run = play(dir, false);
        if (!run.ok) {
            failed(dir, "headless");
            status = 1;
            break;
        }
        walls.push_back(run.wallSeconds);
        peakKb = std::max(peakKb, run.peakKb);
        gameSeconds = run.gameSeconds;
    }
    if (!walls.empty()) {
        std::sort(walls.begin(), walls.end());
        const double wall = walls[walls.size() / 2];
        std::printf("headless: %.1f s of game in %.3f s (median of %zu runs): %.0fx real time (target >= 1000x)\n",
                    gameSeconds, wall, walls.size(), gameSeconds / wall);
        std::printf("headless: peak RSS %.1f MB (target <= 25 MB)\n", double(peakKb) / 1024.0);
    }

    if (windowToo && !std::getenv("DISPLAY")) {
        std::printf("window: skipped, no display (run under xvfb-run)\n");
    } else if (windowToo) {
        const Run run = play(dir, true);
        if (!run.ok) {
            failed(dir, "window");
            status = 1;
        } else {
            const char* driver = std::getenv("SDL_RENDER_DRIVER");
            std::printf("window: %.1f s of game in %.1f s, drawn by %s\n", run.gameSeconds, run.wallSeconds,
                        driver && *driver ? driver : "the first renderer SDL offers (GL where there is one)");
            std::printf("%-26s %10s %9s %5s %-12s %6s %11s %11s %11s %9s\n", "screen", "switch ms", "worst ms", "late",
                        "worst in", "calls", "decoded MB", "texture MB", "resting MB", "peak MB");
            double longest = 0, worst = 0, decoded = 0;
            int mostCalls = 0, late = 0;
            long firstBoard = 0, lastBoard = 0;
            std::vector<long> boardRests;
            for (const auto& s : run.screens) {
                std::printf("%-26s %10.2f %9.2f %5d %-12s %6d %11.2f %11.2f %11.1f %9.1f\n", s.name.c_str(), s.switchMs,
                            s.worstMs, s.lateFrames, s.worstPart.c_str(), s.drawCalls, s.decodedMb, s.textureMb,
                            double(s.restingKb) / 1024.0, double(s.peakKb) / 1024.0);
                late += s.lateFrames;
                longest = std::max(longest, s.switchMs);
                worst = std::max(worst, s.worstMs);
                decoded = std::max(decoded, s.decodedMb);
                mostCalls = std::max(mostCalls, s.drawCalls);
                if (s.name == "GamePlaySceneSelection") {
                    if (!firstBoard) firstBoard = s.restingKb;
                    lastBoard = s.restingKb;
                    boardRests.push_back(s.restingKb);
                }
            }
            std::printf("window: longest switch frame %.2f ms (target <= 33 ms)\n", longest);
            std::printf("window: longest frame %.2f ms (target <= 33 ms), %d frames over 33 ms\n", worst, late);
            std::printf("window: most decoded on one screen %.2f MB\n", decoded);
            if (firstBoard)
                std::printf("window: resting on the selection board %.1f MB first, %.1f MB last: %+.1f MB (target <= "
                            "15 MB)\n",
                            double(firstBoard) / 1024.0, double(lastBoard) / 1024.0,
                            double(lastBoard - firstBoard) / 1024.0);
            // Played again, only what the second pass leaves behind is a ratchet.
            if (gAgain && boardRests.size() >= 3)
                std::printf("window: the second pass left the board at %.1f MB: %+.1f MB over the first pass's end\n",
                            double(lastBoard) / 1024.0, double(lastBoard - boardRests[boardRests.size() - 2]) / 1024.0);
            std::printf("window: at most %d draw calls in a frame (target <= 12)\n", mostCalls);
            std::printf("window: peak RSS %.1f MB (target <= 110 MB)\n", double(run.peakKb) / 1024.0);
            if (chapters) status = std::max(status, compareWithChapters(dir, run.peakKb));
        }
    }
    fs::remove_all(dir);
    return status;
}
