/*
 * Tests the game's frame around the screens: the launch and its stored settings, the start and
 * splash screens, the space made for the banner, the touch gate, node reset, and sound. Most cases
 * drive the game in this process, step its frames and then compare the recorded trace (setting
 * writes, messages sent, scenes, sounds) with exact lists. Two launch cases run the whole game
 * through a script on a prepared folder, since they need a store that is damaged before the game
 * opens it. The settings store is shared state: a test sets the keys it depends on before the call
 * that reads them.
 */
#include "game/GameTest.hpp"
#include "game/ScriptRun.hpp"

#include "frame/AppDelegate.hpp"
#include "frame/Music.hpp"
#include "frame/Splash.hpp"
#include "frame/exitMenu.hpp"

#include "audio/AudioBackend.hpp"
#include "engine/Audio.hpp"
#include "engine/Layer.hpp"
#include "engine/Menu.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace {

class FrameTest : public gametest::GameTest {};

// Every key the launch gives a start value, with that value.
const std::map<std::string, std::string> kStartValues = {
    {"touchState", "true"},
    {"soundState", "true"},
    {"effectState", "true"},
    {"firstStart", "true"},
    {"justOnce", "true"},
    {"isAdLoaded", "false"},
    {"selectionCheck", "false"},
    {"Check1", "false"},
    {"Check2", "false"},
    {"Check3", "false"},
    {"Check4", "false"},
    {"scaleY", "false"},
    {"adData", "0"},
    {"bannerAllowed", "false"},
    {"unityAdLoaded", "false"},
    {"video10Viewed", "false"},
    {"video20Viewed", "false"},
    {"video30Viewed", "false"},
    {"useCase", "2"},
    {"load", "5"},
    {"show", "1"},
};

// Gives a setting as text that also shows its type: the bool true becomes true, the int 5 becomes
// 5, and a string gets quotes, so a stored string "true" can't pass for the bool. A key without a
// value gives unset. The last line relies on bool, int and string being the only types held, as
// std::get throws on any other.
std::string stored(const std::string& key) {
    auto v = engine::Settings::instance().get(key);
    if (!v) return "unset";
    if (auto* b = std::get_if<bool>(&*v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&*v)) return std::to_string(*i);
    return "\"" + std::get<std::string>(*v) + "\"";
}

// The second launch must write the same list although the first run left video30Viewed at true,
// which proves that a launch writes over old values instead of filling in missing ones. Keys
// outside the start list, here video31Viewed and HandPointerPosition, must survive it.
TEST_F(FrameTest, EveryLaunchWritesTheSameStartValuesInOrder) {
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        std::size_t before = writes().size();
        AppDelegate app;
        ASSERT_TRUE(app.applicationStart());
        std::vector<std::string> w = writes();
        // The trace holds the writes of both launches, so the part before this launch is cut off.
        // The list has 22 writes for 21 keys because touchState is written twice; order and
        // repeats both count here.
        EXPECT_EQ(std::vector<std::string>(w.begin() + before, w.end()),
                  (std::vector<std::string>{"justOnce=true",
                                            "touchState=true",
                                            "scaleY=false",
                                            "adData=0",
                                            "soundState=true",
                                            "effectState=true",
                                            "firstStart=true",
                                            "touchState=true",
                                            "bannerAllowed=false",
                                            "useCase=2",
                                            "load=5",
                                            "show=1",
                                            "isAdLoaded=false",
                                            "unityAdLoaded=false",
                                            "selectionCheck=false",
                                            "Check1=false",
                                            "Check2=false",
                                            "Check3=false",
                                            "Check4=false",
                                            "video10Viewed=false",
                                            "video20Viewed=false",
                                            "video30Viewed=false"}));
        // The write list shows what was asked for; this shows what the settings hold once the
        // launch is over.
        for (const auto& [key, value] : kStartValues) EXPECT_EQ(stored(key), value) << key;
        EXPECT_EQ(sent().back(), R"({"calling_method_name":"loadAdMobBanner"})");

        // What the player unlocked and left behind during this run.
        engine::host::post(R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}})");
        // The bundleid becomes part of the key, so 31 sets video31Viewed, a key no start value
        // covers. It is the counterpart of 30, which the next launch sets back to false.
        engine::host::post(R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"31"}})");
        frame();
        EXPECT_EQ(stored("video30Viewed"), "true");
        engine::Settings::instance().setInt("HandPointerPosition", 4);

        // The next launch: a new process on the same store.
        director().reset();
        // Closing and opening the same file makes the next pass depend on what was stored, not on
        // values still in memory.
        engine::Settings::instance().close();
        engine::Settings::instance().open(dir_.file("settings.db"));
    }
    // The last pass of the loop reopens the store too, so both values are read here after a
    // reopening.
    EXPECT_EQ(stored("video31Viewed"), "true") << "kept across launches";
    EXPECT_EQ(stored("HandPointerPosition"), "4") << "kept across launches";
}

