// How much building a screen from its scene file costs over decoding its pictures alone.
//
// Generates, in a temp folder, a scene file the size of the largest screen (about 200 nodes
// showing 60 distinct pictures of 128 to 512 points), then times in one run:
//   (a) SceneReader::createNode on it, pictures loaded into textures, caches emptied between
//       rounds;
//   (b) IMG_Load of the same 60 pictures, the way the texture cache reads them.
// Prints both (median of the rounds) and their ratio; the target is a ratio of at most 1.3.
//
//   scene_load_bench [rounds]

#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/SceneReader.hpp"
#include "render/Render.hpp"
#include "scene/AutoreleasePool.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 60;
constexpr int kPanels = 10;
constexpr int kSpritesPerPanel = 15; // 150 sprites, so most pictures show more than once

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A picture like the game's: soft shapes with an alpha edge and some grain, so it compresses
// the way drawn content does rather than like a flat colour.
bool writePicture(const std::string& path, int w, int h, std::uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::uint32_t noise = seed * 2654435761u + 1;
    const float cx = float(w) / 2.f, cy = float(h) / 2.f, r = float(std::min(w, h)) / 2.f;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 30) - 1;
            const float d = std::hypot(float(x) - cx, float(y) - cy) / r;
            const float band = 0.5f + 0.5f * std::sin(float(x + seed) * 0.05f + float(y) * 0.03f);
            std::uint8_t* p = row + x * 4;
            p[0] = std::uint8_t(std::clamp(int(200 + 55 * band) + grain, 0, 255));
            p[1] = std::uint8_t(std::clamp(int(90 + 120 * (1 - d)) + grain, 0, 255));
            p[2] = std::uint8_t(std::clamp(int(140 + 80 * band * d) + grain, 0, 255));
            p[3] = std::uint8_t(d >= 1.f ? 0 : d > 0.9f ? int((1.f - d) * 10 * 255) : 255);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::string pictureName(int i) { return "pic" + std::to_string(i) + ".png"; }

// Panels of sprites, bars and plain nodes, with a timeline: about 200 nodes in all.
std::string sceneText() {
    std::string nodes;
    int picture = 0;
    for (int p = 0; p < kPanels; ++p) {
        std::string kids;
        for (int s = 0; s < kSpritesPerPanel; ++s) {
            if (!kids.empty()) kids += ",\n";
            kids += R"(    {"type": "sprite", "name": "item)" + std::to_string(s) + R"(", "picture": ")" +
                    pictureName(picture++ % kPictures) + R"(", "position": [)" + std::to_string(40 * s) + ", " +
                    std::to_string(30 * p) + R"(], "scale": 0.8, "z": )" + std::to_string(s % 3) + "}";
        }
        kids += R"(,
    {"type": "progress", "name": "bar", "picture": ")" +
                pictureName(p) + R"(", "percent": 40},
    {"name": "hint", "children": [{"name": "arrow"}, {"name": "circle"}]})";
        if (!nodes.empty()) nodes += ",\n";
        nodes += R"(  {"name": "Panel)" + std::to_string(p) + R"(", "position": [0, )" + std::to_string(60 * p) +
                 R"(], "children": [
)" + kids + "]}";
    }
    std::string tracks;
    for (int p = 0; p < kPanels; ++p) {
        if (!tracks.empty()) tracks += ",\n";
        tracks += R"(   {"node": "Panel)" + std::to_string(p) + R"(/item0", "property": "scale", "frames": [
     {"frame": 0, "value": [1, 1], "ease": "sineInOut"}, {"frame": 20, "value": [1.15, 1.15]}, {"frame": 40, "value": [1, 1]}]})";
    }
    return R"({"format": "heartmend-scene", "version": 1,
 "root": {"name": "Big", "size": [960, 640], "children": [
)" + nodes +
           R"(]},
 "timeline": {"fps": 60, "animations": [{"name": "btnAni0", "start": 0, "end": 40}], "tracks": [
)" + tracks +
           "]}}\n";
}

int countNodes(const engine::Node* n) {
    int count = 1;
    for (const engine::Node* c : n->children()) count += countNodes(c);
    return count;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "no PNG support: %s\n", SDL_GetError());
        return 1;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "heartmend-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "no temp folder\n");
        return 1;
    }
    const std::string dir = pattern;

    std::vector<std::string> paths;
    std::uintmax_t pngBytes = 0;
    for (int i = 0; i < kPictures; ++i) {
        const int w = 128 + (i * 37) % 385, h = 128 + (i * 53) % 385; // 128..512 each way
        paths.push_back(dir + "/" + pictureName(i));
        if (!writePicture(paths.back(), w, h, std::uint32_t(i))) {
            std::fprintf(stderr, "can't write %s: %s\n", paths.back().c_str(), IMG_GetError());
            return 1;
        }
        pngBytes += std::filesystem::file_size(paths.back());
    }
    std::ofstream(dir + "/Big.csb") << sceneText();

    engine::Files& files = engine::Files::instance();
    files.setResourceRoot(dir + "/");
    files.clearSearchPaths();
    engine::Director& director = engine::Director::instance();
    director.reset();
    // Textures are made for a renderer, as in a run: a software one, like the headless runner's.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    engine::render::setRenderer(renderer);

    std::vector<double> build, decode;
    int nodes = 0;
    std::size_t textures = 0;
    for (int round = 0; round < rounds; ++round) {
        engine::SceneReader::clearCache();
        director.textureCache().removeAllTextures();
        Clock::time_point start = Clock::now();
        engine::Node* root = engine::SceneReader::createNode("Big.csb");
        build.push_back(msSince(start));
        nodes = countNodes(root);
        textures = director.textureCache().count();
        engine::AutoreleasePool::instance().drain();

        start = Clock::now();
        for (const std::string& path : paths) {
            SDL_Surface* s = IMG_Load(path.c_str());
            if (!s) {
                std::fprintf(stderr, "can't decode %s: %s\n", path.c_str(), IMG_GetError());
                return 1;
            }
            SDL_FreeSurface(s);
        }
        decode.push_back(msSince(start));
    }

    engine::SceneReader::clearCache();
    director.textureCache().removeAllTextures();
    engine::render::setRenderer(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    const double a = median(build), b = median(decode);
    std::printf("scene: %d nodes, %zu textures from %d pictures (%.1f MB of PNG), %d rounds\n", nodes, textures,
                kPictures, double(pngBytes) / 1e6, rounds);
    std::printf("(a) createNode with textures: %8.2f ms\n", a);
    std::printf("(b) IMG_Load of the pictures: %8.2f ms\n", b);
    std::printf("ratio a/b: %.3f (target <= 1.3)\n", a / b);
    return 0;
}
