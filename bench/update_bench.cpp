// One frame's update of many nodes, each running its own action: what the timers, actions and
// components cost per frame before anything is drawn.
//
//   update_bench [--frames N]
//
// Prints ms/frame for 1,000 nodes (and 100 and 5,000 as extra rows), each running
// RepeatForever(Sequence(MoveTo, ScaleTo)) with its own durations.

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 30;
constexpr int kRounds = 5; // the best of these runs counts

// The nodes made, with where they started.
std::vector<std::pair<Node*, Vec2>> gNodes;

void build(int nodes) {
    gNodes.clear();
    Director& director = Director::instance();
    director.reset();
    auto* scene = Scene::create("UpdateBench");
    auto* layer = Layer::create();
    scene->addChild(layer);
    director.runWithScene(scene);
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        n->setPosition(float(i % 960), float(i % 640));
        layer->addChild(n);
        gNodes.emplace_back(n, n->position());
        // Different lengths, so the steps fall on different frames for different nodes.
        const double move = 0.5 + (i % 10) * 0.05, scale = 0.3 + (i % 7) * 0.05;
        const Vec2 to = n->position() + Vec2{100.f, 50.f};
        n->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(move, to), ScaleTo::create(scale, 0.5f + float(i % 3) * 0.25f))));
    }
}

double msPerFrame(int frames) {
    Director& director = Director::instance();
    auto frame = [&] {
        director.beginFrame(kFrame);
        director.update();
        director.endFrame();
    };
    for (int i = 0; i < 30; ++i) frame();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

} // namespace

int main(int argc, char** argv) {
    int frames = 3000;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
            return 2;
        }
    }
    std::printf("%d frames of 1/30 s a run, best of %d runs\n", frames, kRounds);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%8s %12s %8s\n", "nodes", "ms/frame", "moved");
    for (int nodes : {1000, 100, 5000}) {
        build(nodes);
        double best = 1e9;
        for (int round = 0; round < kRounds; ++round) best = std::min(best, msPerFrame(frames));
        // Every node must have been moved by its action, or the figure means nothing.
        const auto moved = std::count_if(gNodes.begin(), gNodes.end(), [](const auto& n) {
            return n.first->position().x != n.second.x || n.first->position().y != n.second.y;
        });
        std::printf("%8d %12.4f %8ld\n", nodes, best, long(moved));
    }
    Director::instance().reset();
    return 0;
}