// A store from elsewhere: values of keys the game does not use are not loaded, and a value of
// the wrong type is said once and removed, so the next launch is quiet.
TEST(FrameLaunch, ReadsOnlyTheGamesOwnKeysFromTheStore) {
    gametest::TempDir dir;
    // This first run creates the store with its settings table; without it the INSERT below would
    // have no table to go into.
    ASSERT_EQ(gametest::runScript(dir, "wait 0.1\n").status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("data/settings.db").c_str(), &db), SQLITE_OK);
    // Two bad rows: a key the game doesn't know with a proper int, and a known key marked int that
    // holds the text abc. The conflict clause replaces the value if a key is already there, so the
    // statement works either way.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES ('stranger', 'int', 7), ('HandPointerPosition', 'int', 'abc')"
                           " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const gametest::ScriptRun next = gametest::runScript(dir, "setting stranger\nsetting HandPointerPosition\n");
    ASSERT_EQ(next.status, 0) << next.output;
    // Both read as null, but for different reasons, and just one of them is an error: the count
    // below is 1 because the unknown key is passed over silently.
    EXPECT_EQ(next.strings("setting"), (std::vector<std::string>{"stranger=null", "HandPointerPosition=null"}));
    ASSERT_EQ(next.strings("error").size(), 1u) << next.output;
    EXPECT_NE(next.strings("error")[0].find("1 stored value did not match its type"), std::string::npos)
        << next.strings("error")[0];
    const gametest::ScriptRun third = gametest::runScript(dir, "wait 0.1\n");
    EXPECT_EQ(third.strings("error"), std::vector<std::string>{}) << "said once, then gone";
}

// A named pipe where the store belongs: one line, and the game runs on with its settings in
// memory instead of waiting for a writer that never comes.
TEST(FrameLaunch, ANamedPipeForTheStoreIsSaidAndTheGameRunsOn) {
    gametest::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here, so a plain open would hang the launch.
    ASSERT_EQ(mkfifo(dir.file("data/settings.db").c_str(), 0600), 0);
    // Eight seconds take the run past the splash, whose main menu is entered at 7.5 s, so the
    // scene check proves that the game really went on.
    const gametest::ScriptRun run = gametest::runScript(dir, "wait 8\nsetting touchState\n");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(run.strings("error").size(), 1u) << run.output;
    EXPECT_NE(run.strings("error")[0].find("it is a named pipe, not a file"), std::string::npos);
    EXPECT_EQ(run.strings("scene").back(), "MainMenu");
    EXPECT_EQ(run.strings("setting"), std::vector<std::string>{"touchState=true"});
}

// A scene event marks the moment a change is asked for and enter the moment it is done, 0.5 s
// later for both changes here. The wait of 7.6 s ends just after the last expected event at 7.5 s.
TEST_F(FrameTest, StartScreenThenSplashAtTheirTimes) {
    AppDelegate app;
    app.applicationStart();
    waitSeconds(7.6);
    std::vector<std::string> scenes;
    for (const auto& e : events({"scene", "enter"})) {
        char at[16];
        std::snprintf(at, sizeof at, "%.3f", e.t);
        scenes.push_back(e.ev + ":" + e.name + "@" + at);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene:Policy@0.000", "enter:Policy@0.000", "scene:Splash@0.400",
                                                "enter:Splash@0.900", "scene:MainMenu@7.000", "enter:MainMenu@7.500"}));
}

// Each step adds 1.5, and the first comes as the scene starts. At 6.5 s there have been 66 steps,
// 66 × 1.5 = 99; the next would give 100.5 and is held at 100. That step at 6.6 s also opens the
// gate and asks for the main menu, which fits the launch test: splash at 0.4 s, menu at 7.0 s.
TEST_F(FrameTest, SplashBarFillsInSmallStepsWithTheGateClosed) {
    engine::Scene* scene = Splash::createScene();
    // The cast is unchecked, so the Splash layer has to stay the first child of its scene.
    auto* splash = static_cast<Splash*>(scene->children().front());
    director().runWithScene(scene);
    EXPECT_FLOAT_EQ(splash->bar()->percent(), 1.5f);
    EXPECT_EQ(stored("touchState"), "false");
    // Three frames make 0.1 s, the length of one step.
    frames(3);
    EXPECT_FLOAT_EQ(splash->bar()->percent(), 3.0f) << "one step every 0.1 s";
    waitSeconds(6.4);
    EXPECT_FLOAT_EQ(splash->bar()->percent(), 99.0f) << "66 steps after 6.5 s";
    EXPECT_EQ(events({"scene"}).size(), 1u);
    frames(3);
    EXPECT_FLOAT_EQ(splash->bar()->percent(), 100.f) << "the 67th step clamps at 100";
    EXPECT_EQ(stored("touchState"), "true");
    ASSERT_EQ(events({"scene"}).size(), 2u);
    EXPECT_EQ(events({"scene"})[1].name, "MainMenu");
}

