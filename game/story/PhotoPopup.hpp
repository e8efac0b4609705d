#pragma once

#include "engine/Types.hpp"

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Timeline;
} // namespace engine

class loadAd;

// The photo of the look, shared by the dress-up and make-up scenes: the camera button hides the
// scene's controls and captures the screen into "GalleryImageName.png" in the writable folder;
// the framed popup shows the capture, and from there the player saves it to the gallery (the
// host does that on "savePhoto") or closes it. Either way the controls come back as they were.
// A host that can tell answers "savePhoto" with "returnFromSavePhoto" ("saved" or "failed"):
// the popup goes with its sound only once the photo is really kept, and stays up when it was
// not (the host says why). A host that never answers is taken at its word after a moment.
class PhotoPopup {
public:
    static constexpr const char* kFile = "GalleryImageName.png";
    static constexpr const char* kSaveAnswer = "returnFromSavePhoto";
    static constexpr double kTouchBackAfterPhoto = 3.5;
    static constexpr double kTouchBackAfterFailure = 0.2;
    static constexpr double kNoteShows = 2.5;
    // How long a save waits for the host's answer before it counts as done.
    static constexpr double kSaveAnswerWait = 1.0;

    PhotoPopup() = default;
    PhotoPopup(const PhotoPopup&) = delete;
    PhotoPopup& operator=(const PhotoPopup&) = delete;
    ~PhotoPopup();

    // Builds the camera button at `camera` (z-order 1) and the popup from "snapShot.csb"
    // (z-order 3) on the scene's layer. `controls` are hidden while the photo is taken, the
    // sound button with them; the camera button joins them.
    void load(loadAd* scene, engine::Vec2 camera, std::vector<engine::Node*> controls);
    // The same with a camera button of the caller's (one of `controls`), the popup on `holder`.
    void load(loadAd* scene, engine::Node* holder, engine::Node* camera, std::vector<engine::Node*> controls);

    // A touch in the camera button's box (the layer's space) while the scene allows a photo:
    // takes it. True when it did.
    bool touchCamera(engine::Vec2 layerPoint, bool allowed);
    // Save and close, tested on every touch: the world point in each button's parent's space,
    // shown or not (the popup keeps them off screen while it is away). True on a hit.
    bool touchButtons(engine::Vec2 world);
    // The capture's answer, bound to the scene's layer.
    void onScreenShot(bool succeeded, const std::string& outputFile);
    // The host's answer to "savePhoto".
    void onSaved(bool saved);

    // From the camera press until the popup has gone (or the capture failed).
    bool isOpen() const { return open_; }
    bool isWaitingForSave() const { return saving_; }

    engine::Node* cameraButton() const { return camera_; }
    engine::Node* popup() const { return popup_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Node* saveButton() const { return save_; }
    engine::Node* closeButton() const { return close_; }
    engine::Node* note() const { return note_; }
    engine::Timeline* timeline() const { return timeline_; }

private:
    void build(engine::Node* holder);
    std::string answerGroup() const;
    void takePhoto();
    void hideControls();
    void restoreControls();
    void keepSparklesOut();
    void restoreSparkles();
    void save();
    void stopWaitingForSave();

    loadAd* scene_ = nullptr;             // the layer; owns what follows
    std::vector<engine::Node*> controls_; // not owned
    std::vector<bool> wasShown_;          // each control's visibility as the photo began
    bool soundWasShown_ = false;
    std::vector<engine::Node*> sparkles_; // hidden for the capture (a trail, a touch sparkle)
    bool open_ = false;
    bool saving_ = false;
    unsigned saveAsked_ = 0; // the save a late fallback belongs to
    engine::Node* camera_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Timeline* timeline_ = nullptr; // owned by popup_
    engine::Sprite* picture_ = nullptr;
    engine::Node* save_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* note_ = nullptr; // "no photo this time", after a failed capture
    engine::Size pictureBox_{};    // the size the capture is shown at
};
