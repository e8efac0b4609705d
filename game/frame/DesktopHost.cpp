#include "frame/DesktopHost.hpp"

#include "frame/BannerFit.hpp"
#include "frame/BridgeCodec.hpp"
#include "frame/Photos.hpp"

#include "engine/Action.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Host.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr double kVideoSeconds = 5.0;
constexpr double kToastSeconds = 2.5;
constexpr float kToastY = 80.f;
// Below the banner's strip, above a popup's bottom row of buttons.
constexpr float kToastHighY = 530.f;
// A phone banner is about a tenth of the screen's height.
constexpr float kBannerShare = 0.1f;

// The one host. The installed callbacks look it up here at each call and do nothing when it is
// null, instead of holding a pointer that teardown would leave dangling.
std::unique_ptr<DesktopHost> gHost;

std::string digitPicture(int n) { return "host/digit" + std::to_string(n) + ".png"; }

// The overlay the host draws on. The director frees it on a reset; the host goes with it, so
// no message or touch reaches the freed sprites.
class HostRoot : public engine::Node {
public:
    static HostRoot* create() { return engine::makeNode<HostRoot>(); }
    ~HostRoot() override { DesktopHost::dropWith(this); }
};

// A full-screen sample holds its picture only while it shows: hidden, it would be decoded
// ahead and kept for the whole game (2.3 MB each). It keeps its size and picture name, so
// what lies on it stays in place.
void holdPicture(engine::Sprite* s, bool hold) {
    const std::string picture = s->pictureFile();
    if (hold) s->setTexture(picture);
    else s->setTexture(nullptr, picture);
    s->setContentSize({960, 640});
}

engine::Sprite* fullScreen(engine::Node* root, const char* picture, int z) {
    auto* s = engine::Sprite::create(picture);
    s->setPosition(480, 320);
    s->setVisible(false);
    holdPicture(s, false);
    root->addChild(s, z);
    return s;
}

} // namespace

DesktopHost::DesktopHost() = default;

void DesktopHost::install() {
    gHost.reset(new DesktopHost());
    gHost->build();
    engine::host::setDesktopHost([](const std::string& text) {
        if (gHost) gHost->receive(text);
    });
    engine::Director::instance().eventDispatcher().setTouchInterceptor(
        [](engine::Vec2 world) { return gHost && gHost->touchBegan(world); });
    // A phone always has a store; a computer may have nothing that opens its links.
    engine::setLinkFailureHandler([](const std::string&) {
        if (gHost) gHost->showToast("host/noLink.png", kToastY);
    });
}

void DesktopHost::uninstall() {
    if (!gHost) return;
    engine::host::setDesktopHost(nullptr);
    engine::Director::instance().eventDispatcher().setTouchInterceptor(nullptr);
    engine::setLinkFailureHandler(nullptr);
    // Copied out because the next line destroys the host that holds it.
    engine::Node* root = gHost->root_;
    // The host goes before its overlay: when the overlay's destructor then calls dropWith, it
    // finds no host and returns at once.
    gHost.reset();
    if (engine::Director::instance().overlay() == root) engine::Director::instance().setOverlay(nullptr);
}

void DesktopHost::dropWith(const engine::Node* root) {
    // The root is compared so that an older overlay, freed late, cannot take down a host that
    // draws on a newer one.
    if (!gHost || gHost->root_ != root) return;
    engine::host::setDesktopHost(nullptr);
    engine::Director::instance().eventDispatcher().setTouchInterceptor(nullptr);
    engine::setLinkFailureHandler(nullptr);
    gHost.reset();
}

DesktopHost* DesktopHost::instance() { return gHost.get(); }

void DesktopHost::build() {
    root_ = HostRoot::create();
    root_->setContentSize({960, 640});
    engine::Director::instance().setOverlay(root_);

    banner_ = engine::Sprite::create("host/banner.png");
    banner_->setAnchorPoint({0.5f, 1.f});
    banner_->setPosition(480, 640);
    banner_->setVisible(false);
    root_->addChild(banner_, 1);

    interstitial_ = fullScreen(root_, "host/interstitial.png", 2);
    video_ = fullScreen(root_, "host/video.png", 3);
    auto* track = engine::Sprite::create("host/barBack.png");
    track->setPosition(480, 90);
    video_->addChild(track);
    videoBar_ = engine::ProgressBar::create("host/bar.png");
    videoBar_->setPosition(480, 90);
    videoBar_->setPercent(0);
    video_->addChild(videoBar_);
    videoDigit_ = engine::Sprite::create("host/digit5.png");
    videoDigit_->setPosition(480, 200);
    video_->addChild(videoDigit_);

    close_ = engine::Sprite::create("host/close.png");
    close_->setPosition(910, 590);
    close_->setVisible(false);
    root_->addChild(close_, 4);

    toast_ = engine::Sprite::create("host/saved.png");
    toast_->setPosition(480, kToastY);
    toast_->setVisible(false);
    root_->addChild(toast_, 5);
}

void DesktopHost::answer(const std::string& name, const std::string& bundleId) {
    BridgeValue params = BridgeValue::dictionary();
    // The number travels as text, because the game's side takes bundleid only when it is a JSON
    // string.
    params.set("bundleid", BridgeValue::string(bundleId));
    if (std::string text = bridge::encode(name, &params); !text.empty()) engine::host::post(std::move(text));
}

