#pragma once

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"

#include <utility>

namespace engine {
class Sprite;
}

// The base of every screen: squeezes the screen under the host's banner once its height is
// known, or asks for a banner while none is.
class loadBanner : public engine::Layer {
public:
    loadBanner() = default;

    void loadBannerAd(engine::Layer* layer);
    void setSceneScale(engine::Layer* layer);
    // The banner request (named as the host protocol has always had it).
    void setScale();
    using engine::Node::setScale;

    // The black band above the design area (z-order 20), where the banner shows once the
    // screen is squeezed.
    engine::Sprite* addBannerStrip();

protected:
    // A one-by-one listener that swallows touches and hands all four phases to the screen.
    template <class Screen>
    static void listenForTouches(Screen* screen) {
        auto touch = engine::TouchListener::create();
        touch->swallowTouches = true;
        touch->onTouchBegan = [screen](engine::Touch& t) { return screen->onTouchBegan(t); };
        touch->onTouchMoved = [screen](engine::Touch& t) { screen->onTouchMoved(t); };
        touch->onTouchEnded = [screen](engine::Touch& t) { screen->onTouchEnded(t); };
        touch->onTouchCancelled = [screen](engine::Touch& t) { screen->onTouchCancelled(t); };
        engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(touch), screen);
    }

    engine::Layer* bannerLayer = nullptr; // the layer a banner was asked for; not owned
};
