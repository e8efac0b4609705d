// What a screen used goes once the switch away from it has ended: its decoded sounds and its
// parsed scene files, not only its pictures, so the story's chapters do not add up.

#include "audio/AudioBackend.hpp"
#include "audio/MixerAudio.hpp"
#include "content/ContentCache.hpp"
#include "engine/Audio.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneReader.hpp"
#include "engine/content/ContentTest.hpp"

#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ScreenReleaseTest : public contenttest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        auto mixer = audio::MixerAudio::open();
        if (!mixer) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
        mixer_ = mixer.get();
        audio::setBackend(std::move(mixer));
    }
    void TearDown() override {
        audio::setBackend(nullptr);
        ContentTest::TearDown();
    }

    // `seconds` of silence as a 16-bit mono WAV.
    std::string sound(const std::string& name, double seconds) {
        const std::uint32_t rate = 22050, bytes = std::uint32_t(seconds * rate) * 2;
        std::string wav = "RIFF" + le(36 + bytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
                          le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(bytes, 4) + std::string(bytes, '\0');
        return write(name, wav);
    }
    static std::string le(std::uint32_t v, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += char(v >> (8 * i) & 0xFF);
        return out;
    }

    // A screen as the game builds one: its scene file and its sounds, then the switch to it.
    void switchTo(const std::string& name, const std::vector<std::string>& sounds, float fade) {
        director().textureCache().releaseForNewScreen();
        auto* scene = Scene::create(name);
        auto* layer = Layer::create();
        scene->addChild(layer);
        layer->addChild(SceneReader::createNode(name + ".csb"));
        for (const std::string& s : sounds) audio::playEffect(s);
        if (director().runningScene()) director().replaceScene(scene, fade);
        else director().runWithScene(scene);
    }

    audio::MixerAudio* mixer_ = nullptr;
};

TEST_F(ScreenReleaseTest, TheOldScreensSoundsAndSceneFilesGoWhenTheSwitchHasEnded) {
    for (const char* name : {"Board", "Chapter", "Other"}) scene(std::string(name) + ".csb", R"({"name": "Root"})");
    // Long enough to be still playing when the first fade ends.
    const std::string boardSound = sound("board.wav", 30.0), chapterSound = sound("chapter.wav", 0.05),
                      otherSound = sound("other.wav", 0.05);
    auto& files = content::ContentCache::instance();

    switchTo("Board", {boardSound}, 0.f);
    frame();
    ASSERT_EQ(mixer_->heldSounds(), 1u);
    ASSERT_EQ(files.count(), 1u);

    switchTo("Chapter", {chapterSound}, 0.5f);
    frames(20);
    ASSERT_FALSE(director().isInTransition());
    EXPECT_EQ(files.count(), 1u) << "the board's scene file is not read again by anyone";
    EXPECT_EQ(mixer_->heldSounds(), 2u) << "the board's sound still plays and stays";

    audio::stopAllEffects();
    switchTo("Other", {otherSound}, 0.5f);
    frames(20);
    EXPECT_EQ(files.count(), 1u);
    EXPECT_EQ(mixer_->heldSounds(), 1u) << "only the new screen's sound is kept";

    // Back to the board: its files are read again, and what was left behind is gone.
    audio::stopAllEffects();
    switchTo("Board", {boardSound}, 0.5f);
    frames(20);
    EXPECT_EQ(files.count(), 1u);
    EXPECT_EQ(mixer_->heldSounds(), 1u);
}

} // namespace
