#pragma once

#include "frame/Animations.hpp"
#include "frame/Music.hpp"

namespace engine {
class Menu;
}

// What every screen derives from: the banner, the gate, the scene switch, the sound manager
// and the interstitial request.
class loadAd : public Animations, public Music {
public:
    loadAd() = default;

    // Both arguments are the caller's; neither is used.
    void loadInterAd(engine::Layer* layer, engine::Menu* menu);
    void showAd();
};
