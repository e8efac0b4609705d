#pragma once

#include "frame/loadAd.hpp"

namespace engine {
class Menu;
class Node;
class Timeline;
class Touch;
enum class KeyCode : int;
} // namespace engine

// The transparent layer over the main menu: the privacy button and panel, and the exit
// dialog that the back key opens. It never claims a touch, so every touch also reaches the
// main menu.
class mainAd : public loadAd {
public:
    static mainAd* createmainAd(engine::Menu* menu, engine::Layer* layer);
    static mainAd* create(engine::Menu* menu, engine::Layer* layer);
    bool init(engine::Menu* menu, engine::Layer* layer);
    using loadAd::init;

    bool onTouchBegan(engine::Touch& touch);
    void onKeyReleased(engine::KeyCode code);

    bool isPrivacyOpen() const { return privacyOpen; }
    bool isExitOpen() const { return exitOpen; }

private:
    void buildExitDialog();
    void exitTests(engine::Vec2 worldPoint);
    void openPrivacy();
    void closePrivacy();
    void reopenAfter(double seconds, bool clearAdShowing);
    void setMenuEnabled(bool enabled);
    static bool bannerUnderDialog();

    engine::Menu* menu = nullptr; // not owned; may be null
    engine::Node* overlayRoot = nullptr;
    engine::Timeline* overlayTimeline = nullptr;
    engine::Node* privacyButton = nullptr;
    engine::Node* modalCross = nullptr;
    engine::Node* policyLink = nullptr;
    engine::Node* okButton = nullptr;
    bool privacyOpen = false;
    bool exitOpen = false;
    bool backClosedPrivacy = false;
    bool wasOnMain = false;

    engine::Node* exitRoot = nullptr;
    engine::Timeline* exitTimeline = nullptr;
    engine::Node* exitText = nullptr;
    engine::Node* yesButton = nullptr;
    engine::Node* noButton = nullptr;
};
