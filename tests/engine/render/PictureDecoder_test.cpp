// The decoding worker: results reach the key that asked, whatever the order they are taken
// in, and nothing is left behind by keys that went away or by stopping. With no worker, the
// asking thread decodes a few rows at a time, to the same pixels.

#include "engine/scene/EngineTest.hpp"
#include "render/PictureDecoder.hpp"
#include "render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

using engine::render::PictureDecoder;

TEST(PictureDecoder, ResultsReachTheirKeysAndForgottenOnesAreFreed) {
    enginetest::TempDir dir;
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i)
        files.push_back(enginetest::writePng(dir, std::to_string(i) + ".png", 5 + i, 3, {1, 2, 3, 255}));
    int keys[12];
    PictureDecoder decoder;
    for (int i = 0; i < 12; ++i) decoder.request(&keys[i], files[std::size_t(i)]);
    // Every other key goes away, some perhaps while being decoded.
    for (int i = 0; i < 12; i += 2) decoder.forget(&keys[i]);
    for (int i = 11; i >= 1; i -= 2) {
        auto r = decoder.take(&keys[i], files[std::size_t(i)]);
        ASSERT_NE(r.surface, nullptr) << i;
        EXPECT_EQ(r.surface->w, 5 + i);
        SDL_FreeSurface(r.surface);
    }
    // Never asked: decoded at once. A missing file says why.
    int other = 0;
    auto direct = decoder.take(&other, files[0]);
    ASSERT_NE(direct.surface, nullptr);
    SDL_FreeSurface(direct.surface);
    auto missing = decoder.take(&other, dir.file("none.png"));
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(missing.error.empty());
    // Results nobody took are freed when the worker stops, and it starts again when asked.
    decoder.request(&keys[0], files[0]);
    decoder.stop();
    decoder.request(&keys[1], files[1]);
    auto again = decoder.take(&keys[1], files[1]);
    ASSERT_NE(again.surface, nullptr);
    SDL_FreeSurface(again.surface);
}

// A reader that holds the worker on "held.png" until let go, and throws on "throws.png".
struct StandIn {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false, letGo = false;
    int reads = 0;

    PictureDecoder::Result read(const std::string& path) {
        std::unique_lock lock(mutex);
        ++reads;
        if (path == "throws.png") throw std::bad_alloc();
        if (path == "held.png" && !letGo) {
            holding = true;
            changed.notify_all();
            changed.wait(lock, [&] { return letGo; });
        }
        return {SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32), {}};
    }
    void waitUntilHolding() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding; });
    }
    void release() {
        std::lock_guard lock(mutex);
        letGo = true;
        changed.notify_all();
    }
};

TEST(PictureDecoder, APictureForgottenMidDecodeIsNeverDeliveredAndAThrowingReadFailsOnlyItsPicture) {
    StandIn standIn;
    PictureDecoder decoder(PictureDecoder::Where::Worker, [&](const std::string& path) { return standIn.read(path); });
    int held = 0, after = 0, throwing = 0, last = 0;
    decoder.request(&held, "held.png");
    standIn.waitUntilHolding();
    decoder.forget(&held);
    decoder.request(&after, "after.png");
    standIn.release();
    // Jobs run in order, so once `after` is in, the held one is done with: it was dropped
    // (its surface freed), not kept for a key that went away.
    auto r = decoder.take(&after, "after.png");
    ASSERT_NE(r.surface, nullptr);
    SDL_FreeSurface(r.surface);
    EXPECT_FALSE(decoder.isReady(&held));

    // A throw is the picture's failure, said in its error; the worker goes on with the next.
    decoder.request(&throwing, "throws.png");
    decoder.request(&last, "last.png");
    auto failed = decoder.take(&throwing, "throws.png");
    EXPECT_EQ(failed.surface, nullptr);
    EXPECT_NE(failed.error.find("bad_alloc"), std::string::npos) << failed.error;
    auto next = decoder.take(&last, "last.png");
    ASSERT_NE(next.surface, nullptr);
    SDL_FreeSurface(next.surface);
    std::lock_guard lock(standIn.mutex);
    EXPECT_EQ(standIn.reads, 4); // nothing read twice
}

// Every pixel as 8-bit RGBA.
std::vector<Uint32> rgba(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint32> out;
    for (int y = 0; y < c->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        out.insert(out.end(), row, row + c->w);
    }
    SDL_FreeSurface(c);
    return out;
}

TEST(PictureDecoder, WithNoWorkerPicturesAreDecodedASliceAtATimeToTheSamePixels) {
    enginetest::TempDir dir;
    // The kinds of PNG the content has: RGBA, RGB and a palette with a clear colour.
    struct Kind {
        const char* name;
        Uint32 format;
    };
    const Kind kinds[] = {
        {"rgba", SDL_PIXELFORMAT_RGBA32}, {"rgb", SDL_PIXELFORMAT_RGB24}, {"palette", SDL_PIXELFORMAT_INDEX8}};
    std::vector<std::string> files;
    for (const Kind& k : kinds) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 120, 0, k.format);
        if (s->format->palette) {
            SDL_Color colours[4] = {{0, 0, 0, 0}, {250, 10, 10, 255}, {10, 250, 10, 255}, {10, 10, 250, 128}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 4);
            SDL_SetColorKey(s, SDL_TRUE, 0);
        }
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(s, &px,
                             s->format->palette
                                 ? Uint32((x + y) % 4)
                                 : SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 2), Uint8(x ^ y), Uint8(255 - y)));
            }
        files.push_back(dir.file(std::string(k.name) + ".png"));
        IMG_SavePNG(s, files.back().c_str());
        SDL_FreeSurface(s);
    }
    PictureDecoder decoder(PictureDecoder::Where::ThisThread);
    EXPECT_FALSE(decoder.hasWorker());
    int keys[3];
    for (std::size_t i = 0; i < files.size(); ++i) decoder.request(&keys[i], files[i]);
    // No time at all: a slice a call, so the first picture takes several.
    int calls = 0;
    while (!decoder.isReady(&keys[0])) {
        decoder.decodeSome(0.0);
        ASSERT_LT(++calls, 1000);
    }
    EXPECT_GT(calls, 2);
    decoder.decodeSome(0.0); // the second is half done: taking it finishes it
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto sliced = decoder.take(&keys[i], files[i]);
        ASSERT_NE(sliced.surface, nullptr) << kinds[i].name;
        std::string problem;
        SDL_Surface* whole = engine::render::loadPicture(files[i], problem);
        ASSERT_NE(whole, nullptr);
        if (whole->format->palette) SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        EXPECT_EQ(rgba(sliced.surface), rgba(whole)) << kinds[i].name;
        SDL_FreeSurface(whole);
        SDL_FreeSurface(sliced.surface);
    }
}

} // namespace
