/*
 * Plays the breakup once it is loaded: it hands touches to the drag chains and runs the timed cues
 * that follow each finished task. No variable holds the current task; each sequence hints the next
 * one, which leads from the bottles through glasses, card and popcorn to the flower and then
 * ending(). All sequences but finishDrawing()'s run with Hold::Busy.
 */
#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

#include <string>

namespace {
constexpr double kPanelFade = 2.0;
constexpr double kPanelReady = 2.5;
} // namespace

// The fade takes 2 s and the first piece is hinted at 2.5 s, so the chain comes alive only after
// the panel is fully visible.
void GamePlayScenceBreakUp::openPanel(const Panel& panel, DragChain& chain) {
    run({{0, {cue::fadeIn(panel.node, kPanelFade)}}, {kPanelReady, {cue::hint(chain, 0)}}}, Hold::Busy);
}

// The task buttons end the touch only when one is picked, while glasses and card end it on any
// answer but None. The chains are asked in task order, with the filling handle tested between the
// buttons and the panels.
void GamePlayScenceBreakUp::touchScene(engine::Vec2 p) {
    if (tasks.touch(p) == DragChain::Touched::Picked) return;
    if (handleEnabled && fillHandle->boundingBox().containsPoint(p)) {
        stepHints().done(fillHandle);
        fillBottle();
        // Clearing the flag after fillBottle() is fine because offerHandle() sets it again only
        // from a cue 9.8333 s later.
        handleEnabled = false;
    }
    if (glasses.touch(p) != DragChain::Touched::None) return;
    if (card.touch(p) != DragChain::Touched::None) return;
    flower.touch(p);
}

void GamePlayScenceBreakUp::offerHandle() {
    handleEnabled = true;
    stepHints().wait(StepHints::Gesture::Tap, fillHandle);
}

// The machine fills one bottle a tap, twice; after the second the bottles go to the table.
void GamePlayScenceBreakUp::fillBottle() {
    // The machine's idle animation is still looping from the last offer, so it is stopped before
    // the filling plays.
    filling.timeline->stop();
    filling.timeline->play(n.fill[fillCount], false);
    // The pouring sound loops, so it lasts until the stopEffects cue 4 s later. With fillCount 0
    // the bottle move played at 7.8333 s is number 1, with fillCount 1 it is number 2.
    run({{0.5, {cue::soundLoop("sounds/pouring-liquid.mp3")}},
         {4.5, {cue::stopEffects()}},
         {5.8333, {cue::burst()}},
         {7.8333, {cue::play(filling.timeline, n.bottleToMachine[fillCount + 1])}},
         {9.8333, {cue::randomSound("sounds/SpaExp/"), cue::call([this] {
                       // fillCount is read when this cue fires. After the first tap it is 0, so
                       // the second bottle is set up and the handle offered again; after the
                       // second it is 1, and the glasses task is hinted 2 s later.
                       if (fillCount == 1) {
                           filling.timeline->play(n.bottlesToChair, false);
                           sceneTimeline->play(n.bottleShow, false);
                           run({{2, {cue::hint(tasks, 1)}}}, Hold::Busy);
                           return;
                       }
                       fillCount = 1;
                       filling.timeline->play(n.machine[1], true);
                       offerHandle();
                   })}}},
        Hold::Busy);
}

// coupleEmpty takes the pair out of their loop while the glasses go on. The glasses on their faces
// are separate nodes, shown 1.5 s into that animation, and coupleMain then resumes on both
// timelines in one cue.
void GamePlayScenceBreakUp::finishGlasses() {
    run({{0, {cue::burst()}},
         {2,
          {cue::play({girl.storyTimeline, boy.storyTimeline}, n.coupleEmpty),
           cue::play(glassesPanel.timeline, n.glassesOn)}},
         {3.5, {cue::sound("sounds/when-wear-glasses.mp3"), cue::show(girlGlasses), cue::show(boyGlasses)}},
         {4.5, {cue::loop({girl.storyTimeline, boy.storyTimeline}, n.coupleMain), cue::hint(tasks, 2)}}},
        Hold::Busy);
}

// Touches stay accepted here, but no task is live until the popcorn is hinted.
void GamePlayScenceBreakUp::finishDrawing() {
    run({{0.5, {cue::scale(card.entry(2).item, 0, kPencilRest), cue::burst(), cue::sound("sounds/when-card-done.mp3")}},
         {2.5, {cue::play(cardPanel.timeline, n.removeCard)}},
         {4.5, {cue::hint(tasks, 3)}}});
}

// The tub gives way to the resting picture at 1.8333 s, the same swap that onRestore makes after a
// missed drop. Both timelines restart coupleMain in one cue, which brings the boy and the girl
// back into step.
void GamePlayScenceBreakUp::feedPopcorn() {
    run({{0, {cue::play(boy.storyTimeline, n.coupleEmpty), cue::play(girl.storyTimeline, n.girlOpenMouth)}},
         {0.3333, {cue::play(girl.storyTimeline, n.girlEats), cue::sound("sounds/eating.mp3")}},
         {1.8333,
          {cue::hide(tasks.entry(3).item), cue::show(popcornFixed), cue::burst(), cue::sound("sounds/popcorns.mp3")}},
         {3.8333, {cue::loop({girl.storyTimeline, boy.storyTimeline}, n.coupleMain), cue::hint(tasks, 4)}}},
        Hold::Busy);
}

// Home and next are dead while the story plays out.
void GamePlayScenceBreakUp::ending() {
    tasks.showBadges();
    // The flower panel fades from 2 s to 4 s, and only then does the flower appear in her hand.
    // The card panel is hidden here because finishDrawing() plays removeCard on it but leaves the
    // node itself showing. The last cue, at 25 s, completes the scene.
    run({{0, {cue::sound("sounds/when-give-flowers.mp3"), cue::burst()}},
         {2, {cue::fadeOut(flowerPanel.node, 2)}},
         {4,
          {cue::hide(cardPanel.node), cue::show(girlFlower), cue::play(sceneTimeline, n.removeButton),
           cue::play({girl.storyTimeline, boy.storyTimeline}, n.coupleEmpty)}},
         {7, {cue::play(sceneTimeline, n.popUpCome0)}},
         {7.5, {cue::sound("sounds/breakuppopup1.mp3")}},
         {9.5, {cue::play(sceneTimeline, n.popUpOut0)}},
         {10.5, {cue::sound("sounds/breakuppopup2.mp3")}},
         {12.5, {cue::play(sceneTimeline, n.popUpOut1)}},
         {14, {cue::play(sceneTimeline, n.girlToWashRoom)}},
         {17.5, {cue::loop({boy.storyTimeline, guest.storyTimeline}, n.talking)}},
         {20.5, {cue::play(sceneTimeline, n.secondGirlCome)}},
         {22,
          {cue::loop({boy.storyTimeline, guest.storyTimeline}, n.talking),
           cue::play(secondGirl.storyTimeline, n.secondGirlSad)}},
         {25, {cue::call([this] { complete(false); })}}},
        Hold::Busy);
}
