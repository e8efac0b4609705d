// A host that floods the bridge: poster threads call the native entry in a tight loop while the
// main thread runs frames at 30 a second, each delivering what the queue lets through to the
// game's own message handler (which writes settings into a real store).
//
//   bridge_flood_bench [--seconds S] [--threads N] [--bytes B]
//
// Prints the messages delivered per second, the frame time (mean and worst), the messages
// refused and the process's peak memory. --bytes pads every message to B bytes.

#include "frame/NDKHelper.hpp"

#include "engine/Director.hpp"
#include "engine/Host.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 30;

// Totals for one run, except the two times, which are per frame in milliseconds.
struct Figures {
    long long delivered = 0;
    // Counts every attempt, refused ones included, so the accepted messages are posted minus
    // refused.
    long long posted = 0;
    long long refused = 0;
    double meanMs = 0;
    double worstMs = 0;
};

// The added key and its quotes take 9 characters, and the filler makes up the rest. The bare text
// is 83 long, so for 100 bytes 8 fillers are added. At 92 or fewer the text stays at 83.
std::string message(std::size_t bytes) {
    std::string text = R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}})";
    if (text.size() + 9 < bytes)
        text.insert(text.size() - 2, ",\"pad\":\"" + std::string(bytes - text.size() - 9, 'p') + "\"");
    return text;
}

// Needs `seconds` well above zero, as main ensures: the frame count is truncated to an int and
// later divides the total.
Figures flood(double seconds, int threads, std::size_t bytes) {
    Figures f;
    std::atomic<bool> stop{false};
    std::atomic<long long> posted{0}, refused{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&, text = message(bytes)] {
            // Relaxed order is enough here: the flag guards no other data, and the totals are read
            // only after the joins.
            while (!stop.load(std::memory_order_relaxed)) {
                const bool taken = engine::host::post(text);
                posted.fetch_add(1, std::memory_order_relaxed);
                if (!taken) refused.fetch_add(1, std::memory_order_relaxed);
            }
        });
    std::atomic<long long> delivered{0};
    // The receiver holds `delivered` by reference, so it must not be called once this function has
    // returned.
    engine::host::setReceiver([&](const std::string& text) {
        ++delivered;
        CPPNativeCallHandler(text);
    });
    engine::Director& director = engine::Director::instance();
    const int frames = int(seconds / kFrame);
    double total = 0;
    auto next = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        director.beginFrame(kFrame);
        director.update();
        director.endFrame();
        // Taken before the sleep, so the figure is the work of the frame and not the wait for the
        // next one.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        f.worstMs = std::max(f.worstMs, ms);
        // Steps from the last deadline, not from now, so a late frame shortens the following waits
        // instead of shifting the whole schedule.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        std::this_thread::sleep_until(next);
    }
    stop = true;
    // Joining before the counters are copied makes them final; the threads also use locals of this
    // function by reference.
    for (auto& p : posters) p.join();
    InstallBridge();
    f.delivered = delivered;
    f.posted = posted;
    f.refused = refused;
    f.meanMs = total / frames;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    int threads = 1;
    std::size_t bytes = 0;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails the `i + 1` test and ends in the usage
        // message.
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::max(1.0, std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) threads = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--bytes") && i + 1 < argc) bytes = std::size_t(std::atoll(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--threads N] [--bytes B]\n", argv[0]);
            return 2;
        }
    }
    std::string dir = (std::filesystem::temp_directory_path() / "heartmend-flood-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `dir` names the real folder only from here on.
    if (!mkdtemp(dir.data())) return 1;
    engine::Settings::instance().open(dir + "/settings.db");
    auto* scene = engine::Scene::create("BridgeFlood");
    scene->addChild(engine::Layer::create());
    engine::Director::instance().runWithScene(scene);

    // The handler logs every message; the figures are what this prints.
    std::fflush(stdout);
    const int out = dup(STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    const Figures f = flood(seconds, threads, bytes);
    // Flushed while stdout still points at /dev/null; otherwise buffered log text would come out
    // among the figures.
    std::fflush(stdout);
    dup2(out, STDOUT_FILENO);
    close(quiet);
    close(out);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Prints the real message length, which is more than `bytes` when that is too small to pad to.
    std::printf("%d poster thread(s), messages of %zu bytes, %.0f s at 30 frames/s\n", threads, message(bytes).size(),
                seconds);
    std::printf("%14s %14s %14s %12s %12s %14s\n", "posted/s", "delivered/s", "refused", "frame ms", "worst ms",
                "peak RSS MiB");
    // The first two columns are rates over the requested seconds, while refused is a total. Linux
    // gives ru_maxrss in KiB, hence the division for MiB.
    std::printf("%14.0f %14.0f %14lld %12.3f %12.3f %14.1f\n", double(f.posted) / seconds,
                double(f.delivered) / seconds, f.refused, f.meanMs, f.worstMs, double(usage.ru_maxrss) / 1024.0);
    engine::Director::instance().reset();
    // Closed before its folder is removed, since the store's file lies inside.
    engine::Settings::instance().close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
