// The photo in the window: the desktop host copies the capture to the pictures folder on
// "savePhoto", and what it keeps is the look without the controls the photo hides.

#include "engine/RunProgram.hpp"
#include "engine/scene/EngineTest.hpp"
#include "golden/Picture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Board 1 (once the host's sample interstitial has gone), the dress, the photo (looked at just
// before, with the controls up) and save.
constexpr const char* kPlay = R"(wait 8
tapnode playBtn
wait 1
# The host's sample ad, closed by a tap (the touches right after it are still the ad's).
tap 480 320
wait 1
tapnode board1
wait 21
tapnode ButtonBg/btn0
wait 0.7
tapnode grid/@Dressup/Applieditem1/Small/2.png
wait 2.5
screenshot SHOTS/before.png
tapnode @camera.png
wait 4
screenshot SHOTS/popup.png
tapnode frame/save
wait 3
)";

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
    return out;
}

// A picture with its alpha, row by row.
struct Rgba {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    const std::uint8_t* at(int x, int y) const { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
};

Rgba loadRgba(const std::string& file) {
    Rgba p;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.px.resize(std::size_t(p.w) * std::size_t(p.h) * 4);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch);
        std::copy(row, row + std::size_t(p.w) * 4, &p.px[std::size_t(y) * std::size_t(p.w) * 4]);
    }
    SDL_FreeSurface(s);
    return p;
}

// How far a screen's pixel row `row` is, on average over the button's opaque pixels, from the
// button's own middle row drawn centred on design x `cx`. Near 0 where the button shows.
double rowDistance(const golden::Picture& screen, int row, const Rgba& button, float cx) {
    const float sx = float(screen.w) / 960.f;
    const int mid = button.h / 2;
    double sum = 0;
    int n = 0;
    for (int x = 0; x < button.w; ++x) {
        const std::uint8_t* b = button.at(x, mid);
        if (b[3] < 250) continue;
        const int px = int((cx - float(button.w) / 2.f + float(x)) * sx);
        if (px < 0 || px >= screen.w || row < 0 || row >= screen.h) continue;
        const std::uint8_t* s = screen.at(px, row);
        sum += std::abs(s[0] - b[0]) + std::abs(s[1] - b[1]) + std::abs(s[2] - b[2]);
        ++n;
    }
    return n ? sum / (3.0 * n) : 255.0;
}

// The scale the layer was squeezed to under the banner, from the game's log line.
float squeeze(const std::string& trace) {
    const std::string key = "scale ";
    const std::size_t log = trace.rfind("banner height");
    if (log == std::string::npos) return 1.f;
    const std::size_t at = trace.find(key, log);
    return at == std::string::npos ? 1.f : std::strtof(trace.c_str() + at + key.size(), nullptr);
}

TEST(WindowDressUpPhoto, TheSavedFileIsTheCapturedLookWithoutTheControls) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    enginetest::TempDir dir;
    std::string script = kPlay;
    for (std::size_t at; (at = script.find("SHOTS")) != std::string::npos;) script.replace(at, 5, dir.path());
    std::ofstream(dir.file("play.script")) << script;
    // A scripted run keeps its photos in its own data folder, whatever the machine's is.
    const std::string pictures = dir.file("data/Pictures");
    const std::string machinePictures = dir.file("machine-pictures");
    ::setenv("XDG_PICTURES_DIR", machinePictures.c_str(), 1);
    const int status = enginetest::runProgram({HEARTMEND_BINARY, "--fast", "--script", dir.file("play.script"),
                                               "--trace", dir.file("trace.jsonl"), "--data-dir", dir.file("data")},
                                              dir.file("out.txt"));
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_FALSE(fs::exists(machinePictures)) << "a scripted run wrote into the machine's pictures folder";
    ASSERT_EQ(status, 0) << enginetest::readFile(dir.file("out.txt"));
    const std::string trace = enginetest::readFile(dir.file("trace.jsonl"));
    ASSERT_NE(trace.find(R"("ev":"send","text":"{\"calling_method_name\":\"savePhoto\"}")"), std::string::npos)
        << trace;

    const std::vector<fs::path> saved = filesIn(pictures);
    ASSERT_EQ(saved.size(), 1u) << "one photo in the pictures folder";
    EXPECT_EQ(saved[0].extension(), ".png");
    const golden::Picture photo = golden::load(saved[0].string());
    const golden::Picture capture = golden::load(dir.file("data/GalleryImageName.png"));
    ASSERT_FALSE(photo.empty());
    ASSERT_FALSE(capture.empty());
    ASSERT_EQ(photo.w, capture.w);
    ASSERT_EQ(photo.h, capture.h);
    EXPECT_EQ(photo.rgb, capture.rgb) << "the saved photo is the capture, pixel for pixel";

    // The screen with its controls a moment before, squeezed under the banner, shows each
    // button; the photo, of the whole design area, has the room where they were.
    const golden::Picture before = golden::load(dir.file("before.png"));
    ASSERT_EQ(before.w, photo.w);
    ASSERT_EQ(before.h, photo.h);
    const float sy = float(photo.h) / 640.f;
    const float squeezed = squeeze(trace);
    const char* assets = std::getenv("HEARTMEND_ASSETS");
    ASSERT_NE(assets, nullptr);
    struct Control {
        const char* picture;
        float x;
    } controls[] = {
        {"misc/home.png", 150}, {"misc/soundOn.png", 220}, {"misc/camera.png", 290}, {"misc/next.png", 360}};
    for (const Control& c : controls) {
        const Rgba button = loadRgba(std::string(assets) + "/" + c.picture);
        ASSERT_GT(button.w, 0) << c.picture;
        EXPECT_LT(rowDistance(before, int((640.f - 560.f * squeezed) * sy), button, c.x), 20)
            << c.picture << " before the photo";
        EXPECT_GT(rowDistance(photo, int((640.f - 560.f) * sy), button, c.x), 40) << c.picture << " in the photo";
    }
    // Nor does it show what the host lays over the game: the banner's strip is the room.
    double strip = 0;
    const int rows = int((640.f * (1.f - squeezed)) * sy);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < photo.w; ++x)
            for (int ch = 0; ch < 3; ++ch) strip += std::abs(photo.at(x, y)[ch] - before.at(x, y)[ch]);
    EXPECT_GT(strip / (3.0 * rows * photo.w), 20) << "the banner is in the photo";
}

} // namespace
