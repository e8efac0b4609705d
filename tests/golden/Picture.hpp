#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace golden {

// A pixel of the half-size picture counts as changed when a channel is off by more than this;
// a picture fails when more than kMaxChangedFraction of its pixels changed. Rounding in the
// blending moves a channel by a few steps; a missing or moved piece moves it by far more.
constexpr int kChannelTolerance = 24;
constexpr double kMaxChangedFraction = 0.0005;

// An RGB picture in memory, row by row.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> rgb;

    bool empty() const { return w == 0 || h == 0; }
    const std::uint8_t* at(int x, int y) const { return &rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3]; }
    std::uint8_t* at(int x, int y) { return &rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3]; }
};

// Reads a PNG; an empty picture when it cannot be read.
inline Picture load(const std::string& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.rgb.resize(std::size_t(p.w) * std::size_t(p.h) * 3);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch);
        std::copy(row, row + std::size_t(p.w) * 3, p.at(0, y));
    }
    SDL_FreeSurface(s);
    return p;
}

inline bool save(const Picture& p, const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgb.data()), p.w, p.h, 24, p.w * 3,
                                                        SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Each 2x2 block averaged into one pixel: references stay small, and a sub-pixel shift of an
// edge mostly averages out.
inline Picture halved(const Picture& p) {
    Picture out;
    out.w = p.w / 2;
    out.h = p.h / 2;
    out.rgb.resize(std::size_t(out.w) * std::size_t(out.h) * 3);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int sum = p.at(2 * x, 2 * y)[c] + p.at(2 * x + 1, 2 * y)[c] + p.at(2 * x, 2 * y + 1)[c] +
                                p.at(2 * x + 1, 2 * y + 1)[c];
                out.at(x, y)[c] = std::uint8_t((sum + 2) / 4);
            }
    return out;
}

// How two pictures of the same size differ: a pixel counts when one of its channels is off by
// more than `channelTolerance`.
struct Difference {
    bool sameSize = false;
    long pixels = 0;     // pixels that count as different
    int worst = 0;       // largest channel difference seen
    double fraction = 0; // pixels / all pixels
    Picture picture;     // the reference greyed, different pixels in red
};

inline Difference compare(const Picture& reference, const Picture& actual, int channelTolerance) {
    Difference d;
    d.sameSize = reference.w == actual.w && reference.h == actual.h && !reference.empty();
    if (!d.sameSize) return d;
    d.picture = reference;
    for (int y = 0; y < reference.h; ++y)
        for (int x = 0; x < reference.w; ++x) {
            const std::uint8_t* a = reference.at(x, y);
            const std::uint8_t* b = actual.at(x, y);
            int off = 0;
            for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(int(a[c]) - int(b[c])));
            d.worst = std::max(d.worst, off);
            std::uint8_t* out = d.picture.at(x, y);
            if (off > channelTolerance) {
                ++d.pixels;
                out[0] = 255;
                out[1] = 0;
                out[2] = 0;
            } else {
                const auto grey = std::uint8_t((a[0] + a[1] + a[2]) / 6 + 128);
                out[0] = out[1] = out[2] = grey;
            }
        }
    d.fraction = double(d.pixels) / (double(reference.w) * double(reference.h));
    return d;
}

} // namespace golden
