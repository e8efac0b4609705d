#pragma once

#include "core/TraceWriter.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "render/Render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace enginetest {

constexpr double kFrame = 1.0 / 30;

// A software renderer over a plain surface, installed for drawing while it lives.
class SoftwareTarget {
public:
    SoftwareTarget(int w = 960, int h = 640)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        engine::render::setRenderer(renderer_);
    }
    ~SoftwareTarget() {
        engine::render::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // The colour at a pixel (y down) of what was drawn last.
    SDL_Color pixel(int x, int y) const {
        SDL_Rect r{x, y, 1, 1};
        Uint32 v = 0;
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, &v, 4);
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// A colour read back from a renderer, within rounding of the one wanted.
inline ::testing::AssertionResult isRgb(SDL_Color c, int r, int g, int b) {
    if (std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b)
                                         << "), want rgb(" << r << "," << g << "," << b << ")";
}

// A fresh director for every test, and nothing left behind for the next one.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::instance().reset(); }
    void TearDown() override { engine::Director::instance().reset(); }

    engine::Director& director() { return engine::Director::instance(); }

    // One whole frame as the platform runs it; `input` runs where touches are delivered.
    template <class F>
    void frame(F input, double dt = kFrame) {
        director().beginFrame(dt);
        input();
        director().update();
        director().endFrame();
    }
    void frame(double dt = kFrame) {
        frame([] {}, dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    int frameNo() { return int(director().frameCount()); }

    // A running scene holding one layer, which tests hang their nodes on.
    engine::Layer* stage() {
        auto* scene = engine::Scene::create("Stage");
        auto* layer = engine::Layer::create();
        scene->addChild(layer);
        director().runWithScene(scene);
        return layer;
    }
};

// A folder of its own for one test, removed with it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "heartmend-core-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes a w x h picture of one colour; returns its full path (usable as a picture name).
inline std::string writePng(const TempDir& dir, const std::string& name, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    const std::string path = dir.file(name);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Writes the trace to a file for the life of the object and reads its events back.
class TraceFile {
public:
    explicit TraceFile(const TempDir& dir) : path_(dir.file("trace.jsonl")) { engine::trace::open(path_); }
    ~TraceFile() { engine::trace::close(); }

    // "ev:name" for events with a name, "ev" otherwise, in order; only the kinds asked for.
    std::vector<std::string> lines(const std::vector<std::string>& kinds) const {
        std::vector<std::string> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            json_t* j = json_loads(line.c_str(), 0, nullptr);
            if (!j) continue;
            std::string ev =
                json_string_value(json_object_get(j, "ev")) ? json_string_value(json_object_get(j, "ev")) : "";
            for (const auto& k : kinds) {
                if (k != ev) continue;
                std::string item = ev;
                if (const char* n = json_string_value(json_object_get(j, "name"))) item += std::string(":") + n;
                if (const char* t = json_string_value(json_object_get(j, "text"))) item += std::string(":") + t;
                out.push_back(item);
            }
            json_decref(j);
        }
        return out;
    }
    std::string raw() const {
        std::ifstream in(path_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};

} // namespace enginetest