// One row of the banner test: the settings and window height before a screen is made, then the
// scale and the messages expected from making it.
struct Squeeze {
    const char* name;
    // Written to the bool setting named scaleY, which is not the expected scale in the field
    // scaleY below.
    bool bannerKnown;
    bool allowed;
    // Banner height in pixels of the window, compared with frameHeight: 100 of 1000 leaves a scale
    // of 0.9.
    int adData;
    float frameHeight;
    float scaleY;
    std::vector<std::string> sends;
};

// A known banner height from 0 up to less than the window's gives the scale 1 - adData /
// frameHeight and sends showAd. With no height known, a banner is requested if allowed. Heights
// that are negative, equal to the window's or greater leave the screen at full size and send
// nothing.
TEST_F(FrameTest, ScreensSqueezeUnderTheBannerOrAskForOne) {
    const std::vector<Squeeze> cases = {
        {"no banner, none allowed", false, false, 0, 1000, 1.f, {}},
        {"no banner yet, allowed",
         false,
         true,
         0,
         1000,
         1.f,
         {R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"}},
        {"banner of 100 on 1000 pixels", true, false, 100, 1000, 0.9f, {R"({"calling_method_name":"showAd"})"}},
        {"banner of 0", true, true, 0, 640, 1.f, {R"({"calling_method_name":"showAd"})"}},
        // A stored height the screen can't give squeezes nothing and shows no banner over it.
        {"banner as tall as the screen", true, false, 1000, 1000, 1.f, {}},
        {"banner taller than the screen", true, false, 2147483647, 1000, 1.f, {}},
        {"banner of a negative height", true, false, -5, 1000, 1.f, {}},
    };
    for (const Squeeze& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = engine::Settings::instance();
        s.setBool("scaleY", c.bannerKnown);
        s.setBool("bannerAllowed", c.allowed);
        s.setInt("adData", c.adData);
        // The width follows the height at 3:2, so the rows differ in size but not in shape.
        director().view()->setFrameSize({c.frameHeight * 1.5f, c.frameHeight});
        auto* screen = engine::Layer::create();
        std::size_t before = sent().size();
        exitMenu* layer = exitMenu::createExitMenu(nullptr, screen);
        ASSERT_NE(layer, nullptr);
        std::vector<std::string> s2 = sent();
        EXPECT_EQ(std::vector<std::string>(s2.begin() + before, s2.end()), c.sends);
        EXPECT_FLOAT_EQ(screen->scaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(screen->scaleX(), 1.f);
        // With the anchor at the lower left corner, shrinking frees the strip along the top and
        // leaves the bottom edge where it was. Rows that show no banner are left out, as nothing
        // is scaled for them.
        if (c.bannerKnown && !c.sends.empty()) {
            EXPECT_EQ(screen->anchorPoint(), (engine::Vec2{0, 0}));
        }
    }
}

TEST_F(FrameTest, CreatingAnyScreenOpensTheTouchGate) {
    Animations::disableSceneTouch();
    EXPECT_FALSE(Animations::isSceneTouchEnable());
    exitMenu::createExitMenu(nullptr, engine::Layer::create());
    EXPECT_TRUE(Animations::isSceneTouchEnable());
}

// The checks after the reset come 1.3 s later, so a pulse that was still running would have had
// time to move the scale off 1 again. The odd colour is set first so that the return to white can
// be seen.
TEST_F(FrameTest, ResetNodeStopsAPulseAndLeavesScaleOne) {
    engine::Layer* layer = stage();
    auto* node = engine::Node::create();
    layer->addChild(node);
    Animations::scaleUpDown(node, 0.3f, 1.2f, 0.8f);
    waitSeconds(0.5);
    EXPECT_NE(node->scale(), 1.f);
    node->setColor({10, 20, 30});
    Animations::reSetNode(node);
    waitSeconds(1.3);
    EXPECT_EQ(node->scale(), 1.f);
    EXPECT_EQ(node->color(), engine::kWhite);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

struct SoundCase {
    const char* name;
    bool soundOn;
    bool gateOpen;
    std::string musicEvents; // what playbackGroundMusic, then a toggle, leave in the trace
    bool soundOnAfter;
    const char* picture;
};

// With the sound off, the music isn't started and just its volume goes to 0.0, yet the effect
// still plays. The toggle then changes volume, setting and picture together, unless the gate is
// closed, in which case it leaves all three alone.
TEST_F(FrameTest, SoundButtonGovernsOnlyTheMusic) {
    const std::vector<SoundCase> cases = {
        {"on, gate open", true, true, "music_volume:1.0 music:bg.mp3 effect:sounds/selection.mp3 music_volume:0.0",
         false, "soundOff.png"},
        {"off, gate open", false, true, "music_volume:0.0 effect:sounds/selection.mp3 music_volume:1.0", true,
         "soundOn.png"},
        {"on, gate closed", true, false, "music_volume:1.0 music:bg.mp3 effect:sounds/selection.mp3", true,
         "soundOn.png"},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Layer* layer = stage();
        engine::Settings::instance().setBool("soundState", c.soundOn);
        std::size_t before = mark();
        Music music;
        music.showSoundBtn(); // before the button exists: nothing
        music.addSoundButton(60, 50, layer);
        music.playbackGroundMusic("bg.mp3");
        music.playEffect("sounds/selection.mp3", false);
        // Set just before the toggle, so the gate's state in the table bears on the toggle and not
        // on the music or effect above.
        engine::Settings::instance().setBool("touchState", c.gateOpen);
        music.toggleSound();
        std::string seen;
        std::vector<gametest::Event> all = events();
        for (std::size_t i = before; i < all.size(); ++i) {
            const auto& e = all[i];
            if (e.ev == "music_volume") seen += " music_volume:" + e.value;
            if (e.ev == "music" || e.ev == "effect") seen += " " + e.ev + ":" + e.file;
        }
        // Each entry was added with a space in front, which is dropped here; the check for empty
        // is needed because substr(1) on an empty string throws.
        EXPECT_EQ(seen.substr(seen.empty() ? 0 : 1), c.musicEvents);
        EXPECT_EQ(music.isSoundOn(), c.soundOnAfter);
        EXPECT_EQ(music.soundButton()->normalImage()->pictureFile(), c.picture);
        music.hideSoundBtn();
        EXPECT_FALSE(music.soundButtonMenu()->isVisible());
        EXPECT_FALSE(music.soundButtonMenu()->isEnabled());
        director().reset();
    }
}

// What reaches the sound device.
struct DeviceLog final : engine::audio::AudioBackend {
    // Not owned: the list must outlive the backend that writes to it.
    std::vector<std::string>* calls;
    explicit DeviceLog(std::vector<std::string>* c) : calls(c) {}
    bool playEffect(const std::string& path, bool, float, float) override {
        // Keeps the file name without its folder. A path with no slash stays whole, since npos + 1
        // wraps to 0.
        calls->push_back("effect " + path.substr(path.rfind('/') + 1));
        return true;
    }
    void stopAllEffects() override { calls->push_back("stop effects"); }
    void playMusic(const std::string& path, bool) override {
        calls->push_back("music " + path.substr(path.rfind('/') + 1));
    }
    void stopMusic() override { calls->push_back("stop music"); }
    // Volume changes are left out so that the log holds just starts, stops and pauses.
    void setMusicVolume(float) override {}
    void pauseMusic() override { calls->push_back("hold music"); }
    void resumeMusic() override { calls->push_back("go on"); }
};

// As on a phone: nothing is heard while the application is away, the music goes on on return.
TEST_F(FrameTest, BackgroundSilencesEverySoundAndTheMusicGoesOnAfter) {
    std::vector<std::string> calls;
    engine::audio::setBackend(std::make_unique<DeviceLog>(&calls));
    AppDelegate app;
    engine::audio::playBackgroundMusic("bg.mp3");
    engine::audio::playEffect("sounds/selection.mp3");
    app.enterBackground();
    app.enterBackground(); // told twice: still one pause
    // This request must not reach the device, so the log goes from hold music straight to go on.
    engine::audio::playEffect("sounds/selection.mp3");
    app.enterForeground();
    app.enterForeground();
    engine::audio::playEffect("sounds/selection.mp3");
    // Takes the logging backend out before the local list it points to goes away.
    engine::audio::setBackend(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"music bg.mp3", "effect selection.mp3", "stop effects", "hold music",
                                               "go on", "effect selection.mp3"}));
    EXPECT_FALSE(engine::audio::pausedForBackground());
    // The effect asked for in the background is still in the trace: the game did ask.
    EXPECT_EQ(events({"effect"}).size(), 3u);
}

} // namespace
