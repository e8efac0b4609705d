#pragma once

// How a screen makes room for the host's banner, a strip `bannerHeight` device pixels tall
// at the top: the screens shrink towards their bottom edge by `scale`, and the host draws its
// banner `strip` design points tall. One sum, so the banner and the room left for it agree.
struct BannerFit {
    int deviceHeight = 0; // the screen's height in device pixels; 0 before there is a view
    float scale = 1.f;
    float strip = 0.f;
};

BannerFit bannerFit(int bannerHeight);
