#pragma once

#include <cstdlib>

#include "engine/scene/EngineTest.hpp"
#include "game/TraceEvents.hpp"

#include "frame/NDKHelper.hpp"

#include "engine/Events.hpp"
#include "engine/Files.hpp"
#include "engine/Host.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Settings.hpp"

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

namespace gametest {

using enginetest::TempDir;

// The game's content, a fresh settings store and a trace for every test.
class GameTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& files = engine::Files::instance();
        // Engine tests point the root at scratch folders; put the game's content back.
        if (const char* assets = std::getenv("HEARTMEND_ASSETS")) files.setResourceRoot(assets);
        files.clearSearchPaths();
        engine::SceneReader::clearCache();
        for (const char* p : {"Armatures", "misc", "scenes", "sounds", "promotion"}) files.addSearchPath(p);
        files.setWritablePath(dir_.path());
        engine::Settings::instance().open(dir_.file("settings.db"));
        trace_ = std::make_unique<enginetest::TraceFile>(dir_);
        InstallBridge();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::host::setReceiver(nullptr);
        engine::host::pump();
        engine::Settings::instance().close();
        engine::SceneReader::clearCache();
        trace_.reset();
    }

    // Every trace event so far, of the kinds asked for (all when empty).
    std::vector<Event> events(std::vector<std::string> kinds = {}) const { return parseTrace(trace_->raw(), kinds); }
    // "key=value" for every settings write so far.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const Event& e : events({"set"})) out.push_back(e.key + "=" + e.value);
        return out;
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const Event& e : events({"send"})) out.push_back(e.text);
        return out;
    }
    // Marks where the events of interest start.
    std::size_t mark() const { return events().size(); }

    // A touch on a design point: began at the start of one frame, ended at the next.
    void tap(engine::Vec2 design) {
        engine::Vec2 view = director().convertToView(design);
        frame([&] { director().eventDispatcher().touchBegan(view); });
        frame([&] { director().eventDispatcher().touchEnded(view); });
    }
    void waitSeconds(double s) { frames(int(s * 30 + 0.5)); }

    // The first node of that name in the running scene, depth first; null when none.
    engine::Node* find(const std::string& name, engine::Node* from = nullptr) const {
        engine::Node* root = from ? from : engine::Director::instance().runningScene();
        if (!root) return nullptr;
        for (engine::Node* c : root->children()) {
            if (c->name() == name) return c;
            if (engine::Node* n = find(name, c)) return n;
        }
        return nullptr;
    }
    // The centre of a node's box, in world (design) points.
    engine::Vec2 centreOf(engine::Node* node) const {
        engine::Vec2 c = node->boundingBox().center();
        return node->parent() ? node->parent()->convertToWorldSpace(c) : c;
    }
    void tapNode(const std::string& name) {
        engine::Node* n = find(name);
        ASSERT_NE(n, nullptr) << name;
        tap(centreOf(n));
    }
    void key(engine::KeyCode code) {
        frame([&] { director().eventDispatcher().keyPressed(code); });
        frame([&] { director().eventDispatcher().keyReleased(code); });
    }
    // Effects started since the mark, by file.
    std::vector<std::string> effectsSince(std::size_t from) const {
        std::vector<std::string> out;
        std::vector<Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "effect") out.push_back(all[i].file);
        return out;
    }
    std::vector<std::string> sentSince(std::size_t from) const {
        std::vector<std::string> out;
        std::vector<Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "send") out.push_back(all[i].text);
        return out;
    }
    std::vector<std::string> writesSince(std::size_t from) const {
        std::vector<std::string> out;
        std::vector<Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "set") out.push_back(all[i].key + "=" + all[i].value);
        return out;
    }
    std::vector<std::string> scenesSince(std::size_t from) const {
        std::vector<std::string> out;
        std::vector<Event> all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].ev == "scene") out.push_back(all[i].name);
        return out;
    }
    bool setting(const char* key) const { return engine::Settings::instance().getBool(key, false); }

    TempDir dir_;
    std::unique_ptr<enginetest::TraceFile> trace_;
};

} // namespace gametest
