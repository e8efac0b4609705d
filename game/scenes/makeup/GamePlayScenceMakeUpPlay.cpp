/*
 * Runs the make-up half of the scene, from a touch to the finished look. A touch opens a category,
 * turns a page or picks a picture; the first three categories send the picture flying to her face,
 * while blush and lipstick bring out a tool to rub the colour in. Each finished look is marked in
 * categoryDone, which decides the next hint and can bring up the done button. The open category is
 * read from the grid whenever it is needed, so it may differ between a pick and its landing.
 */
#include "scenes/makeup/GamePlayScenceMakeUp.hpp"

#include "frame/Content.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>

namespace {
constexpr double kCategoryOpens = 0.5;
constexpr double kBurstAfterLanding = 2;
constexpr float kPulse = 0.3f;
constexpr float kPulseScale = 1.1f;

// The reaction to each eye category's look landing.
constexpr int kLandingReaction[] = {0, 1, 0};
} // namespace

// The tools are added in the order of the Tool enum, since entries are later fetched by it: brush
// 0, lipstick 1. The blush and lipstick layers must be loaded before this, as the rubs are built
// on them.
void GamePlayScenceMakeUp::loadTools() {
    brushTool = content::sprite(sceneRoot, n.brush);
    lipstickTool = content::sprite(sceneRoot, n.lipstick);
    doneButton = content::sprite(sceneRoot, n.done);

    // The brush and the lipstick rub their colour in over their zone; let go, they fly back
    // to the shelf and pulse again.
    auto rubbedIn = [this](engine::Sprite* tool, const content::NodeName& zone, engine::Sprite* layer) {
        DragEntry e;
        e.item = tool;
        e.target = content::child(sceneRoot, zone);
        e.kind = DragEntry::Kind::Rub;
        e.rub = RubTool(layer, 1, 239, "");
        e.restoreAfter = 0.3;
        e.picked = [tool] { reSetNode(tool); };
        e.restored = [tool] { scaleUpDown(tool, kPulse, kPulseScale, 1); };
        return e;
    };
    DragEntry brush = rubbedIn(brushTool, n.brushZone, blush);
    brush.step = [this] { finishBlush(); };
    tools.add(std::move(brush));
    DragEntry lipstick = rubbedIn(lipstickTool, n.lipstickZone, lipstickLayer);
    lipstick.step = [this] { finishLipstick(); };
    tools.add(std::move(lipstick));
}

void GamePlayScenceMakeUp::touchScene(engine::Vec2 p) {
    moveParticleA->setPosition(p);
    moveParticleA->resetSystem();
    // The scene's own buttons are tested with the layer point, the grids and the photo's buttons
    // with this world point.
    const engine::Vec2 world = convertToWorldSpace(p);
    // The camera works once she has a first look on.
    photo.touchCamera(p, lookChanged);
    // A tap on the photo's save or close button ends here and does not reach the controls behind
    // it.
    if (photo.touchButtons(world)) return;
    touchDone(p);
    const int category = grid.touchCategory(world);
    if (category >= 0) {
        openCategory(category);
        return;
    }
    if (grid.touchPages(world)) {
        stepHints().wait(StepHints::Gesture::Tap, grid.firstShownPicture());
        return;
    }
    // A pick does not end the touch: the tools and the hair controls are asked after it as well.
    const int k = grid.touchPick(world);
    if (k >= 0) pick(k, p);
    if (tools.touch(p) == DragChain::Touched::Picked) return;
    touchHair(p);
}

void GamePlayScenceMakeUp::openCategory(int category) {
    grid.open(category);
    // The step has no cues; it is there for its half second of hold alone.
    run({{kCategoryOpens, {}}}, Hold::Busy);
    // A tool still out is put away; the colour it rubbed in stays.
    dropTools();
    stepHints().wait(StepHints::Gesture::Tap, grid.firstShownPicture());
}

