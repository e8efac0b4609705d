#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

#include "story/Steps.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

#include <cstdlib>
#include <string>

namespace {

constexpr double kPanelFade = 2.0;
constexpr double kPanelReady = 2.5;
constexpr double kDropSettle = 1.3333;
constexpr double kReleaseRestore = 0.5;
constexpr double kFlyHome = 0.3;
constexpr engine::Vec2 kPopcornRest{68.4f, 238.73f};
constexpr int kPopcorn = 3;

std::string randomExclamation() { return "sounds/SpaExp/" + std::to_string(std::rand() % 5) + ".mp3"; }

} // namespace

void GamePlayScenceBreakUp::fadeInPanel(engine::Node* panel, std::function<void()> ready) {
    panel->runAction(engine::FadeIn::create(kPanelFade));
    busy = true;
    runTimed(this, {{kPanelReady, [this, ready] {
                         busy = false;
                         ready();
                     }}});
}

void GamePlayScenceBreakUp::touchScene(engine::Vec2 p) {
    for (int i = 0; i < taskButtons.count(); ++i) {
        if (!taskButtons.isEnabled(i) || !taskButtons.button(i)->boundingBox().containsPoint(p)) continue;
        playEffect("sounds/selection.mp3", false);
        taskButtons.take(i);
        takeTask(i);
        if (i == kPopcorn) return;
        taskButtons.setEnabled(i, false);
    }
    if (handleEnabled && fillHandle->boundingBox().containsPoint(p)) {
        fillBottle();
        handleEnabled = false;
    }
    if (int k = glasses.pick(p); k >= 0) {
        playEffect("sounds/selection.mp3", false);
        glasses.item(k).target->setVisible(true);
        return;
    }
    if (int k = card.pick(p); k >= 0) {
        if (k == 2) {
            card.item(k).node->setScale(1.f);
        } else {
            card.item(k).target->setVisible(true);
        }
        return;
    }
    if (int k = flower.pick(p); k >= 0) flower.item(k).target->setVisible(true);
}

void GamePlayScenceBreakUp::takeTask(int i) {
    switch (i) {
    case 0:
        fillingPanel->runAction(engine::FadeIn::create(kPanelFade));
        busy = true;
        // Ready once the first bottle stands under the spout.
        runTimed(this, {
                           {2.5, [this] { fillingTimeline->play("BottleMoveOnMachine0", false); }},
                           {4.5, [this] {
                                busy = false;
                                fillingTimeline->play("MachiAni0", true);
                                handleEnabled = true;
                            }},
                       });
        break;
    case 1:
        fadeInPanel(glassesPanel, [this] { glasses.hint(0); });
        break;
    case 2:
        fadeInPanel(cardPanel, [this] { card.hint(0); });
        break;
    case kPopcorn:
        taskButtons.button(kPopcorn)->setVisible(true);
        popcornFixed->setVisible(false);
        taskButtonDragging[kPopcorn] = true;
        break;
    case 4:
        fadeInPanel(flowerPanel, [this] { flower.hint(0); });
        break;
    default:
        break;
    }
}

void GamePlayScenceBreakUp::fillBottle() {
    fillingTimeline->stop();
    fillingTimeline->play("Filling" + std::to_string(fillCount), false);
    busy = true;
    runTimed(this, {
        {0.5, [this] { playEffect("sounds/pouring-liquid.mp3", true); }},
        {4.5, [this] { stopAllEffect(); }},
        {5.8333, [this] { burst(); }},
        {7.8333, [this] { fillingTimeline->play("BottleMoveOnMachine" + std::to_string(fillCount + 1), false); }},
        {9.8333, [this] {
             playEffect(randomExclamation(), false);
             if (fillCount == 1) {
                 fillingTimeline->play("BottleMoveChair", false);
                 sceneTimeline->play("BottleShow", false);
                 runTimed(this, {{2, [this] {
                                      busy = false;
                                      taskButtons.hint(1);
                                  }}});
             } else {
                 fillCount = 1;
                 fillingTimeline->play("MachiAni1", true);
                 handleEnabled = true;
                 busy = false;
             }
         }},
    });
}

