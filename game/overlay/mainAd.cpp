/*
 * Lays two things over the main menu: a privacy panel opened by its button, and a leave dialog
 * opened by the back key. init() builds both, and after that touches and key releases drive them
 * through the flags privacyOpen and exitOpen. Opening or closing either one shuts the scene touch
 * gate, and reopenAfter() opens it again after a short delay. The isAdShowing setting tells
 * MainMenu to ignore touches while the panel is up.
 */
#include "overlay/mainAd.hpp"

#include "frame/BannerFit.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"
#include "overlay/OverlayNames.hpp"

#include "engine/Action.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Log.hpp"
#include "engine/Menu.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

namespace {
const OverlayNames& kNames = content::names<OverlayNames>();
} // namespace

namespace {
constexpr double kGateReopen = 4.0;
// Seconds the gate stays shut after a panel or dialog starts to move, so that a tap during the
// animation does not count.
constexpr double kPanelDelay = 0.5;
constexpr int kBackKeyPriority = 3;
// Made by the content generators and shipped with the game (and put on the web site).
constexpr const char* kPolicyPage = "privacy.html";
} // namespace

mainAd* mainAd::createmainAd(engine::Menu* menu, engine::Layer* layer) { return create(menu, layer); }

mainAd* mainAd::create(engine::Menu* menu, engine::Layer* layer) { return engine::makeNode<mainAd>(menu, layer); }

bool mainAd::init(engine::Menu* menu_, engine::Layer*) {
    if (!loadAd::init()) return false;
    menu = menu_;
    auto& settings = engine::Settings::instance();
    wasOnMain = settings.getBool(keys::isOnMain, false);

    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), this);

    settings.setBool(keys::isAdShowing, false);
    exitOpen = false;
    privacyOpen = false;

    overlayRoot = content::load(kNames.overlay.file());
    overlayRoot->setPosition(480, 320);
    overlayRoot->setAnchorPoint({0.5f, 0.5f});
    overlayRoot->setGlobalZOrder(20);
    addChild(overlayRoot, 0);
    overlayTimeline = content::timeline(overlayRoot, kNames.overlay.file());
    overlayTimeline->gotoFrameAndPause(0);

    engine::Node* ad = content::child(overlayRoot, kNames.ad);
    content::child(overlayRoot, kNames.adCross);
    engine::Node* newImg = content::child(overlayRoot, kNames.newImg);
    content::child(overlayRoot, kNames.newApps);
    privacyButton = content::child(overlayRoot, kNames.privacy);
    modalCross = content::child(overlayRoot, kNames.modalCross);
    policyLink = content::child(overlayRoot, kNames.link);
    okButton = content::child(overlayRoot, kNames.ok);

    policyLink->setPosition(policyLink->position() + engine::Vec2{6, 0});
    ad->setVisible(false);
    ad->setOpacity(0);
    newImg->setVisible(false);
    newImg->setOpacity(0);

    // Re-opens the gate whatever closed it meanwhile (the exit dialog included).
    runAction(engine::Sequence::create(engine::DelayTime::create(kGateReopen),
                                       engine::CallFunc::create([] { enableSceneTouch(); })));
    backClosedPrivacy = false;
    buildExitDialog();
    return true;
}

// Called at the end of init(). It opens the gate at once, so the first touches need not wait for
// the 4 s timer, and leaves the dialog paused on frame 0 until the back key plays it in.
void mainAd::buildExitDialog() {
    enableSceneTouch();
    exitOpen = false;
    auto keyboard = engine::KeyboardListener::create();
    keyboard->onKeyReleased = [this](engine::KeyCode code) { onKeyReleased(code); };
    // The listener has a fixed priority instead of one from the scene graph, with this layer
    // passed along as its target.
    engine::Director::instance().eventDispatcher().addListenerWithFixedPriority(std::move(keyboard), kBackKeyPriority,
                                                                                this);

    exitRoot = content::load(kNames.leave.file());
    exitRoot->setPosition(480, 320);
    exitRoot->setAnchorPoint({0.5f, 0.5f});
    exitRoot->setGlobalZOrder(20);
    addChild(exitRoot, 0);
    exitTimeline = content::timeline(exitRoot, kNames.leave.file());
    exitTimeline->gotoFrameAndPause(0);

    exitText = content::child(exitRoot, kNames.text);
    engine::Node* title = content::child(exitRoot, kNames.title);
    title->setPosition(title->position() + engine::Vec2{0, 80});
    yesButton = content::child(exitRoot, kNames.yes);
    noButton = content::child(exitRoot, kNames.no);
}

// MainMenu passes a null menu, and then this does nothing.
void mainAd::setMenuEnabled(bool enabled) {
    if (menu) menu->setEnabled(enabled);
}

// Runs as an action on this layer, so it fires only while the layer is running its actions. With
// clearAdShowing the setting drops together with the gate opening, not before, which keeps
// MainMenu quiet until the panel has had its half second to leave.
void mainAd::reopenAfter(double seconds, bool clearAdShowing) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this, clearAdShowing] {
                                     enableSceneTouch();
                                     if (clearAdShowing) engine::Settings::instance().setBool(keys::isAdShowing, false);
                                     setMenuEnabled(true);
                                 })));
}

