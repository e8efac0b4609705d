#include "story/PhotoPopup.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/loadAd.hpp"
#include "story/Hit.hpp"
#include "story/Panel.hpp"
#include "story/PhotoNames.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Menu.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {
const PhotoNames& kNames = content::names<PhotoNames>();
constexpr double kPress = 0.2;
} // namespace

PhotoPopup::~PhotoPopup() {
    // The answer may come after the scene has gone: it must find nothing of this.
    if (saving_) NDKHelper::RemoveSelectorsInGroup(answerGroup());
}

void PhotoPopup::load(loadAd* scene, engine::Vec2 camera, std::vector<engine::Node*> controls) {
    auto* button = engine::Sprite::create("camera.png");
    button->setPosition(camera);
    scene->addChild(button, 1);
    controls.push_back(button);
    load(scene, scene, button, std::move(controls));
}

void PhotoPopup::load(loadAd* scene, engine::Node* holder, engine::Node* camera, std::vector<engine::Node*> controls) {
    scene_ = scene;
    camera_ = camera;
    controls_ = std::move(controls);
    if (std::find(controls_.begin(), controls_.end(), camera_) == controls_.end()) controls_.push_back(camera_);
    build(holder);
}

void PhotoPopup::build(engine::Node* holder) {
    popup_ = content::load(kNames.popup.file());
    holder->addChild(popup_, 3);
    timeline_ = pausedTimeline(popup_, kNames.popup.file());
    picture_ = content::sprite(popup_, kNames.picture);
    pictureBox_ = picture_->contentSize();
    save_ = content::child(popup_, kNames.save);
    save_->setGlobalZOrder(1);
    close_ = content::child(popup_, kNames.close);
    close_->setGlobalZOrder(1);
    note_ = content::child(popup_, kNames.note);
    note_->setVisible(false);
}

std::string PhotoPopup::answerGroup() const {
    char group[48];
    std::snprintf(group, sizeof group, "photo%p", static_cast<const void*>(this));
    return group;
}

bool PhotoPopup::touchCamera(engine::Vec2 layerPoint, bool allowed) {
    if (!allowed || open_ || !hitsInParent(camera_, scene_->convertToWorldSpace(layerPoint))) return false;
    // Home or next, earlier in the same touch, is leaving the scene (or the first press has
    // closed the gate): a photo now would close the gate again over the next scene.
    if (!loadAd::isSceneTouchEnable() || scene_->scene() != engine::Director::instance().runningScene()) return false;
    takePhoto();
    return true;
}

void PhotoPopup::takePhoto() {
    // Nothing else may be pressed until the capture has answered.
    loadAd::disableSceneTouch();
    open_ = true;
    scene_->playEffect("sounds/camera.mp3", false);
    scene_->playEffect("sounds/completion.mp3", false);
    hideControls();
    keepSparklesOut();
    // The capture is of the whole design area, not the layer squeezed under the banner.
    scene_->setScale(1.f, 1.f);
    auto& director = engine::Director::instance();
    director.textureCache().removeAllTextures();
    // The layer is kept until the answer has come, whatever happens to the scene meanwhile.
    director.captureScreen(
        [this, keep = engine::Retained<loadAd>(scene_)](bool ok, const std::string& file) { onScreenShot(ok, file); },
        kFile);
}