void GamePlayScenceMakeUp::dropTools() {
    // The dye is left out, as it belongs to the hair phase. Putting the position back to home
    // matters when the tool was left away from the shelf.
    for (Tool t : {kBrush, kLipstick}) {
        DragEntry& e = tools.entry(t);
        e.item->setVisible(false);
        e.item->setPosition(e.home);
        e.enabled = false;
        stepHints().done(e.item);
    }
}

void GamePlayScenceMakeUp::pick(int k, engine::Vec2 p) {
    playEffect(randomVariant("sounds/MakeUp/"), false);
    // Set at the pick, not at the landing, so the camera answers from the next touch on.
    lookChanged = true;
    chosenItemIndex = k;
    const int category = grid.category();
    const std::string picture = grid.picture(category, k);
    // Categories 0 to 2 fly to flightTargets, which has just three places; 3 is the blush with the
    // brush and 4 the lipstick.
    if (category < 3) {
        stepHints().clear();
        flight.fly(picture, flightTargets[std::size_t(category)], p, [this] { landed(); });
        return;
    }
    engine::Sprite* layer = category == 3 ? blush : lipstickLayer;
    // The new picture starts out transparent, so it does not show at full strength before the tool
    // has rubbed it in.
    layer->setOpacity(0);
    layer->setTexture(picture);
    const Tool tool = category == 3 ? kBrush : kLipstick;
    engine::Node* item = tools.entry(tool).item;
    item->setVisible(true);
    if (tool == kBrush) {
        // A pulse left from an earlier pick would fight the new one.
        reSetNode(item);
        scaleUpDown(item, kPulse, kPulseScale, 1);
    }
    tools.hint(tool);
}

void GamePlayScenceMakeUp::landed() {
    playEffect(randomVariant("sounds/MakeUpExp/"), false);
    run({{kBurstAfterLanding, {cue::burst()}}});
    // The category open now, which a quick player may have changed during the flight.
    const int category = grid.category();
    // This test also guards two arrays of three and the marking: if blush or lipstick is open by
    // now, no reaction plays and nothing is marked. With category 1 open, kLandingReaction gives
    // reactions[1]; with 0 or 2 it gives reactions[0].
    if (category < 3) {
        girl.storyTimeline->play(n.reactions[kLandingReaction[category]], false);
        categoryDone[std::size_t(category)] = true;
    }
    if (std::all_of(categoryDone.begin(), categoryDone.end(), [](bool d) { return d; })) offerDone();
    offerNext();
}

void GamePlayScenceMakeUp::offerNext() {
    if (doneButtonActive) {
        stepHints().wait(StepHints::Gesture::Tap, doneButton);
        return;
    }
    // The first category not done gets the hint: with 0 and 2 done, it is the button of category
    // 1.
    const auto missing = std::find(categoryDone.begin(), categoryDone.end(), false);
    if (missing != categoryDone.end())
        stepHints().wait(StepHints::Gesture::Tap, grid.button(int(missing - categoryDone.begin())));
}

void GamePlayScenceMakeUp::offerDone() {
    doneButton->setVisible(true);
    // The flag must be set before offerNext(), which reads it to choose the done button over a
    // category.
    doneButtonActive = true;
    offerNext();
}

void GamePlayScenceMakeUp::finishBlush() {
    brushTool->setVisible(false);
    playEffect(randomVariant("sounds/MakeUpExp/"), false);
    // The done button comes after the blush alone, without waiting for the other categories; the
    // lipstick does the same.
    offerDone();
    girl.storyTimeline->play(n.reactions[2], false);
    categoryDone[3] = true;
}

void GamePlayScenceMakeUp::finishLipstick() {
    // Her own lips take the picked picture too, found again through the index that pick() kept.
    // Opening another category puts the lipstick away, so the index still belongs to it here.
    lips->setTexture(grid.picture(4, chosenItemIndex));
    playEffect(randomVariant("sounds/MakeUpExp/"), false);
    lipstickTool->setVisible(false);
    offerDone();
    girl.storyTimeline->play(n.reactions[3], false);
    categoryDone[4] = true;
}