void DesktopHost::receive(const std::string& text) {
    std::optional<bridge::Incoming> message = bridge::decode(text);
    const std::string name = message ? message->method() : std::string();
    if (name == "loadAdMobBanner") {
        bannerHeight_ = bannerHeightNow();
        bannerLoaded_ = true;
        answer("returnFromBanner", std::to_string(bannerHeight_));
    } else if (name == "showAd") {
        showBanner(bannerLoaded_);
        // A turned window has a banner of another height, as a phone's: the game hears of it and
        // squeezes its next screen for it.
        if (bannerLoaded_ && bannerHeightNow() != bannerHeight_) {
            bannerHeight_ = bannerHeightNow();
            answer("returnFromBanner", std::to_string(bannerHeight_));
        }
    } else if (name == "hideAd") {
        showBanner(false);
    } else if (name == "loadAdMobInterstitial" || name == "requestAdMobInterstitial") {
        showInterstitial();
    } else if (name == "callUnityAd10" || name == "callUnityAd20" || name == "callUnityAd30") {
        playVideo(std::atoi(name.c_str() + std::string("callUnityAd").size()));
    } else if (name == "savePhoto") {
        savePhoto();
    }
}

void DesktopHost::savePhoto() {
    const std::string picture = engine::Files::instance().writablePath() + "GalleryImageName.png";
    // In a browser the photo goes to the player as a download.
    lastPhoto_ = engine::offerDownload(picture, "Heartmend-" + photos::timeStamp() + ".png")
                     ? "a download"
                     : photos::save(picture, photos::picturesFolder());
    if (!lastPhoto_.empty()) {
        engine::log("photo saved to %s", lastPhoto_.c_str());
        showToast("host/saved.png", kToastY);
    } else {
        // The reason is in the error line; the player gets one plain sentence, high enough
        // to leave the photo's Save button (still there to try again) in sight.
        showToast("host/notSaved.png", kToastHighY);
    }
    answer("returnFromSavePhoto", lastPhoto_.empty() ? "failed" : "saved");
}

int DesktopHost::bannerHeightNow() {
    auto& director = engine::Director::instance();
    const float deviceHeight = director.view() ? director.view()->frameSize().height : 640.f;
    return int(std::lround(deviceHeight * kBannerShare));
}

void DesktopHost::showToast(const char* picture, float y) {
    toast_->setTexture(picture);
    toast_->setPosition(480, y);
    toast_->setVisible(true);
    toast_->stopAllActions();
    toast_->runAction(engine::Sequence::create(engine::DelayTime::create(kToastSeconds),
                                               engine::CallFunc::create([this] { toast_->setVisible(false); })));
}

void DesktopHost::showBanner(bool show) {
    if (show) {
        // The banner fills the strip the squeezed screen leaves free at the top.
        const float strip = bannerFit(bannerHeight_).strip;
        // Width and height are scaled separately, so the picture is stretched to the full 960 and
        // to the strip's height whatever its own proportions.
        banner_->setScale(960.f / banner_->contentSize().width, strip / banner_->contentSize().height);
    }
    banner_->setVisible(show);
}

void DesktopHost::showInterstitial() {
    if (isShowingFullScreen()) return;
    // It stays until tapped: one that went by itself would hand a tap meant for it to
    // whatever lies under it (a locked board, say).
    holdPicture(interstitial_, true);
    interstitial_->setVisible(true);
    close_->setVisible(true);
}

void DesktopHost::playVideo(int code) {
    if (isShowingFullScreen()) return;
    videoCode_ = code;
    videoStartedAt_ = engine::Director::instance().time();
    shownToEnd_ = false;
    videoBar_->setPercent(0);
    videoDigit_->setTexture(digitPicture(int(kVideoSeconds)));
    holdPicture(video_, true);
    video_->setVisible(true);
    close_->setVisible(true);
    root_->schedule([this](float) { tickVideo(); }, 0, "hostVideo");
}

bool DesktopHost::isShowingFullScreen() const { return interstitial_->isVisible() || video_->isVisible(); }

void DesktopHost::closeFullScreen(bool watched) {
    bool wasVideo = video_->isVisible();
    interstitial_->setVisible(false);
    video_->setVisible(false);
    holdPicture(interstitial_, false);
    holdPicture(video_, false);
    close_->setVisible(false);
    root_->unschedule("hostVideo");
    // A second tap of the one that closed it, or a tap already on its way, is not the game's.
    quietUntil_ = engine::Director::instance().time() + kQuietAfterClose;
    // A video closed early earns nothing.
    if (wasVideo && watched) answer("returnFromUnity", std::to_string(videoCode_));
}

void DesktopHost::tickVideo() {
    // Timed by the game's clock, frame by frame, as the countdown is drawn: the same sum
    // decides the digit and the end, and only a frame that has shown the 0 lets the next one
    // pay out, so whatever the load the player has seen it run out before it counts.
    const double left = std::max(0.0, kVideoSeconds - (engine::Director::instance().time() - videoStartedAt_));
    if (shownToEnd_) {
        closeFullScreen(true);
        return;
    }
    videoBar_->setPercent(float(100.0 * (1.0 - left / kVideoSeconds)));
    videoDigit_->setTexture(digitPicture(int(std::ceil(left - 1e-9))));
    shownToEnd_ = left <= 1e-9;
}

bool DesktopHost::touchBegan(engine::Vec2 world) {
    if (!isShowingFullScreen()) return engine::Director::instance().time() < quietUntil_;
    if (interstitial_->isVisible() || close_->boundingBox().containsPoint(world)) closeFullScreen(false);
    return true;
}