void PhotoPopup::onScreenShot(bool succeeded, const std::string&) {
    scene_->setSceneScale(scene_);
    restoreSparkles();
    if (!succeeded) {
        // Say so, and give the controls back: hidden, they would still answer unseen.
        open_ = false;
        restoreControls();
        note_->stopAllActions();
        note_->setVisible(true);
        note_->runAction(engine::Sequence::create(engine::DelayTime::create(kNoteShows),
                                                  engine::CallFunc::create([n = note_] { n->setVisible(false); })));
        scene_->runAction(engine::Sequence::create(engine::DelayTime::create(kTouchBackAfterFailure),
                                                   engine::CallFunc::create([] { loadAd::enableSceneTouch(); })));
        return;
    }
    timeline_->play(kNames.snap, false);
    scene_->runAction(engine::Sequence::create(engine::DelayTime::create(kTouchBackAfterPhoto),
                                               engine::CallFunc::create([] { loadAd::enableSceneTouch(); })));
    // By its full path: a name relative to a writable folder given relative would be looked
    // for among the game's own content.
    const std::string written = engine::Files::instance().writablePath() + kFile;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::absolute(written, ec), ec);
    picture_->setTexture(ec ? written : file.string());
    // Shown in the frame's window whatever size the screen was captured at.
    const engine::Size got = picture_->contentSize();
    if (got.width > 0 && got.height > 0)
        picture_->setScale(std::min(pictureBox_.width / got.width, pictureBox_.height / got.height));
}

bool PhotoPopup::touchButtons(engine::Vec2 world) {
    if (hitsInParent(save_, world)) {
        // One save at a time: a second press while the host is at it is the same save.
        if (!saving_) save();
        return true;
    }
    if (saving_) return false;
    if (hitsInParent(close_, world)) {
        using namespace engine;
        close_->runAction(Spawn::create(
            Sequence::create(ScaleTo::create(kPress, 1.f), ScaleTo::create(kPress, 1.2f)),
            Sequence::create(TintTo::create(kPress, 190, 190, 190), TintTo::create(kPress, 255, 255, 255))));
        open_ = false;
        restoreControls();
        timeline_->play(kNames.snapOut, false);
        return true;
    }
    return false;
}

void PhotoPopup::save() {
    saving_ = true;
    const unsigned asked = ++saveAsked_;
    // The popup and its buttons stay until the host has said how it went.
    loadAd::disableSceneTouch();
    NDKHelper::AddSelector(
        answerGroup(), kSaveAnswer,
        [this](engine::Node*, void* data) {
            const auto* answer = static_cast<const std::string*>(data);
            onSaved(!answer || *answer != "failed");
        },
        popup_);
    SendMessageWithParams("savePhoto", nullptr);
    // A host that does not answer saves: as on a phone, the photo is taken to be kept.
    scene_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSaveAnswerWait), engine::CallFunc::create([this, asked] {
                                     if (saving_ && saveAsked_ == asked) onSaved(true);
                                 })));
}

void PhotoPopup::stopWaitingForSave() {
    saving_ = false;
    NDKHelper::RemoveSelectorsInGroup(answerGroup());
    loadAd::enableSceneTouch();
}

void PhotoPopup::onSaved(bool saved) {
    if (!saving_) return;
    stopWaitingForSave();
    // Not kept: the photo stays on show to be saved again or closed, and the host says why.
    if (!saved) return;
    open_ = false;
    restoreControls();
    timeline_->play(kNames.snapOut, false);
    scene_->playEffect("sounds/save.mp3", false);
}

void PhotoPopup::hideControls() {
    wasShown_.clear();
    for (engine::Node* n : controls_) {
        wasShown_.push_back(n->isVisible());
        n->setVisible(false);
    }
    const engine::Menu* sound = scene_->soundButtonMenu();
    soundWasShown_ = sound && sound->isVisible();
    scene_->hideSoundBtn();
}

void PhotoPopup::restoreControls() {
    // As they were: a control that was away (a done button not offered yet) stays away.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->setVisible(i < wasShown_.size() ? wasShown_[i] : true);
    if (soundWasShown_) scene_->showSoundBtn();
}

void PhotoPopup::keepSparklesOut() {
    // The photo holds the look: no trail or touch sparkle baked over her face.
    sparkles_.clear();
    std::vector<engine::Node*> todo{scene_};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (!n) continue;
        if (dynamic_cast<engine::ParticleSystem*>(n) && n->isVisible()) {
            n->setVisible(false);
            sparkles_.push_back(n);
            continue;
        }
        for (engine::Node* c : n->children()) todo.push_back(c);
    }
}

void PhotoPopup::restoreSparkles() {
    for (engine::Node* n : sparkles_) n->setVisible(true);
    sparkles_.clear();
}
