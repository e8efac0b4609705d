// Drawing cost of the engine against SDL used directly: the same animated sprites, drawn
// once through the scene graph and the render queue, once as one SDL_RenderGeometry quad per
// sprite with the same texture and transforms. Prints ms/frame for both and their ratio.
//
//   render_bench [--frames N] [--window]
//
// By default it draws with the software renderer on a 960x640 surface (the headless path);
// --window draws in a hidden window with SDL's default renderer instead (needs a display).

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "render/Render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 960, kHeight = 640;
constexpr int kPicture = 64;
constexpr int kRounds = 3; // each side is timed this many times, interleaved; the best counts

// Where sprite i is at time t: circling its own centre, turning and breathing.
struct Pose {
    Vec2 at;
    float degrees;
    float scale;
};

Pose pose(int i, double t) {
    const float cx = float(60 + (i * 97) % (kWidth - 120));
    const float cy = float(60 + (i * 61) % (kHeight - 120));
    const float phase = float(t * (0.5 + (i % 7) * 0.1) + i);
    return {{cx + 40.f * std::cos(phase), cy + 40.f * std::sin(phase)},
            float(std::fmod(t * 45.0 + i * 13, 360.0)),
            0.75f + 0.25f * std::sin(phase * 2.f)};
}

// A soft-edged disc, so blending does real work.
std::string writePicture(const std::filesystem::path& dir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const float dx = float(x) - kPicture / 2.f + 0.5f, dy = float(y) - kPicture / 2.f + 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / (kPicture / 2.f);
            const Uint8 a = Uint8(std::clamp(1.f - r, 0.f, 1.f) * 255.f);
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, Uint8(x * 4), Uint8(y * 4), 200, a);
        }
    const std::string file = (dir / "disc.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
}

class Bench {
public:
    Bench(SDL_Renderer* renderer, const std::string& picture) : renderer_(renderer), picture_(picture) {}

    // Both sides for one sprite count; returns {engine ms, raw ms} per frame.
    std::pair<double, double> run(int sprites, int frames) {
        build(sprites);
        double engineBest = 1e9, rawBest = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            engineBest = std::min(engineBest, time(frames, [&](double t) { engineFrame(t); }));
            rawBest = std::min(rawBest, time(frames, [&](double t) { rawFrame(t); }));
        }
        return {engineBest, rawBest};
    }

    // Pixels that differ by more than a few levels between the two ways of drawing a frame.
    long differingPixels(int sprites) {
        build(sprites);
        engineFrame(1.234);
        std::vector<Uint32> a = readBack();
        rawFrame(1.234);
        std::vector<Uint32> b = readBack();
        long differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)) > 8) {
                    ++differ;
                    break;
                }
        return differ;
    }

private:
    void build(int sprites) {
        Director& director = Director::instance();
        director.reset();
        auto* scene = Scene::create("RenderBench");
        auto* layer = Layer::create();
        scene->addChild(layer);
        director.runWithScene(scene);
        nodes_.clear();
        for (int i = 0; i < sprites; ++i) {
            Sprite* s = Sprite::create(picture_);
            layer->addChild(s);
            nodes_.push_back(s);
        }
        texture_ = director.textureCache().load(picture_)->drawHandle();
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        vertices_.resize(4);
    }

    template <class F>
    double time(int frames, F&& frame) {
        for (int i = 0; i < 20; ++i) frame(i / 30.0); // warm caches and buffers
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) frame(i / 30.0);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    }

    void engineFrame(double t) {
        for (int i = 0; i < int(nodes_.size()); ++i) {
            const Pose p = pose(i, t);
            nodes_[i]->setPosition(p.at);
            nodes_[i]->setRotation(p.degrees);
            nodes_[i]->setScale(p.scale);
        }
        render::drawFrame(Director::instance());
        SDL_RenderPresent(renderer_);
    }

    // The same picture, centre, turn (clockwise) and scale, worked out by hand.
    void rawFrame(double t) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const View* view = Director::instance().view();
        const float sx = view->scaleX(), sy = view->scaleY();
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        // Clockwise on screen from the picture's top left. SDL's software renderer copies a quad
        // that lines up with the axes as a rectangle, and needs it to start at its top left.
        static const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        static const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex quad[4];
        for (int i = 0; i < int(nodes_.size()); ++i) {
            const Pose p = pose(i, t);
            const float rad = p.degrees * std::numbers::pi_v<float> / 180.f;
            const float cs = std::cos(rad), sn = std::sin(rad), half = kPicture / 2.f * p.scale;
            for (int k = 0; k < 4; ++k) {
                const float dx = corners[k][0] * half, dy = corners[k][1] * half;
                const float x = p.at.x + dx * cs + dy * sn, y = p.at.y - dx * sn + dy * cs;
                quad[k] = SDL_Vertex{{x * sx, (kHeight - y) * sy}, {255, 255, 255, 255}, {uvs[k][0], uvs[k][1]}};
            }
            int first = 0;
            for (int k = 1; k < 4; ++k)
                if (quad[k].position.x + quad[k].position.y < quad[first].position.x + quad[first].position.y) first = k;
            for (int k = 0; k < 4; ++k) vertices_[k] = quad[(first + k) % 4];
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), 4, indices, 6);
        }
        SDL_RenderPresent(renderer_);
    }

    std::vector<Uint32> readBack() {
        std::vector<Uint32> px(std::size_t(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4);
        return px;
    }

    SDL_Renderer* renderer_;
    std::string picture_;
    std::vector<Sprite*> nodes_; // owned by the scene
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace

int main(int argc, char** argv) {
    int frames = 200;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--window")) window = true;
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--window]\n", argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) {
        std::fprintf(stderr, "can't start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        win = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (win) renderer = SDL_CreateRenderer(win, -1, 0);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        std::fprintf(stderr, "can't make a renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    render::setRenderer(renderer);
    Director::instance().view()->setFrameSize({float(kWidth), float(kHeight)});

    const auto dir = std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string picture = writePicture(dir);
    {
        Bench bench(renderer, picture);
        std::printf("renderer: %s, %dx%d, %d frames a run, best of %d runs\n", info.name, kWidth, kHeight, frames,
                    kRounds);
        std::printf("same picture both ways: %ld pixels differ at 200 sprites\n", bench.differingPixels(200));
        std::printf("%8s %12s %12s %8s\n", "sprites", "engine ms", "raw SDL ms", "ratio");
        for (int sprites : {200, 50, 1000}) {
            const auto [engineMs, rawMs] = bench.run(sprites, frames);
            std::printf("%8d %12.3f %12.3f %8.3f\n", sprites, engineMs, rawMs, engineMs / rawMs);
        }
    }
    Director::instance().reset();
    render::setRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    std::filesystem::remove_all(dir);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
