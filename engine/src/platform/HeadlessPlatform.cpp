/*
 * Sets up the drawing target of a run without a window: open makes a surface, puts a software
 * renderer on it and gives the director's view the same size.
 */
#include "platform/HeadlessPlatform.hpp"

#include "audio/SilentAudio.hpp"
#include "engine/Director.hpp"
#include "engine/Log.hpp"

#include <SDL.h>

namespace engine::platform {

// The renderer draws into the surface, so it goes first. The checks cover an open that failed
// halfway.
HeadlessPlatform::~HeadlessPlatform() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessPlatform::open(Size frame) {
    const int w = int(frame.width), h = int(frame.height);
    // Opaque pixels: a capture of the headless frame must look like one of the window.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // Without a surface renderer_ stays null, so the one check below catches both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError("can't make a %dx%d software renderer: %s", w, h, SDL_GetError());
        return false;
    }
    Director::instance().view()->setFrameSize({float(w), float(h)});
    return true;
}

std::unique_ptr<audio::AudioBackend> HeadlessPlatform::makeAudio() { return std::make_unique<audio::SilentAudio>(); }

} // namespace engine::platform
