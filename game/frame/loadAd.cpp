/*
 * Asks the host for an interstitial, first dropping the AdSelectors group; loadInterAd is just
 * another way in.
 */
#include "frame/loadAd.hpp"

#include "frame/NDKHelper.hpp"

void loadAd::loadInterAd(engine::Layer*, engine::Menu*) { showAd(); }

void loadAd::showAd() {
    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    BridgeValue params = BridgeValue::dictionary();
    params.set("bundleid", BridgeValue::string("loadADMob"));
    SendMessageWithParams("loadAdMobInterstitial", &params);
}
