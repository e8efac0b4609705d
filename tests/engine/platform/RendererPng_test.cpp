// Written PNGs: the fast compression keeps every pixel; written a slice at a time, the file is
// the same, and one left unfinished is not left behind.

#include "engine/scene/EngineTest.hpp"
#include "platform/RendererPng.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using engine::platform::PngCompression;
using engine::platform::savePng;

// Pixels as 8-bit RGB rows, read back from a file.
std::vector<Uint8> pixelsOf(const std::string& file, int& w, int& h) {
    // A file that can't be loaded gives an empty vector and leaves w and h untouched, so the
    // caller's comparison fails.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {};
    // Converting first makes the result independent of the pixel format the loader chose for the
    // file.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    w = rgb->w, h = rgb->h;
    std::vector<Uint8> out;
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are found by pitch but copied by width, which keeps padding bytes out of the
        // comparison.
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
        out.insert(out.end(), row, row + rgb->w * 3);
    }
    SDL_FreeSurface(rgb);
    return out;
}

TEST(RendererPng, FastAndSmallHoldTheSamePixels) {
    enginetest::TempDir dir;
    // Gradients, noise and flat areas, with an odd width so rows are padded.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 24, SDL_PIXELFORMAT_RGB24);
    // At 97 pixels a row holds 291 bytes, which SDL pads to 292; a writer that took the pixels as
    // one packed block would shift the rows.
    ASSERT_NE(s, nullptr);
    unsigned seed = 12345;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
            // Unsigned arithmetic wraps by definition, so the noise is the same on every run.
            seed = seed * 1103515245u + 12345u;
            // Green is flat at 200 for rows 0 to 29 and noise from row 30 on. Blue wraps past 255:
            // x 20 and y 13 give 260, stored as 4.
            p[0] = Uint8(x * 2), p[1] = Uint8(y < 30 ? 200 : seed >> 16), p[2] = Uint8(x * y);
        }
    const std::string fast = dir.file("fast.png"), small = dir.file("small.png");
    ASSERT_TRUE(savePng(s, fast, PngCompression::Fast));
    ASSERT_TRUE(savePng(s, small, PngCompression::Small));
    std::vector<Uint8> original;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        original.insert(original.end(), row, row + s->w * 3);
    }
    SDL_FreeSurface(s);
    for (const std::string& file : {fast, small}) {
        // Zero sizes going in mean a failed load can't pass the size checks.
        int w = 0, h = 0;
        EXPECT_EQ(pixelsOf(file, w, h), original) << file;
        EXPECT_EQ(w, 97);
        EXPECT_EQ(h, 61);
    }
}

TEST(RendererPng, SlicesMakeTheSameFileAndAnUnfinishedOneIsRemoved) {
    enginetest::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 83, 200, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w * 3; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8(x * y + y);
    const std::string whole = dir.file("whole.png"), sliced = dir.file("sliced.png"), left = dir.file("left.png");
    ASSERT_TRUE(savePng(s, whole, PngCompression::Small));
    {
        engine::platform::PngWriter writer;
        ASSERT_TRUE(writer.start(s, sliced, PngCompression::Small));
        int calls = 1;
        // No time at all: the least it writes before it looks at the clock.
        while (!writer.writeSome(0.0)) ++calls;
        EXPECT_TRUE(writer.ok());
        EXPECT_GT(calls, 2);
    }
    {
        engine::platform::PngWriter writer;
        ASSERT_TRUE(writer.start(s, left, PngCompression::Small));
        EXPECT_FALSE(writer.writeSome(0.0));
    }
    SDL_FreeSurface(s);
    auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(sliced), bytes(whole));
    EXPECT_FALSE(std::ifstream(left).good()) << "half a picture was left for someone to take";
}

TEST(RendererPng, UnwritableFileIsReported) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    // The parent folder doesn't exist, so the file can't be created and the save has to return
    // false.
    EXPECT_FALSE(savePng(s, "/nonexistent/folder/shot.png", PngCompression::Fast));
    SDL_FreeSurface(s);
}

// A disk that fills up mid-picture (a file-size limit plays it here) or a folder where the
// picture belongs: the capture fails, and leaves the picture before it, or nothing, never a
// cut or empty file under the real name and no leftover beside it.
TEST(RendererPng, AFailedWriteLeavesNoCutPicture) {
    struct Case {
        const char* name;
        bool earlierPicture;
        bool folderInItsPlace;
    } cases[] = {
        {"full disk, first picture", false, false},
        {"full disk over an earlier picture", true, false},
        {"a folder in its place", false, true},
    };
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    unsigned seed = 7;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w * 3; ++x)
            static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8((seed = seed * 1103515245u + 12345u) >> 16);
    for (const Case& c : cases) {
        enginetest::TempDir dir;
        const std::string file = dir.file("GalleryImageName.png");
        std::string earlier;
        if (c.earlierPicture) {
            SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
            ASSERT_TRUE(savePng(small, file, PngCompression::Fast));
            SDL_FreeSurface(small);
            earlier.resize(std::filesystem::file_size(file));
        }
        if (c.folderInItsPlace) std::filesystem::create_directory(file);
        bool ok = true;
        if (c.folderInItsPlace) {
            ok = savePng(s, file, PngCompression::Fast);
        } else {
            // Writes past 1 KiB fail as on a full disk (EFBIG rather than ENOSPC, same path).
            rlimit old{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
            auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = old;
            tight.rlim_cur = 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
            ok = savePng(s, file, PngCompression::Fast);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        }
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file + ".part")) << c.name;
        if (c.earlierPicture) {
            ASSERT_TRUE(std::filesystem::is_regular_file(file)) << c.name;
            EXPECT_EQ(std::filesystem::file_size(file), earlier.size()) << c.name;
            int w = 0, h = 0;
            EXPECT_FALSE(pixelsOf(file, w, h).empty()) << c.name;
            EXPECT_EQ(w, 4) << c.name;
        } else if (!c.folderInItsPlace) {
            EXPECT_FALSE(std::filesystem::exists(file)) << c.name;
        }
    }
    SDL_FreeSurface(s);
}

} // namespace
