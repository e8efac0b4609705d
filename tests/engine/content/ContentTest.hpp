#pragma once

#include "engine/Files.hpp"
#include "engine/SceneReader.hpp"
#include "engine/scene/EngineTest.hpp"
#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace contenttest {

// Content files in a folder of the test's own, found through the usual lookup, and the
// error lines written while the test runs.
class ContentTest : public enginetest::EngineTest {
protected:
    // Taken here, not in SetUp, which table tests call again for each row.
    ContentTest()
        : oldRoot_(engine::Files::instance().resourceRoot()), oldPaths_(engine::Files::instance().searchPaths()) {}

    void SetUp() override {
        EngineTest::SetUp();
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(dir_.path() + "/");
        files.clearSearchPaths();
        files.addSearchPath("misc");
        engine::SceneReader::clearCache();
    }
    void TearDown() override {
        engine::SceneReader::clearCache();
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(oldRoot_);
        files.clearSearchPaths();
        for (const std::string& p : oldPaths_) files.addSearchPath(p);
        EngineTest::TearDown();
    }

    std::string write(const std::string& name, const std::string& text) { return dir_.write(name, text); }

    // A w x h picture of one colour.
    void picture(const std::string& name, int w = 8, int h = 8, SDL_Color c = {255, 255, 255, 255}) {
        write(name, "");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        IMG_SavePNG(s, (dir_ / name).c_str());
        SDL_FreeSurface(s);
    }

    // The first bytes of a PNG whose header claims w x h pixels, and a scrap of data: what a
    // broken or hostile file looks like to anything that trusts the header.
    void pngClaiming(const std::string& name, std::uint32_t w, std::uint32_t h) {
        auto be = [](std::uint32_t v) {
            return std::string{char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
        };
        const std::string ihdr = be(13) + "IHDR" + be(w) + be(h) + std::string{8, 6, 0, 0, 0} + be(0);
        write(name, std::string("\x89PNG\r\n\x1a\n", 8) + ihdr + be(4) + "IDAT" + "\x78\x9c\x03\x00" + be(0));
    }

    // A scene file around a root node and an optional timeline (JSON members as text).
    std::string scene(const std::string& name, const std::string& root, const std::string& timeline = "") {
        std::string text = R"({"format": "heartmend-scene", "version": 1, "root": )" + root;
        if (!timeline.empty()) text += R"(, "timeline": )" + timeline;
        return write(name, text + "}");
    }

    // fan0.csb to fan5.csb, each embedding the next ten times, down to fan6.csb (`leaf`): deep
    // enough for no limit of embedding, a million nodes when built whole.
    void fanOut(const std::string& leaf) {
        for (int i = 0; i < 6; ++i) {
            std::string children;
            for (int k = 0; k < 10; ++k)
                children += std::string(k ? ", " : "") + R"({"type": "file", "file": "fan)" + std::to_string(i + 1) +
                            R"(.csb"})";
            scene("fan" + std::to_string(i) + ".csb", R"({"name": "f", "children": [)" + children + "]}");
        }
        scene("fan6.csb", leaf);
    }

    std::vector<std::string> errors() const { return trace_.errors(); }

    // Error lines that contain every one of `parts`.
    int errorsWith(const std::vector<std::string>& parts) const {
        int n = 0;
        for (const std::string& e : errors()) {
            bool all = true;
            for (const std::string& p : parts) all = all && e.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }

    ScratchDir dir_;
    TraceCapture trace_{dir_ / "trace.jsonl"};

private:
    std::string oldRoot_;
    std::vector<std::string> oldPaths_;
};

} // namespace contenttest