void GamePlayScenceBreakUp::dragScene(engine::Vec2 p) {
    dragGlasses(p);
    dragCard(p);
    dragPopcorn(p);
    dragFlower(p);
}

void GamePlayScenceBreakUp::dragGlasses(engine::Vec2 p) {
    if (!glasses.dragTo(p, DragSet::DropTest::Overlap)) return;
    int k = glasses.drop();
    glasses.item(k).node->setVisible(false);
    glasses.item(k).target->setVisible(false);
    busy = true;
    playEffect("sounds/drag-piece.mp3", false);
    runTimed(this, {{kDropSettle, [this, k] {
                         if (k == 4) {
                             finishGlasses();
                             return;
                         }
                         busy = false;
                         glasses.hint(k + 1);
                     }}});
}

void GamePlayScenceBreakUp::finishGlasses() {
    burst();
    runTimed(this, {
        {2, [this] {
             girl.storyTimeline->play("MainEmpty", false);
             boy.storyTimeline->play("MainEmpty", false);
             glasses.timeline()->play("GlassesApplyOnCharacter", false);
         }},
        {3.5, [this] {
             playEffect("sounds/when-wear-glasses.mp3", false);
             girlGlasses->setVisible(true);
             boyGlasses->setVisible(true);
         }},
        {4.5, [this] {
             girl.storyTimeline->play("MainAni", true);
             boy.storyTimeline->play("MainAni", true);
             busy = false;
             taskButtons.hint(2);
         }},
    });
}

void GamePlayScenceBreakUp::dragCard(engine::Vec2 p) {
    int k = card.dragged();
    if (k < 0 || !card.dragTo(p, DragSet::DropTest::TargetContainsPoint)) return;
    if (k == 2) {
        // The pencil counts only moves inside the drawing area.
        if (pencil.rub(*this)) finishDrawing();
        return;
    }
    card.drop();
    card.item(k).node->setVisible(false);
    card.item(k).target->setVisible(false);
    busy = true;
    playEffect("sounds/drag-piece.mp3", false);
    runTimed(this, {
        {1, [this] {
             burst();
             playEffect("sounds/card-making1.mp3", false);
         }},
        {3, [this, k] {
             busy = false;
             card.hint(k + 1);
         }},
    });
}

void GamePlayScenceBreakUp::finishDrawing() {
    DragItem& pencilItem = card.item(2);
    cardDrawing->setOpacity(255);
    stopAllEffect();
    pencilItem.enabled = false;
    pencilItem.dragging = false;
    pencilItem.node->runAction(engine::MoveTo::create(kFlyHome, pencilItem.home));
    // Touches stay accepted here, but no task is live until the popcorn is hinted.
    runTimed(this, {
        {0.5, [this] {
             card.item(2).node->setScale(0.52f);
             burst();
             playEffect("sounds/when-card-done.mp3", false);
         }},
        {2.5, [this] { card.timeline()->play("RemoveCard", false); }},
        {4.5, [this] { taskButtons.hint(kPopcorn); }},
    });
}

void GamePlayScenceBreakUp::dragPopcorn(engine::Vec2 p) {
    if (!taskButtonDragging[kPopcorn]) return;
    engine::Node* popcorn = taskButtons.button(kPopcorn);
    popcorn->setPosition(p);
    if (!popcorn->boundingBox().intersectsRect(popcornTarget->boundingBox())) return;
    taskButtons.setEnabled(kPopcorn, false);
    taskButtonDragging[kPopcorn] = false;
    sceneTimeline->play("girlEating", false);
    busy = true;
    boy.storyTimeline->play("MainEmpty", false);
    girl.storyTimeline->play("OpenMouth", false);
    playEffect("sounds/drag-piece.mp3", false);
    runTimed(this, {
        {0.3333, [this] {
             girl.storyTimeline->play("EatingExpe", false);
             playEffect("sounds/eating.mp3", false);
         }},
        {1.8333, [this] {
             taskButtons.button(kPopcorn)->setVisible(false);
             popcornFixed->setVisible(true);
             burst();
             playEffect("sounds/popcorns.mp3", false);
         }},
        {3.8333, [this] {
             girl.storyTimeline->play("MainAni", true);
             boy.storyTimeline->play("MainAni", true);
             busy = false;
             taskButtons.hint(4);
         }},
    });
}

