#pragma once

#include "engine/Files.hpp"
#include "engine/SceneReader.hpp"
#include "engine/scene/EngineTest.hpp"
#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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

    // A scene file around a root node and an optional timeline (JSON members as text).
    std::string scene(const std::string& name, const std::string& root, const std::string& timeline = "") {
        std::string text = R"({"format": "heartmend-scene", "version": 1, "root": )" + root;
        if (!timeline.empty()) text += R"(, "timeline": )" + timeline;
        return write(name, text + "}");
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
