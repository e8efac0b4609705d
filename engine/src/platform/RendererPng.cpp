#include "platform/RendererPng.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::platform {

SDL_Surface* readPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool writePng(SDL_Renderer* renderer, const std::string& file) {
    SDL_Surface* s = readPixels(renderer);
    if (!s) {
        logError("can't read the frame back for '%s': %s", file.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) logError("can't write the picture '%s': %s", file.c_str(), IMG_GetError());
    return ok;
}

} // namespace engine::platform
