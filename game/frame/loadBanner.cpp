/*
 * Fits a screen under the host's banner, or requests a banner while its height is unknown. The
 * scaleY setting picks the path: when true, setSceneScale reads the height and squeezes the layer;
 * when false, the layer is remembered in bannerLayer and setScale sends the request. loadBannerAd
 * requests regardless of bannerAllowed, while setSceneScale respects it.
 */
#include "frame/loadBanner.hpp"

#include "frame/BannerFit.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"

#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"

void loadBanner::setScale() {
    BridgeValue params = BridgeValue::dictionary();
    params.set("bundleid", BridgeValue::string("loadADMob"));
    SendMessageWithParams("loadAdMobBanner", &params);
    NDKHelper::RemoveSelectorsInGroup("bannerSel");
}

void loadBanner::loadBannerAd(engine::Layer* layer) {
    if (engine::Settings::instance().getBool(keys::scaleY, false)) {
        setSceneScale(layer);
    } else {
        bannerLayer = layer;
        setScale();
    }
}

void loadBanner::setSceneScale(engine::Layer* layer) {
    auto& settings = engine::Settings::instance();
    bool bannerKnown = settings.getBool(keys::scaleY, false);
    bool allowed = settings.getBool(keys::bannerAllowed, false);
    if (bannerKnown) {
        int banner = settings.getInt(keys::adData, 0);
        const BannerFit fit = bannerFit(banner);
        if (!fit.fits) {
            engine::logError("banner height %d does not fit a device %d pixels high; the screen is not squeezed",
                             banner, fit.deviceHeight);
            return;
        }
        SendMessageWithParams("showAd", nullptr);
        engine::log("banner height %d, device height %d, scale %f", banner, fit.deviceHeight, fit.scale);
        // A null layer still gets the banner shown; only the squeeze is skipped.
        if (!layer) return;
        // Shrinks towards the bottom edge, leaving the banner's strip free at the top.
        layer->setAnchorPoint({0, 0});
        layer->setScaleY(fit.scale);
    } else if (allowed) {
        bannerLayer = layer;
        setScale();
    }
}

engine::Sprite* loadBanner::addBannerStrip() {
    auto* strip = engine::Sprite::create("black.png");
    strip->setAnchorPoint({0, 0});
    strip->setScale(9.8f, 10.f);
    // The lower left corner sits at y 640, so the band grows upwards from there.
    strip->setPosition(0, 640);
    addChild(strip, 20);
    return strip;
}
