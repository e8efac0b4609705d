// A small game for the script runner's tests: a known scene whose nodes and listeners log
// what reaches them, and bridge messages that make the engine produce each trace event.

#include "engine/Action.hpp"
#include "engine/Application.hpp"
#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Files.hpp"
#include "engine/Host.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/Menu.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace engine;

// Makes a one-colour PNG, so the fixture draws with pictures it wrote itself. SDL_MapRGBA packs
// the colour for this surface's own pixel layout.
void writePicture(const std::string& file, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A tenth of a second of silence, 8-bit mono.
void writeSound(const std::string& file) {
    // 800 samples at 8000 a second last 0.1 s. Each sample is one byte, so this count also serves
    // as the length of the data in bytes.
    const std::uint32_t rate = 8000, samples = 800;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The bytes that follow this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header and 800 samples, 836 in all.
    u32(36 + samples);
    out << "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, the sample rate, then bytes per second (equal to
    // the rate at one byte a sample), bytes per sample frame and bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
    out << "data";
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128; zeros would be the lowest
    // level.
    out << std::string(samples, char(128));
}

class FixtureLayer : public Layer {
public:
    static FixtureLayer* create() { return makeNode<FixtureLayer>(); }
    bool init() override;
};

// The random player's variant, from HEARTMEND_FIXTURE_MONKEY: "answers" (a way home on every
// screen), "stuck" (none from the second screen), "error" (a node whose touch logs an error).
std::string monkeyVariant() {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // Unset and empty therefore read the same.
    const char* v = std::getenv("HEARTMEND_FIXTURE_MONKEY");
    return v ? v : "";
}

class SecondLayer : public Layer {
public:
    static SecondLayer* create() { return makeNode<SecondLayer>(); }
    bool init() override;
};

// The position is in the parent's space, not the screen's. The returned pointer is for further
// set-up; being a child is what keeps the sprite.
Sprite* sprite(Node* parent, const char* name, const char* picture, Vec2 at) {
    auto* s = Sprite::create(picture);
    s->setName(name);
    s->setPosition(at);
    parent->addChild(s);
    return s;
}

void logTouch(const char* what, Touch& t) {
    const Vec2 p = t.location();
    log("touch %s %.1f %.1f", what, p.x, p.y);
}

// Declared ahead because the door in FixtureLayer's touch listener sends itself a message through
// it.
void onMessage(const std::string& text);

bool SecondLayer::init() {
    Layer::init();
    auto* box = Sprite::create("green.png");
    box->setName("box");
    box->setPosition(480, 320);
    addChild(box);
    // With no variant set the screen is just the box, without a way back or a touch listener. Any
    // variant adds both.
    if (monkeyVariant().empty()) return true;
    auto* back = sprite(this, "back", "blue.png", {60, 600});
    auto touches = TouchListener::create();
    touches->onTouchBegan = [back](Touch& t) {
        // The button stays visible in the "stuck" variant, but touching it leads nowhere. Every
        // other variant goes home from here, "error" included.
        if (back->boundingBox().containsPoint(t.location()) && monkeyVariant() != "stuck") {
            auto* scene = Scene::create("FixtureLayer");
            scene->addChild(FixtureLayer::create());
            Director::instance().replaceScene(scene, 0.5f);
        }
        return true;
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(touches), this);
    return true;
}

bool FixtureLayer::init() {
    Layer::init();
    sprite(this, "box", "red.png", {200, 300});
    auto* panel = Node::create();
    panel->setName("panel");
    panel->setPosition(600, 300);
    addChild(panel);
    // Two nodes share the name btn0 at different depths, so a name alone does not single one out.
    // This one lies at 600, 300 + 100 = 400 on the layer.
    sprite(panel, "btn0", "blue.png", {0, 100});
    auto* inner = Node::create();
    inner->setName("inner");
    inner->setPosition(0, -100);
    panel->addChild(inner);
    // Ends up at (600, 200) on the layer: the panel's 300 less inner's 100. Half scale draws the
    // 60 x 60 picture at 30 x 30.
    sprite(inner, "btn0", "green.png", {0, 0})->setScale(0.5f);

    auto* mover = sprite(this, "mover", "green.png", {100, 100});
    // The sequence starts the callback only after the move ends, so the log line marks the
    // arrival, 300 units to the right of the start.
    mover->runAction(Sequence::create(MoveTo::create(1.0, {400, 100}), CallFunc::create([] { log("mover arrived"); })));

    auto* play = MenuItemImage::create("blue.png", "green.png", [](MenuItemImage*) {
        log("play pressed");
        audio::playEffect("click.wav");
    });
    play->setName("play");
    play->setPosition(800, 550);
    auto* menu = Menu::create({play});
    menu->setName("menu");
    addChild(menu);

    // A door that leaves the screen as soon as the finger goes down, as the game's buttons do.
    auto* door = sprite(this, "door", "blue.png", {800, 100});
    // Null except in the "error" variant, which is why the touch handler tests the pointer before
    // asking for its box.
    Sprite* fault = monkeyVariant() == "error" ? sprite(this, "fault", "green.png", {480, 500}) : nullptr;

    auto touches = TouchListener::create();
    touches->onTouchBegan = [door, fault](Touch& t) {
        logTouch("began", t);
        // The 80 x 40 door is centred on (800, 100), so it answers from x 760 to 840 and y 80 to
        // 120. It takes the same path as a "switch" message, after the touch has been logged.
        if (door->boundingBox().containsPoint(t.location())) onMessage("switch");
        if (fault && fault->boundingBox().containsPoint(t.location())) logError("the fault was touched");
        return true;
    };
    touches->onTouchMoved = [](Touch& t) { logTouch("moved", t); };
    touches->onTouchEnded = [](Touch& t) { logTouch("ended", t); };
    touches->onTouchCancelled = [](Touch& t) { logTouch("cancelled", t); };
    // Tied to this layer, the parent of door and fault, whose raw pointers the handler captured.
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(touches), this);
    auto keys = KeyboardListener::create();
    keys->onKeyPressed = [](KeyCode k) { log("key pressed %d", int(k)); };
    keys->onKeyReleased = [](KeyCode k) { log("key released %d", int(k)); };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(keys), this);
    return true;
}

