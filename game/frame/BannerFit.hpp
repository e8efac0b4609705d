#pragma once

// How a screen makes room for the host's banner, a strip `bannerHeight` device pixels tall
// at the top: the screens shrink towards their bottom edge by `scale`, and the host draws its
// banner `strip` design points tall. One sum, so the banner and the room left for it agree.
struct BannerFit {
    int deviceHeight = 0; // the screen's height in device pixels; 0 before there is a view
    float scale = 1.f;
    float strip = 0.f;
    // A banner takes only a part of the screen: a height outside 0 <= h < the device height
    // does not fit (its scale would be 0 or below and the whole game would go black); it
    // then gets no room and scale 1.
    bool fits = true;
};

BannerFit bannerFit(int bannerHeight);
