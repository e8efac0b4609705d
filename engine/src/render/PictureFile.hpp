#pragma once

#include <string>

struct SDL_Surface;

namespace engine::render {

// The largest picture side the game takes: what a phone's graphics can hold as one texture,
// and at most 64 MiB of pixels once decoded.
constexpr int kMaxPictureSide = 4096;

// Decodes a picture after its header has shown it is a PNG or JPEG no larger than
// kMaxPictureSide a side, so a file that claims a huge size is refused before anything is
// allocated for it. Null, with the reason in `problem`, when it can't.
SDL_Surface* loadPicture(const std::string& path, std::string& problem);

} // namespace engine::render