// "verb rest": each verb makes the engine do one thing the trace shows.
void onMessage(const std::string& text) {
    std::istringstream in(text);
    std::string verb, rest;
    in >> verb;
    // Skips the blanks after the verb and keeps the rest of the line with its inner spaces. "set
    // name a b" gives the verb "set" and the rest "name a b". A bare verb leaves rest empty.
    std::getline(in >> std::ws, rest);
    Director& director = Director::instance();
    // atoi reads empty text as 0, so a plain "end" passes 0.
    if (verb == "end") director.end(std::atoi(rest.c_str()));
    else if (verb == "capture")
        director.captureScreen([](bool ok, const std::string&) { log("captured %s", ok ? "ok" : "failed"); }, rest);
    else if (verb == "url") openURL(rest);
    else if (verb == "music") audio::playBackgroundMusic(rest);
    else if (verb == "volume") audio::setBackgroundMusicVolume(std::strtof(rest.c_str(), nullptr));
    else if (verb == "effect") audio::playEffect(rest, true);
    else if (verb == "stop") audio::stopAllEffects();
    else if (verb == "send") host::send(rest);
    else if (verb == "setint") {
        // For "coins 12" the space is at 5: the key is "coins" and atoi skips the blank to read
        // 12. Without a space the whole text is the key, and atoi starts at the terminator and
        // gives 0.
        const auto space = rest.find(' ');
        Settings::instance().setInt(rest.substr(0, space),
                                    std::atoi(rest.c_str() + (space == std::string::npos ? rest.size() : space)));
    } else if (verb == "setbool") {
        // Only the exact word "true" stores true; "1", "True" or a missing value store false.
        const auto space = rest.find(' ');
        Settings::instance().setBool(rest.substr(0, space),
                                     space != std::string::npos && rest.substr(space + 1) == "true");
    } else if (verb == "set") {
        // Splits at the first space only, so the value may hold spaces itself. A key alone stores
        // an empty string.
        const auto space = rest.find(' ');
        Settings::instance().setString(rest.substr(0, space), space == std::string::npos ? "" : rest.substr(space + 1));
    } else if (verb == "hide") {
        // Looks among the direct children of the scene's first child, the layer. "panel" is found
        // there but the btn0 nodes below it are not, and an unknown name does nothing. The running
        // scene must have a child.
        if (Node* n = director.runningScene()->children().front()->getChildByName(rest)) n->setVisible(false);
    } else if (verb == "switch") {
        auto* scene = Scene::create("SecondLayer");
        scene->addChild(SecondLayer::create());
        director.replaceScene(scene, 0.5f);
    } else {
        // Unknown verbs are logged with the whole message, verb included.
        log("bridge got '%s'", text.c_str());
    }
}

class FixtureApp : public AppDelegate {
public:
    bool applicationStart() override {
        Director& director = Director::instance();
        // A view that is already set is kept; one is made only when the director has none.
        if (!director.view()) director.setView(std::make_unique<View>("fixture"));
        director.setAnimationInterval(1.0 / 30);
        director.view()->setDesignResolution({960, 640}, ResolutionPolicy::ExactFit);
        // File names are appended straight to this path, so it has to end in a separator.
        const std::string dir = Files::instance().writablePath();
        writePicture(dir + "red.png", 100, 100, {255, 0, 0, 255});
        writePicture(dir + "blue.png", 80, 40, {0, 0, 255, 255});
        writePicture(dir + "green.png", 60, 60, {0, 255, 0, 255});
        writeSound(dir + "click.wav");
        // The layers ask for pictures by bare name, so the files must be written and their folder
        // searchable before the first layer is created below.
        Files::instance().addSearchPath(dir);
        host::setReceiver(onMessage);
        auto* scene = Scene::create("FixtureLayer");
        scene->addChild(FixtureLayer::create());
        director.runWithScene(scene);
        return true;
    }
    // These names must match the scenes above: "FixtureLayer" is the name given to the first
    // scene, "back" is the button on the second, and the host message falls through to the logging
    // branch of onMessage.
    MonkeyRules monkeyRules() const override {
        MonkeyRules rules;
        rules.restingScreens = {"FixtureLayer"};
        rules.homeTargets = {"back"};
        rules.hostMessages = {"bridge says hello"};
        rules.restWithin = 5;
        return rules;
    }
    void enterBackground() override {
        log("background");
        Director::instance().stopAnimation();
    }
    void enterForeground() override {
        log("foreground");
        Director::instance().startAnimation();
    }
};

} // namespace

int main(int argc, char** argv) {
    FixtureApp app;
    const int status = runApplication(argc, argv, app);
    // Cleared once the run is over, with the status already saved for the return.
    host::setReceiver(nullptr);
    return status;
}
