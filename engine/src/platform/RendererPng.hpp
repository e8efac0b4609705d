#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::platform {

// What the renderer has drawn so far (before it is presented), as an opaque RGB picture;
// null when it can't be read back. The caller frees it.
SDL_Surface* readPixels(SDL_Renderer* renderer);
// Writes that picture as a PNG; false (with an error line naming the file) when it can't.
bool writePng(SDL_Renderer* renderer, const std::string& file);

} // namespace engine::platform
