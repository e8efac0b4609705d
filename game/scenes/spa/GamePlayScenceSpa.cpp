#include "scenes/spa/GamePlayScenceSpa.hpp"

#include "frame/Content.hpp"
#include "story/Dialogue.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

#include <string>

namespace {

const StorySetup kSetup{
    .number = GamePlayScenceSpa::kNumber,
    .mainFile = "spa.csb",
    .home = {40, 560},
    .next = {40, 420},
    .sound = {40, 490},
    .explosionFile = "particles/explosion.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

const story::Registration registered{{.number = GamePlayScenceSpa::kNumber,
                                      .className = "GamePlayScenceSpa",
                                      .create = &GamePlayScenceSpa::createScene,
                                      .next = 4,
                                      .unlockRequest = "callUnityAd30",
                                      .unlockFlag = UnlockFlags::Video30}};

enum Tool { Towel, Mask, Shower, EyeDropper, PimpleRemover, Cream, Steamer, Comb };

constexpr const char* kFace[] = {"MainBone", "BodyBone", "FaceBone"};

} // namespace

GamePlayScenceSpa::GamePlayScenceSpa() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceSpa::createScene() { return makeStoryScene<GamePlayScenceSpa>("GamePlayScenceSpa"); }

bool GamePlayScenceSpa::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;
    girl = Character::load(sceneRoot, "Girl", "spaGirl.csb");
    girl.storyTimeline->play("CryingAni", true);
    loadFace();
    loadTools();
    pollUnlocks();
    popup = Panel::load(sceneRoot, "PopUpBg", "spaPopUpBg.csb");
    boy = pausedTimeline(content::child(popup.node, "Boy"), "spaBoy.csb");
    LoadButton();
    return true;
}

void GamePlayScenceSpa::loadFace() {
    engine::Node* face = content::path(girl.node, {kFace[0], kFace[1], kFace[2]});
    faceMask = content::child(face, "mask");
    redEye = content::path(face, {"WhiteBone", "red"});
    engine::Node* hair = content::child(face, "HairBone");
    for (std::size_t j = 0; j < pimples.size(); ++j)
        pimples[j] = content::child(face, ("Pimple" + std::to_string(j)).c_str());
    for (std::size_t j = 0; j < 2; ++j) {
        const std::string n = std::to_string(j);
        darkCircles[j] = content::child(face, ("darkcircle" + n).c_str());
        roughHair[j] = content::child(hair, ("roughthair" + n).c_str());
        tears[j] = content::child(face, ("ansoo" + n).c_str());
    }
}

std::vector<Cue> GamePlayScenceSpa::calmAgain() const {
    return {cue::burst(), cue::randomSound("sounds/SpaExp/"), cue::loop(girl.idleTimeline, "Breathing"),
            cue::loop(girl.storyTimeline, "CryingAni")};
}

