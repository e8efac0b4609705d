/*
 * Builds the spa room and scripts its play as cue tables. init looks up the girl, her face, the
 * tools and the popup; the intro, started when the enter transition is over, ends by hinting the
 * Towel entry. From there each tool's step runs a table that ends by hinting the next entry in
 * Tool order, and Comb's table ends in chapterDone. The tables and steps hold plain pointers to
 * nodes and timelines, so the lookups have to be done before loadTools uses them.
 */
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
    .mainFile = content::names<SpaNames>().room.file().c_str(),
    .home = {40, 560},
    .next = {40, 420},
    .sound = {40, 490},
    .explosionFile = "particles/explosion.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

// Built during static initialisation, before main runs. It holds only a pointer to createScene, so
// no scene is made here.
const story::Registration registered{{.number = GamePlayScenceSpa::kNumber,
                                      .className = "GamePlayScenceSpa",
                                      .create = &GamePlayScenceSpa::createScene,
                                      .next = 4,
                                      .unlockRequest = "callUnityAd30",
                                      .unlockFlag = UnlockFlags::Video30}};

// The values are indices into the tool chain and into the numbered names, so item k in the room
// has to be the tool at place k here. Reordering them would give steps to the wrong items.
enum Tool { Towel, Mask, Shower, EyeDropper, PimpleRemover, Cream, Steamer, Comb };

} // namespace

GamePlayScenceSpa::GamePlayScenceSpa() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceSpa::createScene() { return makeStoryScene<GamePlayScenceSpa>("GamePlayScenceSpa"); }

// The order matters: the face parts are children of girl.node, the rub tools copy the face
// pointers when they are made, and the boy sits inside the popup. If initStory fails, nothing is
// looked up.
bool GamePlayScenceSpa::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;
    girl = Character::load(sceneRoot, n.girl);
    // Crying loops on the story timeline while breathing, started by Character::load, goes on on
    // the idle one.
    girl.storyTimeline->play(n.crying, true);
    loadFace();
    loadTools();
    pollUnlocks();
    popup = Panel::load(sceneRoot, n.popup);
    boy = pausedTimeline(content::child(popup.node, n.boy.node), n.boy.file());
    LoadButton();
    return true;
}

void GamePlayScenceSpa::loadFace() {
    faceMask = content::child(girl.node, n.mask);
    redEye = content::child(girl.node, n.redEye);
    for (std::size_t j = 0; j < pimples.size(); ++j) pimples[j] = content::child(girl.node, n.pimples, int(j));
    for (std::size_t j = 0; j < 2; ++j) {
        darkCircles[j] = content::child(girl.node, n.darkCircles, int(j));
        roughHair[j] = content::child(girl.node, n.roughHair, int(j));
        tears[j] = content::child(girl.node, n.tears, int(j));
    }
}

// Needed after a step that put one stopping animation on both timelines: each gets its own loop
// back. Used as one moment of a table, next to other steps.
std::vector<Cue> GamePlayScenceSpa::calmAgain() const {
    return {cue::burst(), cue::randomSound("sounds/SpaExp/"), cue::loop(girl.idleTimeline, n.girl.breathing),
            cue::loop(girl.storyTimeline, n.crying)};
}

