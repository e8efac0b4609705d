/*
 * Sets up the classroom chapter and plays its opening. init builds the scene from the back layer
 * outwards, and once the entry transition has ended a timed script runs the boy's jibe, the thrown
 * ball, two spoken lines and the arrival of the buttons. Story animations run on their own
 * timelines, apart from the back layer's loop. The script ends by hinting at the first task, while
 * a repeating action keeps the girl's and the second boy's faces changing.
 */
#include "scenes/classroom/GamePlayScenceClassRoom.hpp"

#include "frame/Content.hpp"
#include "story/Dialogue.hpp"
#include "story/SceneFactory.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Action.hpp"
#include "engine/Timeline.hpp"

namespace {

// mainFile is a bare pointer into the name table's string, so it holds only as long as that string
// lives unchanged.
const StorySetup kSetup{
    .number = GamePlayScenceClassRoom::kNumber,
    .mainFile = content::names<ClassRoomNames>().room.file().c_str(),
    .home = {900, 550},
    .next = {900, 410},
    .sound = {900, 480},
    .explosionFile = "particles/explosion2.plist",
    .explosionZ = 5,
    .touchSparkle = true,
    .exitLayerZ = 100,
};

// Next leads on to the hotel once the video with code 10 has been watched.
const story::Registration registered{{GamePlayScenceClassRoom::kNumber, "GamePlayScenceClassRoom",
                                      &GamePlayScenceClassRoom::createScene, 6, "callUnityAd10", UnlockFlags::Video10}};

// The idle expressions swap this often, for the life of the scene.
constexpr double kExpressionSwap = 5;

} // namespace

GamePlayScenceClassRoom::GamePlayScenceClassRoom() : StoryScene(kSetup) {}

engine::Scene* GamePlayScenceClassRoom::createScene() {
    return makeStoryScene<GamePlayScenceClassRoom>("GamePlayScenceClassRoom");
}

// A failed initStory ends the set-up before any loader looks for nodes under sceneRoot. The cast
// and tasks must be loaded here because the entry script uses both.
bool GamePlayScenceClassRoom::init(engine::PhysicsWorld* world) {
    if (!initStory(world)) return false;
    loadCast();
    loadTasks();
    loadBooks();
    loadKey();
    loadHeart();
    loadCard();
    loadGift();
    pollUnlocks();
    LoadButton();
    return true;
}

// The back layer comes first, since all three characters are looked up under its node. It gets two
// timelines: back.timeline loops for good, while backStoryTimeline is free for the bubbles and the
// boy's exit.
void GamePlayScenceClassRoom::loadCast() {
    back = Panel::load(sceneRoot, n.back);
    backStoryTimeline = pausedTimeline(back.node, n.back.file());
    back.timeline->play(n.backLoop, true);
    girl = Character::load(back.node, n.girl);
    boy = Character::load(back.node, n.boy);
    secondBoy = Character::load(back.node, n.secondBoy);
}

void GamePlayScenceClassRoom::onEnterTransitionDidFinish() {
    StoryScene::onEnterTransitionDidFinish();
    playEffect("sounds/startSP.mp3", false);
    engine::Node* ball = content::child(back.node, n.ball);
    // The reply's bubble plays on the back layer and its lips on the girl's own timeline, so one
    // line drives two timelines together.
    DialogueLine reply{.popup = backStoryTimeline,
                       .popupIn = n.replyIn,
                       .popupOut = n.replyOut,
                       .speaker = girl.storyTimeline,
                       .speakerIn = n.girlIn,
                       .speakerOut = n.girlOut,
                       .voice = "sounds/classroompopups1.mp3",
                       .speaks = 2};
    // The second line is a copy that changes just the bubble and the voice; speaker, lip
    // animations and the speaks value carry over. It starts at 8.5, which is 3.5 after the reply
    // at 5.
    DialogueLine plan = reply;
    plan.popupIn = n.planIn;
    plan.popupOut = n.planOut;
    plan.voice = "sounds/classroompopups2.mp3";
    // The boy's jibe moves his lips in the back layer's bubble animation; then he throws the ball.
    run(joined(
        {{{1, {cue::play(backStoryTimeline, n.jibeIn)}},
          {1.5, {cue::sound("sounds/classroompopups3.mp3")}},
          {2.5,
           {cue::play(backStoryTimeline, n.jibeOut), cue::play({boy.storyTimeline, girl.storyTimeline}, n.thrown)}},
          {4, {cue::show(ball)}}},
         dialogue(reply, 5),
         dialogue(plan, 8.5),
         {{13, {cue::play(backStoryTimeline, n.boyLeaves)}},
          {15.5, {cue::call([this] { startExpressions(); }), cue::play(sceneTimeline, n.buttonCome)}},
          {17.5, {cue::hint(tasks, 0)}}}}));
}

// The girl and Sam keep swapping looks for as long as the scene lives; only home or next
// (which stop the layer's actions) end it.
void GamePlayScenceClassRoom::startExpressions() {
    // The inner lambda copies the string, because the reference parameter is gone by the time the
    // action runs. These looks use the same girl timeline as the dialogue, so they wait until
    // 15.5, after both lines have started and the boy has left.
    auto both = [this](const std::string& animation) {
        return engine::CallFunc::create([this, animation] {
            secondBoy.storyTimeline->play(animation, true);
            girl.storyTimeline->play(animation, true);
        });
    };
    // The calls take no time themselves, so from the start the looks change at 0, 5, 10 and so on,
    // and a full round lasts 10.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(both(n.looks), engine::DelayTime::create(kExpressionSwap), both(n.otherLooks),
                                 engine::DelayTime::create(kExpressionSwap))));
}
