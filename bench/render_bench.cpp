// Drawing cost of the engine against SDL used directly, in one run:
//   sprites: the same animated sprites, drawn once through the scene graph and the render
//     queue, once as one SDL_RenderGeometry quad per sprite with the same texture and
//     transforms;
//   screens: the game's own screens (the main menu, the selection board, every story scene
//     there is), built as the game builds them and left to settle, drawn once by the engine
//     and once as one quad per sprite, each picture a texture of its own as plain SDL has it
//     (target: the engine at most 1.1x raw SDL, at most 12 draw calls a frame).
// Prints ms/frame for both and their ratio.
//
//   render_bench [--frames N] [--window] [--sprites | --screens]
//
// By default it draws with the software renderer on a 960x640 surface (the headless path,
// where pictures keep textures of their own as the game has them there); --window draws in a
// hidden window with SDL's default renderer instead (needs a display), with atlas pages.

#include "frame/AppDelegate.hpp"
#include "frame/AppInfo.hpp"
#include "frame/NDKHelper.hpp"
#include "navigation/GamePlaySceneSelection.hpp"
#include "navigation/MainMenu.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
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
#include <map>
#include <memory>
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

// Pixels that differ by more than a few levels between two frames.
long differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    long count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)) > 8) {
                ++count;
                break;
            }
    return count;
}

class Bench {
public:
    Bench(SDL_Renderer* renderer, const std::string& picture) : renderer_(renderer), picture_(picture) {}
    ~Bench() {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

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

    // Pixels that differ between the two ways of drawing a frame.
    long differingPixels(int sprites) {
        build(sprites);
        engineFrame(1.234);
        std::vector<Uint32> a = readBack();
        rawFrame(1.234);
        std::vector<Uint32> b = readBack();
        return differing(a, b);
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
        // Raw SDL has the picture as a texture of its own.
        if (!texture_) texture_ = IMG_LoadTexture(renderer_, picture_.c_str());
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
                if (quad[k].position.x + quad[k].position.y < quad[first].position.x + quad[first].position.y)
                    first = k;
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

// One of the game's screens as the engine draws it, and as plain SDL would: every sprite that
// shows, one quad and one call each, with the same corners, colour and opacity.
class ScreenBench {
public:
    explicit ScreenBench(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScreenBench() { dropRaw(); }
    ScreenBench(const ScreenBench&) = delete;
    ScreenBench& operator=(const ScreenBench&) = delete;

    struct Figures {
        double engineMs, rawMs;
        int engineCalls, rawCalls;
        long differing;
    };

    // Builds the screen, lets it settle for `settle` seconds, then times both ways of drawing it.
    Figures run(Scene* (*create)(), double settle, int frames) {
        Director& director = Director::instance();
        director.reset();
        director.runWithScene(create());
        for (int i = 0; i < int(settle * 30); ++i) step(director);
        collect(director.runningScene());
        Figures f{};
        f.engineCalls = render::drawFrame(director);
        std::vector<Uint32> a = readBack();
        f.rawCalls = rawFrame();
        std::vector<Uint32> b = readBack();
        f.differing = differing(a, b);
        f.engineMs = f.rawMs = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            f.engineMs = std::min(f.engineMs, time(frames, [&] {
                                      render::drawFrame(director);
                                      SDL_RenderPresent(renderer_);
                                  }));
            f.rawMs = std::min(f.rawMs, time(frames, [&] {
                                   rawFrame();
                                   SDL_RenderPresent(renderer_);
                               }));
        }
        dropRaw();
        director.reset();
        return f;
    }

private:
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex corners[4];
    };

    // A frame as the window runs it, pictures decoded ahead; it draws, so what appears on the
    // way is decoded as in the game.
    static void step(Director& director) {
        director.beginFrame(1.0 / 30);
        director.update();
        director.textureCache().decodeAhead(4.0, {director.runningScene(), director.overlay()});
        render::drawFrame(director);
        director.endFrame();
    }

    template <class F>
    static double time(int frames, F&& frame) {
        for (int i = 0; i < 10; ++i) frame();
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) frame();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    }

    SDL_Texture* ownTexture(const std::string& file) {
        auto it = textures_.find(file);
        if (it != textures_.end()) return it->second;
        SDL_Texture* t = IMG_LoadTexture(renderer_, Files::instance().fullPath(file).c_str());
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return textures_[file] = t;
    }

    // Depth first in drawing order (children below zero first), opacity and colour multiplied down.
    void collect(Node* node, const Affine& parent = Affine{}, float opacity = 1.f, Color3B tint = kWhite) {
        if (!node || !node->isVisible()) return;
        const float o = opacity * float(node->opacity()) / 255.f;
        const Affine world = parent * node->nodeToParentTransform();
        const Color3B c{Uint8(tint.r * node->color().r / 255), Uint8(tint.g * node->color().g / 255),
                        Uint8(tint.b * node->color().b / 255)};
        const auto& kids = node->children();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collect(kids[i], world, o, c);
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite && sprite->texture() && o > 0.f) {
            const Size s = sprite->contentSize();
            const View* v = Director::instance().view();
            const Vec2 local[4] = {{0, s.height}, {s.width, s.height}, {s.width, 0}, {0, 0}};
            static const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Quad q{ownTexture(sprite->pictureFile()), {}};
            for (int k = 0; k < 4; ++k) {
                const Vec2 p = world.apply(local[k]);
                q.corners[k] = SDL_Vertex{{p.x * v->scaleX(), (v->designResolution().height - p.y) * v->scaleY()},
                                          {c.r, c.g, c.b, Uint8(o * 255.f + 0.5f)},
                                          {uvs[k][0], uvs[k][1]}};
            }
            if (q.texture) quads_.push_back(q);
        }
        for (; i < kids.size(); ++i) collect(kids[i], world, o, c);
    }

