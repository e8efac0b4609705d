#pragma once

#include "engine/Layer.hpp"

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

protected:
    engine::Layer* bannerLayer = nullptr; // the layer a banner was asked for; not owned
};