// Adds eight entries from one template and then adjusts them by index. No entry is added after
// addNumbered, so the references taken from the chain below stay valid.
void GamePlayScenceSpa::loadTools() {
    // The tools are the task buttons: picked up from their places, they fly back when let go.
    DragEntry tool;
    tool.pickSound = "sounds/selection.mp3";
    tool.onPick = {showItem()};
    tool.pickZ = 1;
    // As long as the chain's flight home, so the towel and the cream are hidden when they have
    // landed and not in mid-air.
    tool.restoreAfter = 0.3;
    tools.addNumbered(sceneRoot, sceneTimeline, n.tools, tool);
    // The pick animations have no number 2, the shower's place: k 0 and 1 come from toolsPicked,
    // and 3 to 7 from laterToolsPicked, which takes the tool's own number as its index.
    for (int k = 0; k < kTools; ++k)
        if (k != Shower) tools.entry(k).pick = k < Shower ? n.toolsPicked[k] : n.laterToolsPicked[k];
    auto target = [this](int k) { return content::child(sceneRoot, n.targets, k); };
    // The helpers capture by reference because they are used only inside this function. The steps
    // run long after it has returned, so they capture by value.
    auto rubbing = [&](int i, engine::Node* on, RubTool rub) {
        DragEntry& e = tools.entry(i);
        e.kind = DragEntry::Kind::Rub;
        e.target = on;
        e.rub = std::move(rub);
    };
    // Kind stays at the template's value, so the tool counts as dropped as soon as a move brings
    // it onto the target, with the finger still down.
    auto dropping = [&](int i, engine::Node* on, const std::string& working) {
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
    // A finished rub flies the towel home in 0.3 seconds but does not run onRestore, so the item
    // is hidden here, at the moment it lands.
    tools.entry(Towel).step = [this] {
        run({{0, {cue::hide(tears[0]), cue::hide(tears[1])}},
             {0.3, {cue::hide(tools.entry(Towel).item), cue::burst(), cue::randomSound("sounds/SpaExp/")}},
             {2.3, {cue::hint(tools, Mask)}}},
            Hold::Busy);
    };
    // Contact is tested against a target in the room, while the surface that is worked on is the
    // mask inside the girl's file.
    rubbing(Mask, target(1), RubTool(faceMask, +1, 239, "sounds/mask-apply2.mp3"));
    tools.entry(Mask).step = [this] {
        run({{0.3, {cue::burst(), cue::randomSound("sounds/SpaExp/")}}, {2.3, {cue::hint(tools, Shower)}}}, Hold::Busy);
    };

    // A tap completes in touch, so this entry needs no target. Its pick animation is the shower's
    // whole work, and the template's onPick is cleared because the item is not carried.
    DragEntry& shower = tools.entry(Shower);
    shower.kind = DragEntry::Kind::Tap;
    shower.pick = n.showerWorks;
    shower.onPick = {};
    // The fade starts at 0.5 and takes 4 seconds, so the looping water sound is stopped at 4.5,
    // just as the mask is gone.
    shower.step = [this] {
        run({{0.5, {cue::soundLoop("sounds/showerrun.mp3"), cue::fadeOut(faceMask, 4)}},
             {4.5, {cue::stopEffects()}},
             {5.5, {cue::randomSound("sounds/SpaExp/"), cue::burst()}},
             {7.5, {cue::hint(tools, EyeDropper)}}},
            Hold::Busy);
    };

    // The dropper and the pimple remover leave the scene free while they work.
    dropping(EyeDropper, target(2), n.dropperWorks);
    // Although the scene stays free, the next tool cannot be picked up early: its entry is
    // disabled until the hint at 7.5.
    tools.entry(EyeDropper).step = [this, idle, story] {
        run({{0, {cue::play({idle, story}, n.cryingStops)}},
             {0.6666, {cue::sound("sounds/dropper.mp3")}},
             {2.1666, {cue::sound("sounds/dropper.mp3")}},
             {3.1666, {cue::play(story, n.dropped)}},
             {4.1666, {cue::hide(redEye)}},
             {5.5, calmAgain()},
             {7.5, {cue::hint(tools, PimpleRemover)}}});
    };
    dropping(PimpleRemover, target(3), n.pimplesGo);
    tools.entry(PimpleRemover).step = [this, idle, story] {
        // Shrinks one pimple to nothing in half a second. The calls below are a second apart, so
        // each is gone before the next starts: the first runs from 0.5 to 1.
        auto pop = [this](std::size_t j) {
            return std::vector<Cue>{cue::sound("sounds/pimple-remover.mp3"), cue::scale(pimples[j], 0.5, 0)};
        };
        run({{0, {cue::play({idle, story}, n.breathingStops)}},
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
    // Uses the mask's target again; the mask's entry was finished long before this one is hinted.
    dropping(Steamer, target(1), n.steamerWorks);
    tools.entry(Steamer).step = [this, idle, story] {
        run({{0, {cue::play({idle, story}, n.breathingStops)}},
             {0.5, {cue::soundLoop("sounds/steamer.mp3")}},
             {4.5, {cue::stopEffects()}},
             {5.5, calmAgain()},
             {7.5, {cue::hint(tools, Comb)}}},
            Hold::Busy);
    };
    rubbing(Comb, target(5), RubTool({roughHair[0], roughHair[1]}, -1, 21, "sounds/comb.mp3"));
    // The smile replaces the crying loop on the story timeline only, so she keeps breathing while
    // the chapter ends.
    tools.entry(Comb).step = [this, story] {
        run({{0, {cue::loop(story, n.smiles)}},
             {0.3, {cue::randomSound("sounds/SpaExp/"), cue::burst()}},
             {2.3, {cue::call([this] { chapterDone(); })}}},
            Hold::Busy);
    };
}

void GamePlayScenceSpa::enterScene() { loadInterAd(this, nullptr); }

void GamePlayScenceSpa::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    auto line = [this](const std::string& in, const std::string& out, const char* voice) {
        return DialogueLine{.popup = popup.timeline,
                            .popupIn = in,
                            .popupOut = out,
                            .speaker = boy,
                            .speakerIn = n.boyIn,
                            .speakerOut = n.boyOut,
                            .voice = voice,
                            .speaks = 3};
    };
    // With half a second before the voice and 3 seconds of speech, the first line runs from 2.5 to
    // 6 and the second from 7 to 10.5, ahead of the burst at 11.5. No tool answers before the hint
    // at 15.
    run(joined(
        {{{1, {cue::play(popup.timeline, n.popupComes)}}},
         dialogue(line(n.bubbleIn[0], n.bubbleOut[0], "sounds/spapop1.mp3"), 2.5),
         dialogue(line(n.bubbleIn[1], n.bubbleOut[1], "sounds/spapop2.mp3"), 7),
         {{11.5, {cue::burst()}}, {13.5, {cue::play(popup.timeline, n.popupGoes)}}, {15, {cue::hint(tools, Towel)}}}}));
}
