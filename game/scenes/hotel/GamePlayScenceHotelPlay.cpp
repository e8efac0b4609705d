#include "scenes/hotel/GamePlayScenceHotel.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {
constexpr double kPanelFade = 2.0;
constexpr double kFlyHome = 0.3;
const char* const kExpression = "sounds/SpaExp/";
} // namespace

void GamePlayScenceHotel::openPanel(const Panel& panel, DragChain& chain) {
    run({{0, {cue::fadeIn(panel.node, kPanelFade)}}, {kPanelFade, {cue::hint(chain, 0)}}}, Hold::Busy);
}

void GamePlayScenceHotel::touchScene(engine::Vec2 p) {
    if (tasks.touch(p) == DragChain::Touched::Picked) return;
    if (touchClothGrid(p)) return;
    if (guitar.touch(p) != DragChain::Touched::None) return;
    ring.touch(p);
}

// The table is clean and the tool on its way back to its disc. The scene stays free meanwhile.
void GamePlayScenceHotel::cleaned() {
    const DragEntry& cleaner = tasks.entry(0);
    cleanerDust->setVisible(false);
    run({{kFlyHome, {cue::randomSound(kExpression), cue::scale(cleaner.item, 0, kCleanerRest), cue::burst()}},
         {kFlyHome + 2, {cue::hint(tasks, 1)}}});
}

// The grid answers in its own space: done first, then the page buttons, then the cloths.
bool GamePlayScenceHotel::touchClothGrid(engine::Vec2 p) {
    const engine::Vec2 world = convertToWorldSpace(p);
    if (cloths.touchDone(world)) {
        stepHints().done(cloths.doneButton());
        run({{0, {cue::play(sceneTimeline, n.gridOut)}}, {1.5, {cue::burst()}}, {3.5, {cue::hint(tasks, 2)}}},
            Hold::Busy);
        return true;
    }
    cloths.touchPage(world);
    const int k = cloths.touchStyle(world);
    if (k < 0) return false;
    chooseCloth(k);
    return true;
}

// The cloth goes on the table; she likes it, and the done button offers itself. Any other
// cloth may still be tried.
void GamePlayScenceHotel::chooseCloth(int k) {
    run({{0, {cue::sound("sounds/put-books.mp3"), cue::call([this, k] {
                  table->setTexture(StyleGrid::picture("TableCloth/", k));
                  table->setVisible(true);
              })}},
         {0.5, {cue::randomSound("sounds/DressUpExp/"), cue::call([this] {
                    cloths.offerDone();
                    stepHints().wait(StepHints::Gesture::Tap, cloths.doneButton());
                })}}},
        Hold::Busy);
}

// The tuning key turns the pegs; the guitar twangs twice before it is in tune.
void GamePlayScenceHotel::tuneGuitar() {
    run({{1.5, {cue::stopEffects()}}, {3, {cue::stopEffects()}}, {4, {cue::burst()}}, {6, {cue::hint(guitar, 3)}}},
        Hold::Busy);
}

// The guitar is whole: the panel fades and the musician starts to play.
void GamePlayScenceHotel::guitarMended() {
    run({{1, {cue::randomSound(kExpression), cue::burst()}},
         {3, {cue::fadeOut(guitarPanel.node, kPanelFade)}},
         {5,
          {cue::sound("sounds/guitar-use.mp3"), cue::show(signer.node),
           cue::loop(signer.storyTimeline, n.signerPlays)}},
         {6, {cue::hint(tasks, 4)}}},
        Hold::Busy);
}

// The ring shines: its parts melt into it, the panel and the buttons leave and the couple
// step together for the kiss.
void GamePlayScenceHotel::ringPolished() {
    for (int k = 0; k < 3; ++k) ring.entry(k).target->setOpacity(0);
    DragEntry& polisher = ring.entry(3);
    run({{0, {cue::randomSound(kExpression)}},
         {kFlyHome, {cue::scale(polisher.item, 0, kPolisherRest), cue::burst()}},
         {kFlyHome + 2, {cue::fadeOut(ringPanel.node, kPanelFade), cue::play(sceneTimeline, n.removeButton)}},
         {kFlyHome + 4, {cue::call([this] { ending(); })}}},
        Hold::Busy);
}

void GamePlayScenceHotel::ending() {
    playEffect("sounds/while-kiss.mp3", false);
    heartEnd->resetSystem();
    complete(true);
}