    int rawFrame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        for (const Quad& q : quads_) SDL_RenderGeometry(renderer_, q.texture, q.corners, 4, indices, 6);
        return int(quads_.size());
    }

    std::vector<Uint32> readBack() {
        std::vector<Uint32> px(std::size_t(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4);
        return px;
    }

    void dropRaw() {
        for (auto& [file, t] : textures_)
            if (t) SDL_DestroyTexture(t);
        textures_.clear();
        quads_.clear();
    }

    SDL_Renderer* renderer_;
    std::vector<Quad> quads_;
    std::map<std::string, SDL_Texture*> textures_;
};

// The game's screens, with the seconds each needs to be at rest (its intro played).
struct Screen {
    std::string name;
    Scene* (*create)();
    double settle;
};

std::vector<Screen> gameScreens() {
    std::vector<Screen> out = {{"main menu", &MainMenu::createScene, 3.0},
                               {"selection board", &GamePlaySceneSelection::createScene, 3.0}};
    for (int number = 1; number <= 99; ++number)
        if (const story::SceneInfo* info = story::info(number)) out.push_back({info->className, info->create, 8.0});
    return out;
}

// What the screens need that the game's start-up would set: its content, a store, the bridge.
void startGame(const std::filesystem::path& dir) {
    Director& director = Director::instance();
    director.setView(std::make_unique<View>("render_bench"));
    director.view()->setDesignResolution({float(kWidth), float(kHeight)}, ResolutionPolicy::ExactFit);
    director.view()->setFrameSize({float(kWidth), float(kHeight)});
    Files::instance().setWritablePath(dir.string() + "/");
    ::AppDelegate::addSearchPaths();
    Settings::instance().open((dir / "settings.db").string());
    InstallBridge();
}

void benchScreens(SDL_Renderer* renderer, int frames) {
    ScreenBench bench(renderer);
    std::printf("%-26s %10s %10s %7s %7s %9s %8s\n", "screen", "engine ms", "raw ms", "ratio", "calls", "raw calls",
                "differ");
    double worstRatio = 0;
    int mostCalls = 0;
    for (const Screen& screen : gameScreens()) {
        const ScreenBench::Figures f = bench.run(screen.create, screen.settle, frames);
        std::printf("%-26s %10.3f %10.3f %7.3f %7d %9d %8ld\n", screen.name.c_str(), f.engineMs, f.rawMs,
                    f.engineMs / f.rawMs, f.engineCalls, f.rawCalls, f.differing);
        worstRatio = std::max(worstRatio, f.engineMs / f.rawMs);
        mostCalls = std::max(mostCalls, f.engineCalls);
    }
    std::printf("screens: engine at most %.3fx raw SDL (target <= 1.1x), at most %d draw calls (%s)\n", worstRatio,
                mostCalls,
                render::sharesPages() ? "target <= 12"
                                      : "no atlas pages on this renderer, as in the game: --window has the target");
}

} // namespace

int main(int argc, char** argv) {
    setApplication(heartmendApp());
    int frames = 200;
    bool window = false, sprites = true, screens = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--window")) window = true;
        else if (!std::strcmp(argv[i], "--sprites")) screens = false;
        else if (!std::strcmp(argv[i], "--screens")) sprites = false;
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--window] [--sprites | --screens]\n", argv[0]);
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
    std::printf("renderer: %s, %dx%d, %d frames a run, best of %d runs\n", info.name, kWidth, kHeight, frames, kRounds);
    if (sprites) {
        Bench bench(renderer, picture);
        std::printf("same picture both ways: %ld pixels differ at 200 sprites\n", bench.differingPixels(200));
        std::printf("%8s %12s %12s %8s\n", "sprites", "engine ms", "raw SDL ms", "ratio");
        for (int count : {200, 50, 1000}) {
            const auto [engineMs, rawMs] = bench.run(count, frames);
            std::printf("%8d %12.3f %12.3f %8.3f\n", count, engineMs, rawMs, engineMs / rawMs);
        }
    }
    if (screens) {
        startGame(dir);
        benchScreens(renderer, frames);
        Settings::instance().close();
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
