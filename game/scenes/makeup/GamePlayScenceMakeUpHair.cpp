/*
 * Runs the hair half of the scene, which starts when the done button is tapped. The tap clears the
 * make-up tools away and brings in the style button; that opens the style grid, a style leads to
 * the colour grid, and a colour leads to the dye brush. Rubbing the dye in ends the chapter. The
 * steps share the bar's timeline and the chosenStyle index, and flags keep a step from answering
 * before its turn.
 */
#include "scenes/makeup/GamePlayScenceMakeUp.hpp"

#include "frame/Content.hpp"

#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <string>

namespace {
const engine::Vec2 kDyeHome{515.92f, 67.55f};

std::string numbered(const std::string& folder, int n) { return folder + std::to_string(n) + ".png"; }
} // namespace

// Call it after loadFace(), as hairColour is null until then, and after loadTools(), so that the
// dye is the third tool added and sits at kDye, which is 2.
void GamePlayScenceMakeUp::loadHair() {
    styleGrid.load(buttonBg.node, n.styles);
    colourGrid.load(buttonBg.node, n.colours);
    for (int k = 0; k < kHairStyles; ++k)
        colourSwatches[std::size_t(k)] = content::sprite(buttonBg.node, n.colours.styles, k);
    styleButton = content::child(buttonBg.node, n.styleButton);

    // The dye brush: rubbed over her hair until the new colour has come in.
    DragEntry dye;
    dye.item = content::child(buttonBg.node, n.dye);
    dye.target = content::child(buttonBg.node, n.dyeTarget);
    dye.kind = DragEntry::Kind::Rub;
    dye.timeline = buttonBg.timeline;
    dye.hint = n.dyeHint;
    dye.pick = n.dyePick;
    dye.rub = RubTool(hairColour, 1, 239, "sounds/mask-apply2.mp3");
    dye.restoreAfter = 0.3;
    dye.step = [this] { finishDye(); };
    tools.add(std::move(dye));
    // It waits below the screen until the colour grid leaves; its place is then on the bar.
    tools.entry(kDye).home = kDyeHome;
}

bool GamePlayScenceMakeUp::touchDone(engine::Vec2 p) {
    if (!doneButtonActive || !doneButton->isVisible() || !doneButton->boundingBox().containsPoint(p)) return false;
    doneButton->setVisible(false);
    stepHints().done(doneButton);
    grid.disableButtons();
    // Both tools are hidden and disabled, so neither can be picked up while her hair is being
    // done.
    for (Tool t : {kBrush, kLipstick}) {
        tools.entry(t).item->setVisible(false);
        tools.entry(t).enabled = false;
    }
    buttonBg.timeline->play(n.buttonsGo, false);
    // The style button is enabled only in the later step, together with its pulse and hint; until
    // then touchHair() ignores a tap on it.
    run({{2, {cue::burst()}}, {5, {cue::loop(buttonBg.timeline, n.styleButtonPulse), cue::call([this] {
                                       styleButtonEnabled = true;
                                       stepHints().wait(StepHints::Gesture::Tap, styleButton);
                                   })}}},
        Hold::Busy);
    doneButtonActive = false;
    return true;
}

void GamePlayScenceMakeUp::touchHair(engine::Vec2 p) {
    if (styleButtonEnabled && styleButton->boundingBox().containsPoint(p)) {
        // The style button's looping pulse runs on this same timeline, so it is stopped before the
        // grid's arrival is played.
        buttonBg.timeline->stop();
        buttonBg.timeline->play(n.stylesCome, false);
        run({{1, {}}}, Hold::Busy);
        styleButtonEnabled = false;
        stepHints().wait(StepHints::Gesture::Tap, styleGrid.style(0));
    }
    // The grids are asked in world space, while the style button above is tested with the layer
    // point.
    const engine::Vec2 world = convertToWorldSpace(p);
    styleGrid.touchPage(world);
    colourGrid.touchPage(world);
    // Index 0 is a real style, so a miss is told by a negative number.
    if (int j = styleGrid.touchStyle(world); j >= 0) chooseStyle(j);
    if (int j = colourGrid.touchStyle(world); j >= 0) chooseColour(j);
}

void GamePlayScenceMakeUp::chooseStyle(int j) {
    chosenStyle = j;
    oldHair->setVisible(false);
    // Indexes start at 0 and picture files at 1: j = 2 loads "MakeUp/hairStyle/3.png".
    const std::string picture = numbered("MakeUp/hairStyle/", j + 1);
    hair->setTexture(picture);
    hairColour->setTexture(picture);
    hair->setVisible(true);
    run({{1, {cue::play(buttonBg.timeline, n.stylesGo), cue::call([this, j] {
                  // The colour grid shows this style in each colour.
                  const std::string folder = "HairColorGrid/" + std::to_string(j + 1) + "/";
                  for (int k = 0; k < kHairStyles; ++k)
                      colourSwatches[std::size_t(k)]->setTexture(numbered(folder, k + 1));
              })}},
         {3, {cue::call([this] { stepHints().wait(StepHints::Gesture::Tap, colourGrid.style(0)); })}}},
        Hold::Busy);
}

void GamePlayScenceMakeUp::chooseColour(int j) {
    // Needs chosenStyle from chooseStyle(). Style 2 with colour 4 loads
    // "MakeUp/HairColourApply/3/5.png".
    hairColour->setTexture(numbered("MakeUp/HairColourApply/" + std::to_string(chosenStyle + 1) + "/", j + 1));
    run({{1, {cue::play(buttonBg.timeline, n.coloursGo)}}, {2.5, {cue::hint(tools, kDye)}}}, Hold::Busy);
}

void GamePlayScenceMakeUp::finishDye() {
    // The undyed hair goes fully transparent, leaving the dyed layer to be seen.
    hair->setOpacity(0);
    playEffect(randomVariant("sounds/MakeUpExp/"), false);
    girl.storyTimeline->play(n.reactions[1], false);
    run({{1, {cue::burst()}}, {3, {cue::call([this] { chapterDone(); })}}}, Hold::Busy);
}
