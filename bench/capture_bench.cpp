// What the photo costs the frame that takes it, the old way and the new:
//   on the frame's thread: the capture read back, then (as until now) its PNG written there, or
//     (as now) handed to the capture writer's worker;
//   the popup's picture: the file decoded again and made a texture (as until now), or a texture
//     made of the pixels read back (as now).
// The screen is a real one (the make-up scene's photo, from the reference pictures) stretched
// over 1280 x 800, the window's size, on SDL's software renderer (--window: a hidden window
// with SDL's default renderer, GL where there is one). Prints min / median / max of N rounds.
//
//   capture_bench [--rounds N] [--window]

#include "platform/CaptureWriter.hpp"
#include "platform/RendererPng.hpp"
#include "render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 800;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s %8.2f %8.2f %8.2f\n", what, ms.front(), ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 10;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--window")) window = true;
        else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--window]\n", argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) {
        std::fprintf(stderr, "can't start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        win = SDL_CreateWindow("capture_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (win) renderer = SDL_CreateRenderer(win, -1, 0);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (target) renderer = SDL_CreateSoftwareRenderer(target);
    }
    SDL_Surface* look = IMG_Load(HEARTMEND_SOURCE_DIR "/tests/golden/ref/makeup/18_photo.png");
    if (!renderer || !look) {
        std::fprintf(stderr, "can't set up: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* screen = SDL_CreateTextureFromSurface(renderer, look);
    SDL_FreeSurface(look);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string dir = std::filesystem::temp_directory_path() / ("capture_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/GalleryImageName.png";

    std::vector<double> readBack, written, handedOver, worker, decoded, fromPixels;
    for (int r = 0; r < rounds; ++r) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, screen, nullptr, nullptr);
        // Until now: read back and written on the frame's thread.
        auto start = Clock::now();
        SDL_Surface* pixels = engine::platform::readPixels(renderer);
        readBack.push_back(msSince(start));
        engine::platform::savePng(pixels, file, engine::platform::PngCompression::Small);
        written.push_back(msSince(start));
        SDL_FreeSurface(pixels);
        // ... and the popup decodes the file again.
        start = Clock::now();
        std::string problem;
        SDL_Surface* again = engine::render::loadPicture(file, problem);
        SDL_Texture* shown = SDL_CreateTextureFromSurface(renderer, again);
        SDL_FreeSurface(again);
        SDL_DestroyTexture(shown);
        decoded.push_back(msSince(start));

        // Now: read back, handed to the worker; the popup shows the pixels read back.
        engine::platform::CaptureWriter writer;
        start = Clock::now();
        pixels = engine::platform::readPixels(renderer);
        writer.start({nullptr, "GalleryImageName.png"}, file, pixels);
        handedOver.push_back(msSince(start));
        auto done = writer.takeFinished(true);
        worker.push_back(msSince(start));
        start = Clock::now();
        shown = SDL_CreateTextureFromSurface(renderer, done.front().pixels);
        SDL_FreeSurface(done.front().pixels);
        SDL_DestroyTexture(shown);
        fromPixels.push_back(msSince(start));
    }
    std::printf("capture of %dx%d on the %s renderer, %d rounds%56s\n", kWidth, kHeight, info.name, rounds,
                "min   median      max (ms)");
    std::printf("until now, on the frame's thread:\n");
    print("  read back", readBack);
    print("  read back and the PNG written", written);
    print("  the popup's picture: the file decoded and made a texture", decoded);
    std::printf("now, on the frame's thread:\n");
    print("  read back and handed to the worker", handedOver);
    print("  the popup's picture: a texture of the pixels read back", fromPixels);
    std::printf("now, off the frame:\n");
    print("  until the worker has written the file", worker);
    SDL_DestroyTexture(screen);
    SDL_DestroyRenderer(renderer);
    if (win) SDL_DestroyWindow(win);
    SDL_FreeSurface(target);
    std::filesystem::remove_all(dir);
    SDL_Quit();
    return 0;
}