void GamePlayScenceBreakUp::dragFlower(engine::Vec2 p) {
    if (!flower.dragTo(p, DragSet::DropTest::Overlap)) return;
    int k = flower.drop();
    flower.item(k).node->setVisible(false);
    flower.item(k).target->setVisible(false);
    busy = true;
    playEffect("sounds/petals-joining.mp3", false);
    runTimed(this, {{kDropSettle, [this, k] {
                         if (k == 4) {
                             ending();
                             return;
                         }
                         busy = false;
                         flower.hint(k + 1);
                     }}});
}

void GamePlayScenceBreakUp::ending() {
    playEffect("sounds/when-give-flowers.mp3", false);
    burst();
    // busy stays set to the end: home and next are dead while the story plays out.
    runTimed(this, {
        {2, [this] { flowerPanel->runAction(engine::FadeOut::create(2)); }},
        {4, [this] {
             cardPanel->setVisible(false);
             girlFlower->setVisible(true);
             sceneTimeline->play("RemoveButton", false);
             girl.storyTimeline->play("MainEmpty", false);
             boy.storyTimeline->play("MainEmpty", false);
         }},
        {7, [this] { sceneTimeline->play("PopUpCome0", false); }},
        {7.5, [this] { playEffect("sounds/breakuppopup1.mp3", false); }},
        {9.5, [this] { sceneTimeline->play("PopUpOut0", false); }},
        {10.5, [this] { playEffect("sounds/breakuppopup2.mp3", false); }},
        {12.5, [this] { sceneTimeline->play("PopUpOut1", false); }},
        {14, [this] { sceneTimeline->play("GirlMoveToWashRoom", false); }},
        {17.5, [this] {
             boy.storyTimeline->play("TalkingWithguest", true);
             guest.storyTimeline->play("TalkingWithguest", true);
         }},
        {20.5, [this] { sceneTimeline->play("SecondGirlCome", false); }},
        {22, [this] {
             boy.storyTimeline->play("TalkingWithguest", true);
             guest.storyTimeline->play("TalkingWithguest", true);
             secondGirl.storyTimeline->play("SadExp", false);
         }},
        {25, [this] {
             busy = false;
             complete(false);
         }},
    });
}

void GamePlayScenceBreakUp::releaseScene() {
    auto restore = [this](int) { busy = false; };
    if (int k = glasses.release(this, kReleaseRestore, restore); k >= 0) {
        busy = true;
        glasses.item(k).target->setVisible(false);
    }
    if (int k = card.release(this, kReleaseRestore, [this](int picked) {
            if (picked == 2) card.item(2).node->setScale(0.52f);
            busy = false;
        });
        k >= 0) {
        busy = true;
        card.item(k).target->setVisible(false);
    }
    if (taskButtonDragging[kPopcorn]) {
        busy = true;
        taskButtonDragging[kPopcorn] = false;
        taskButtons.button(kPopcorn)->runAction(engine::MoveTo::create(kFlyHome, kPopcornRest));
        runTimed(this, {{kFlyHome, [this] {
                             taskButtons.button(kPopcorn)->setVisible(false);
                             popcornFixed->setVisible(true);
                             busy = false;
                             sceneTimeline->play("btnAni3", true);
                         }}});
    }
    if (int k = flower.release(this, kReleaseRestore, restore); k >= 0) {
        busy = true;
        flower.item(k).target->setVisible(false);
    }
}
