#include "scenes/dressup/GamePlayScenceDressUp.hpp"

#include "story/StoryScenes.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>
#include <string>

namespace {

// The further sprites a piece dresses: in its category's folder of parts, item N's
// "<folder><N>/1.png", "/2.png" ... go to these sprites in order.
struct Parts {
    const char* folder;
    std::vector<engine::Sprite*> sprites;
};

} // namespace

void GamePlayScenceDressUp::touchScene(engine::Vec2 p) {
    const engine::Vec2 world = convertToWorldSpace(p);
    // The camera does not end the touch; the popup's buttons, the bar and the grid do.
    photoPopup.touchCamera(p, cameraAllowed && lookChanged);
    if (photoPopup.touchButtons(world)) return;
    if (int category = grid.touchCategory(world); category >= 0) {
        openCategory(category);
        return;
    }
    if (grid.touchPages(world)) {
        offerPicture();
        return;
    }
    if (int k = grid.touchPick(world); k >= 0) pick(k, p);
}

void GamePlayScenceDressUp::openCategory(int category) {
    grid.open(category);
    offerPicture();
    // The grid needs its half second to come in before anything else answers.
    run({{kCategoryBusy, {}}}, Hold::Busy);
}

void GamePlayScenceDressUp::offerNextCategory() {
    const auto missing = std::find(worn.begin(), worn.end(), false);
    if (missing == worn.end()) {
        chapterDone();
        return;
    }
    stepHints().wait(StepHints::Gesture::Tap, grid.button(int(missing - worn.begin())));
}

void GamePlayScenceDressUp::offerPicture() { stepHints().wait(StepHints::Gesture::Tap, grid.firstShownPicture()); }

void GamePlayScenceDressUp::pick(int k, engine::Vec2 from) {
    playEffect(randomVariant("sounds/DressUp/"), false);
    lookChanged = true;
    chosenItemIndex = k;
    const int category = grid.category();
    stepHints().clear();
    // The landing dresses the category the piece came from, even if another one was opened
    // while it flew.
    flight.fly(grid.picture(category, k), categoryTarget[std::size_t(category)], from,
               [this, category, k] { land(category, k); });
}

void GamePlayScenceDressUp::land(int category, int k) {
    playEffect(randomVariant("sounds/DressUpExp/"), false);
    run({{kBurstAfterLanding, {cue::burst()}}});
    girlDanceTimeline->play(n.dances[category], false);
    worn[std::size_t(category)] = true;
    offerNextCategory();
    const Parts parts[kCategories] = {
        {"Dressup/otherDress/", {dressDown, armLeftDress, armRightDress}},
        {nullptr, {}},
        {nullptr, {}},
        {"Dressup/Socks/", {leftLeg1, leftLeg2, rightLeg1}},
        {"Dressup/LeftShoes/", {leftLeg3}},
    };
    const Parts& mine = parts[category];
    for (std::size_t i = 0; i < mine.sprites.size(); ++i)
        mine.sprites[i]->setTexture(std::string(mine.folder) + std::to_string(k + 1) + "/" + std::to_string(i + 1) +
                                    ".png");
}

void GamePlayScenceDressUp::onNext() {
    stepHints().stopInvite();
    stopAllEffect();
    disableSceneTouch();
    engine::Director::instance().eventDispatcher().removeAllListeners();
    runWithInterScene(story::createScene(story::info(kNumber)->next));
}
