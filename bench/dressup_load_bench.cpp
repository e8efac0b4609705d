// How much building the dress-up scene costs over decoding its pictures alone.
//
// On the game's own content, times in one run:
//   (a) GamePlayScenceDressUp::createScene (the room, the girl, the bar and the 60 grid
//       pictures), then the 60 large pictures the grid's picks fly onto her, loaded the way a
//       pick loads them; caches emptied between rounds;
//   (b) IMG_Load of every picture (a) put into textures, the way the texture cache reads them.
// Prints both (median of the rounds) and their ratio; the target is a ratio of at most 1.3.
//
//   dressup_load_bench [rounds]

#include "scenes/dressup/GamePlayScenceDressUp.hpp"

#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"
#include "render/Render.hpp"
#include "scene/AutoreleasePool.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const GamePlayScenceDressUp* layerOf(engine::Scene* scene) {
    for (engine::Node* n : scene->children())
        if (auto* layer = dynamic_cast<const GamePlayScenceDressUp*>(n)) return layer;
    return nullptr;
}

// Every picture shown anywhere under `n`.
void collectPictures(const engine::Node* n, std::set<std::string>& out) {
    if (!n->pictureFile().empty()) out.insert(n->pictureFile());
    for (const engine::Node* c : n->children()) collectPictures(c, out);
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

    engine::Files& files = engine::Files::instance();
    files.setResourceRoot(HEARTMEND_ASSETS_DIR);
    files.clearSearchPaths();
    for (const char* p : {"Armatures", "misc", "scenes", "sounds", "promotion"}) files.addSearchPath(p);
    files.setWritablePath(dir);
    engine::Settings::instance().open(dir + "/settings.db");
    engine::Director& director = engine::Director::instance();
    director.reset();
    // Textures are made for a renderer, as in a run: a software one, like the headless runner's.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    engine::render::setRenderer(renderer);

    std::vector<double> build, decode;
    std::set<std::string> pictures;
    std::size_t textures = 0;
    for (int round = 0; round < rounds; ++round) {
        engine::SceneReader::clearCache();
        director.textureCache().removeAllTextures();
        Clock::time_point start = Clock::now();
        engine::Scene* scene = GamePlayScenceDressUp::createScene();
        const GamePlayScenceDressUp* layer = layerOf(scene);
        if (!layer) {
            std::fprintf(stderr, "the scene was not built\n");
            return 1;
        }
        const CategoryGrid& grid = layer->categoryGrid();
        std::vector<engine::TexturePtr> worn;
        for (int c = 0; c < grid.categoryCount(); ++c)
            for (int k = 0; k < grid.itemsPerCategory(); ++k)
                worn.push_back(director.textureCache().load(grid.picture(c, k)));
        build.push_back(msSince(start));
        textures = director.textureCache().count();

        pictures.clear();
        collectPictures(scene, pictures);
        for (int c = 0; c < grid.categoryCount(); ++c)
            for (int k = 0; k < grid.itemsPerCategory(); ++k) pictures.insert(grid.picture(c, k));
        worn.clear();
        engine::AutoreleasePool::instance().drain();

        start = Clock::now();
        for (const std::string& name : pictures) {
            SDL_Surface* s = IMG_Load(files.fullPath(name).c_str());
            if (!s) {
                std::fprintf(stderr, "can't decode %s: %s\n", name.c_str(), IMG_GetError());
                return 1;
            }
            SDL_FreeSurface(s);
        }
        decode.push_back(msSince(start));
    }

    engine::SceneReader::clearCache();
    director.reset();
    director.textureCache().removeAllTextures();
    engine::render::setRenderer(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    engine::Settings::instance().close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    const double a = median(build), b = median(decode);
    std::printf("dress-up scene: %zu textures, %zu pictures decoded alone, %d rounds\n", textures, pictures.size(),
                rounds);
    std::printf("(a) createScene and the worn pictures: %8.2f ms\n", a);
    std::printf("(b) IMG_Load of the same pictures:     %8.2f ms\n", b);
    std::printf("ratio a/b: %.3f (target <= 1.3)\n", a / b);
    return 0;
}
