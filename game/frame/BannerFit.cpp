/*
 * Turns a banner height in device pixels into a screen scale and a strip in design points.
 */
#include "frame/BannerFit.hpp"

#include "engine/Director.hpp"

BannerFit bannerFit(int bannerHeight) {
    auto& director = engine::Director::instance();
    BannerFit fit;
    const float designHeight = director.visibleSize().height;
    fit.deviceHeight = director.view() ? static_cast<int>(director.view()->scaleY() * designHeight) : 0;
    if (bannerHeight < 0 || (fit.deviceHeight > 0 && bannerHeight >= fit.deviceHeight)) {
        fit.fits = false;
        return fit;
    }
    // With no view there is no ratio: pixels count as design points and the scale stays 1.
    if (fit.deviceHeight <= 0) {
        fit.strip = float(bannerHeight);
        return fit;
    }
    // With 1280 device pixels for 640 design points, a banner of 128 gives scale 0.9 and strip 64.
    fit.scale = 1.f - float(bannerHeight) / float(fit.deviceHeight);
    fit.strip = designHeight * float(bannerHeight) / float(fit.deviceHeight);
    return fit;
}
