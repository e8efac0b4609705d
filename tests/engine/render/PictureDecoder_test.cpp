// The decoding worker: results reach the key that asked, whatever the order they are taken
// in, and nothing is left behind by keys that went away or by stopping.

#include "engine/scene/EngineTest.hpp"
#include "render/PictureDecoder.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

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

} // namespace
