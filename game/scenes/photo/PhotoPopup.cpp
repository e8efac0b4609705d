#include "scenes/photo/PhotoPopup.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/loadAd.hpp"
#include "story/Hit.hpp"
#include "story/Panel.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>
#include <filesystem>

namespace {
constexpr const char* kPopupFile = "snapShot.csb";
constexpr double kPress = 0.2;
} // namespace

void PhotoPopup::load(loadAd* scene, engine::Vec2 camera, std::vector<engine::Node*> controls) {
    scene_ = scene;
    camera_ = engine::Sprite::create("camera.png");
    camera_->setPosition(camera);
    scene->addChild(camera_, 1);
    controls_ = std::move(controls);
    controls_.push_back(camera_);

    popup_ = content::load(kPopupFile);
    scene->addChild(popup_, 3);
    timeline_ = pausedTimeline(popup_, kPopupFile);
    engine::Node* frame = content::child(popup_, "frame");
    picture_ = content::sprite(frame, {"pic"});
    pictureBox_ = picture_->contentSize();
    save_ = content::child(frame, "save");
    save_->setGlobalZOrder(1);
    close_ = content::child(frame, "cross");
    close_->setGlobalZOrder(1);
    note_ = content::child(popup_, "note");
    note_->setVisible(false);
}

bool PhotoPopup::touchCamera(engine::Vec2 layerPoint, bool allowed) {
    if (!allowed || !camera_->boundingBox().containsPoint(layerPoint)) return false;
    // Home or next, earlier in the same touch, is leaving the scene (or the first press has
    // closed the gate): a photo now would close the gate again over the next scene.
    if (!loadAd::isSceneTouchEnable() || scene_->scene() != engine::Director::instance().runningScene()) return false;
    takePhoto();
    return true;
}

void PhotoPopup::takePhoto() {
    // Nothing else may be pressed until the capture has answered.
    loadAd::disableSceneTouch();
    scene_->playEffect("sounds/camera.mp3", false);
    scene_->playEffect("sounds/completion.mp3", false);
    showControls(false);
    // The capture is of the whole design area, not the layer squeezed under the banner.
    scene_->setScale(1.f, 1.f);
    auto& director = engine::Director::instance();
    director.textureCache().removeAllTextures();
    // The layer is kept until the answer has come, whatever happens to the scene meanwhile.
    director.captureScreen([this, keep = engine::Retained<loadAd>(scene_)](bool ok, const std::string& file) {
        onScreenShot(ok, file);
    }, kFile);
}

void PhotoPopup::onScreenShot(bool succeeded, const std::string&) {
    scene_->setSceneScale(scene_);
    if (!succeeded) {
        // Say so, and give the controls back: hidden, they would still answer unseen.
        showControls(true);
        note_->stopAllActions();
        note_->setVisible(true);
        note_->runAction(engine::Sequence::create(engine::DelayTime::create(kNoteShows),
                                                  engine::CallFunc::create([n = note_] { n->setVisible(false); })));
        scene_->runAction(engine::Sequence::create(engine::DelayTime::create(kTouchBackAfterFailure),
                                                   engine::CallFunc::create([] { loadAd::enableSceneTouch(); })));
        return;
    }
    timeline_->play("snap", false);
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
        showControls(true);
        timeline_->play("snapOut", false);
        scene_->playEffect("sounds/save.mp3", false);
        SendMessageWithParams("savePhoto", nullptr);
        return true;
    }
    if (hitsInParent(close_, world)) {
        using namespace engine;
        close_->runAction(Spawn::create(Sequence::create(ScaleTo::create(kPress, 1.f), ScaleTo::create(kPress, 1.2f)),
                                        Sequence::create(TintTo::create(kPress, 190, 190, 190),
                                                         TintTo::create(kPress, 255, 255, 255))));
        showControls(true);
        timeline_->play("snapOut", false);
        return true;
    }
    return false;
}

void PhotoPopup::showControls(bool shown) {
    for (engine::Node* n : controls_) n->setVisible(shown);
    if (shown) {
        scene_->showSoundBtn();
    } else {
        scene_->hideSoundBtn();
    }
}