void GamePlayScenceSpa::loadTools() {
    // The tools are the task buttons: picked up from their places, they fly back when let go.
    DragEntry tool;
    tool.pickSound = "sounds/selection.mp3";
    tool.onPick = {showItem()};
    tool.pickZ = 1;
    tool.restoreAfter = 0.3;
    tools.addNumbered(sceneRoot, sceneTimeline, kTools, {"item", nullptr, "btnAni", "btnEmpty", ""}, tool);
    auto target = [this](int k) { return content::child(sceneRoot, ("dummy" + std::to_string(k)).c_str()); };
    auto rubbing = [&](int i, engine::Node* on, RubTool rub) {
        DragEntry& e = tools.entry(i);
        e.kind = DragEntry::Kind::Rub;
        e.target = on;
        e.rub = std::move(rub);
    };
    auto dropping = [&](int i, engine::Node* on, const char* working) {
        DragEntry& e = tools.entry(i);
        e.target = on;
        e.drop = working;
    };
    engine::Timeline* idle = girl.idleTimeline;
    engine::Timeline* story = girl.storyTimeline;

    // The towel and the cream rest out of sight: their places show them.
    tools.entry(Towel).onRestore = {hideItem()};
    tools.entry(Cream).onRestore = {hideItem()};

    rubbing(Towel, target(0), RubTool(target(0), -1, 21, "sounds/towelrub.mp3"));
    tools.entry(Towel).step = [this] {
        run({{0, {cue::hide(tears[0]), cue::hide(tears[1])}},
             {0.3, {cue::hide(tools.entry(Towel).item), cue::burst(), cue::randomSound("sounds/SpaExp/")}},
             {2.3, {cue::hint(tools, Mask)}}},
            Hold::Busy);
    };
    rubbing(Mask, target(1), RubTool(faceMask, +1, 239, "sounds/mask-apply2.mp3"));
    tools.entry(Mask).step = [this] {
        run({{0.3, {cue::burst(), cue::randomSound("sounds/SpaExp/")}}, {2.3, {cue::hint(tools, Shower)}}}, Hold::Busy);
    };

    DragEntry& shower = tools.entry(Shower);
    shower.kind = DragEntry::Kind::Tap;
    shower.pick = "ShowerWorking";
    shower.onPick = {};
    shower.step = [this] {
        run({{0.5, {cue::soundLoop("sounds/showerrun.mp3"), cue::fadeOut(faceMask, 4)}},
             {4.5, {cue::stopEffects()}},
             {5.5, {cue::randomSound("sounds/SpaExp/"), cue::burst()}},
             {7.5, {cue::hint(tools, EyeDropper)}}},
            Hold::Busy);
    };

    // The dropper and the pimple remover leave the scene free while they work.
    dropping(EyeDropper, target(2), "EyeDroperWorking");
    tools.entry(EyeDropper).step = [this, idle, story] {
        run({{0, {cue::play({idle, story}, "CryingEmpty")}},
             {0.6666, {cue::sound("sounds/dropper.mp3")}},
             {2.1666, {cue::sound("sounds/dropper.mp3")}},
             {3.1666, {cue::play(story, "DropExpe")}},
             {4.1666, {cue::hide(redEye)}},
             {5.5, calmAgain()},
             {7.5, {cue::hint(tools, PimpleRemover)}}});
    };
    dropping(PimpleRemover, target(3), "pimpleRemoving");
    tools.entry(PimpleRemover).step = [this, idle, story] {
        auto pop = [this](std::size_t j) {
            return std::vector<Cue>{cue::sound("sounds/pimple-remover.mp3"), cue::scale(pimples[j], 0.5, 0)};
        };
        run({{0, {cue::play({idle, story}, "BreathingEmpty")}},
             {0.5, pop(0)},
             {1.5, pop(1)},
             {2.5, pop(2)},
             {4, calmAgain()},
             {6, {cue::hint(tools, Cream)}}});
    };
    rubbing(Cream, target(4), RubTool({darkCircles[0], darkCircles[1]}, -1, 21, "sounds/mask-apply2.mp3"));
    tools.entry(Cream).step = [this] {
        run({{0.3, {cue::hide(tools.entry(Cream).item), cue::burst(), cue::randomSound("sounds/SpaExp/")}},
             {2.3, {cue::hint(tools, Steamer)}}},
            Hold::Busy);
    };
    dropping(Steamer, target(1), "streamerWorking");
    tools.entry(Steamer).step = [this, idle, story] {
        run({{0, {cue::play({idle, story}, "BreathingEmpty")}},
             {0.5, {cue::soundLoop("sounds/steamer.mp3")}},
             {4.5, {cue::stopEffects()}},
             {5.5, calmAgain()},
             {7.5, {cue::hint(tools, Comb)}}},
            Hold::Busy);
    };
    rubbing(Comb, target(5), RubTool({roughHair[0], roughHair[1]}, -1, 21, "sounds/comb.mp3"));
    tools.entry(Comb).step = [this, story] {
        run({{0, {cue::loop(story, "SimleExpre")}},
             {0.3, {cue::randomSound("sounds/SpaExp/"), cue::burst()}},
             {2.3, {cue::call([this] { chapterDone(); })}}},
            Hold::Busy);
    };
}

void GamePlayScenceSpa::enterScene() { loadInterAd(this, nullptr); }

void GamePlayScenceSpa::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    auto line = [this](const char* in, const char* out, const char* voice) {
        return DialogueLine{.popup = popup.timeline,
                            .popupIn = in,
                            .popupOut = out,
                            .speaker = boy,
                            .speakerIn = "PopUp1",
                            .speakerOut = "PopUp2",
                            .voice = voice,
                            .speaks = 3};
    };
    run(joined({{{1, {cue::play(popup.timeline, "PopUpBgCome")}}},
                dialogue(line("PopUpCome0", "PopUpOut0", "sounds/spapop1.mp3"), 2.5),
                dialogue(line("PopUpCome1", "PopUpOut1", "sounds/spapop2.mp3"), 7),
                {{11.5, {cue::burst()}},
                 {13.5, {cue::play(popup.timeline, "RemovePopUpBg")}},
                 {15, {cue::hint(tools, Towel)}}}}));
}
