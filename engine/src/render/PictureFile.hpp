#pragma once

#include <SDL_stdinc.h>

#include <string>

struct SDL_Surface;

namespace engine::render {

// The largest picture side the game takes: what a phone's graphics can hold as one texture,
// and at most 64 MiB of pixels once decoded.
constexpr int kMaxPictureSide = 4096;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a PNG or JPEG header gives, refused as loadPicture refuses it, without decoding.
bool readPictureSize(const std::string& path, PictureSize& size, std::string& problem);

// Decodes a picture after its header has shown it is a PNG or JPEG no larger than
// kMaxPictureSide a side, so a file that claims a huge size is refused before anything is
// allocated for it. Null, with the reason in `problem`, when it can't.
SDL_Surface* loadPicture(const std::string& path, std::string& problem);

// Whether no pixel lets anything under it show through.
bool isOpaque(SDL_Surface* picture);

// Whether every pixel is the same opaque colour, and which.
bool isOneOpaqueColour(SDL_Surface* picture, Uint8& r, Uint8& g, Uint8& b);

} // namespace engine::render