bool mainAd::onTouchBegan(engine::Touch& touch) {
    engine::log("inside promotion classs touch");
    engine::Vec2 p = engine::Director::instance().convertToGL(touch.locationInView());
    // The dialog's buttons must work although opening the dialog shuts the gate, so this case goes
    // to exitTests() and skips the privacy controls.
    if (!isSceneTouchEnable() || exitOpen) {
        exitTests(p);
        return false;
    }
    // The button's box is in its parent's space and compared with the world point as it is.
    if (privacyButton->boundingBox().containsPoint(p) && privacyButton->isVisible()) {
        openPrivacy();
        return false;
    }
    // The panel's link, in the same space as its buttons: the game's own policy page.
    if (privacyOpen && policyLink->isVisible() && policyLink->boundingBox().containsPoint(p)) {
        engine::openContentPage(kPolicyPage);
        return false;
    }
    // The cross and the OK button close the panel only while the privacy button is hidden, the
    // state openPrivacy() leaves it in.
    if (modalCross->boundingBox().containsPoint(p) || okButton->boundingBox().containsPoint(p)) {
        if (privacyButton->isVisible()) {
            exitTests(p);
            return false;
        }
        closePrivacy();
        return false;
    }
    exitTests(p);
    return false;
}

// Passes false to reopenAfter(): the gate opens after 0.5 s for the panel's own buttons, but
// isAdShowing stays true until the panel is closed.
void mainAd::openPrivacy() {
    disableSceneTouch();
    privacyButton->setVisible(false);
    policyLink->setVisible(true);
    overlayTimeline->play(kNames.policyIn, false);
    engine::Settings::instance().setBool(keys::isAdShowing, true);
    privacyOpen = true;
    reopenAfter(kPanelDelay, false);
}

void mainAd::closePrivacy() {
    disableSceneTouch();
    privacyButton->setVisible(false);
    policyLink->setVisible(false);
    privacyOpen = false;
    overlayTimeline->play(kNames.policyOut, false);
    reopenAfter(kPanelDelay, true);
}

// Back and Backspace act alike. Depending on the state, a release closes the privacy panel, opens
// the leave dialog or closes it again.
void mainAd::onKeyReleased(engine::KeyCode code) {
    if (code != engine::KeyCode::Back && code != engine::KeyCode::Backspace) return;
    if (!privacyButton->isVisible() && !backClosedPrivacy) {
        // The back key closes the privacy panel once per overlay; the dialog keeps its state.
        backClosedPrivacy = true;
        disableSceneTouch();
        privacyOpen = false;
        policyLink->setVisible(false);
        overlayTimeline->play(kNames.policyOut, false);
        reopenAfter(kPanelDelay, true);
        return;
    }
    if (!exitOpen) {
        // No reopening is scheduled in this branch. The gate opens again when the dialog is closed
        // by the no button or a second back key, or when the timer from init() runs out.
        if (!privacyOpen) {
            exitTimeline->play(kNames.leaveIn, false);
            exitOpen = true;
            SendMessageWithParams("hideAd", nullptr);
        }
        privacyButton->setVisible(false);
        privacyOpen = false;
        overlayTimeline->play(kNames.policyOut, false);
        disableSceneTouch();
        setMenuEnabled(false);
        return;
    }
    // Second press: the dialog closes. The banner returns if the menu is still squeezed for it;
    // otherwise a hide message goes out only during loading or when this overlay was made with
    // isOnMain set.
    exitOpen = false;
    if (bannerUnderDialog()) {
        SendMessageWithParams("showAd", nullptr);
    } else if (engine::Settings::instance().getBool(keys::isOnLoading, false) || wasOnMain) {
        SendMessageWithParams("hideAd", nullptr);
    }
    reopenAfter(kPanelDelay, false);
    exitTimeline->play(kNames.leaveOut, false);
}

// The menu stays squeezed under a known banner while the dialog hides it: closing the dialog
// shows the banner again, or its strip would stay black until the next screen.
bool mainAd::bannerUnderDialog() {
    auto& settings = engine::Settings::instance();
    // Both conditions must hold. If scaleY was never stored it reads as false, and the banner size
    // is not looked at.
    return settings.getBool(keys::scaleY, false) && bannerFit(settings.getInt(keys::adData, 0)).fits;
}

void mainAd::exitTests(engine::Vec2 worldPoint) {
    // The button boxes are relative to the text node, so the world point has to be brought into
    // its space before the comparison.
    engine::Vec2 p = exitText->convertToNodeSpace(worldPoint);
    engine::log("inside exit touch");
    if (noButton->boundingBox().containsPoint(p)) {
        exitOpen = false;
        // Unlike the back key, the no button sends one of the two messages in every case. The
        // banner changes at once, while the gate waits out the 0.5 s of the closing animation.
        SendMessageWithParams(bannerUnderDialog() ? "showAd" : "hideAd", nullptr);
        reopenAfter(kPanelDelay, false);
        exitTimeline->play(kNames.leaveOut, false);
    }
    if (yesButton->boundingBox().containsPoint(p)) engine::Director::instance().end(0);
}
