#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::platform {

// How hard zlib works on a written PNG; the pixels are the same either way.
enum class PngCompression { Small, Fast };

// What the renderer has drawn so far (before it is presented), as an opaque RGB picture;
// null when it can't be read back. The caller frees it.
SDL_Surface* readPixels(SDL_Renderer* renderer);
// Writes that picture as a PNG; false (with an error line naming the file) when it can't.
bool writePng(SDL_Renderer* renderer, const std::string& file, PngCompression compression = PngCompression::Small);
// Writes an RGB24 surface as a PNG; false (and an error line) when it can't.
bool savePng(SDL_Surface* rgb, const std::string& file, PngCompression compression);

} // namespace engine::platform
