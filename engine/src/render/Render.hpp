#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Director;
}

namespace engine::render {

// Where small pictures share atlas pages. They pay where a draw call costs; SDL's software
// renderer (headless pictures, a window without a GPU) draws every quad on its own whatever
// the calls, and would only pay for the pages' spare room. `Always` tests the pages there.
enum class AtlasPages { WhereTheyPay, Always };

// The platform makes the SDL renderer (on the window, or a software one on a surface) and
// installs it here; null uninstalls it. Uninstall before destroying the renderer.
void setRenderer(SDL_Renderer* renderer, AtlasPages pages = AtlasPages::WhereTheyPay);
SDL_Renderer* renderer();
// Whether small pictures go on atlas pages on the installed renderer.
bool sharesPages();
// Goes up whenever another renderer (or none) is installed; textures compare it to know
// whether their handle still belongs to the renderer in use.
unsigned long long rendererGeneration();

// Clears to black, draws the scene on show, then (unless left out) the overlay, then the
// fade's black veil; returns the draw calls that took.
int drawFrame(Director& director, bool withOverlay = true);
// Completes a frame drawn without the overlay: the same picture as drawFrame() with it, as long
// as no fade's veil is on. Returns the draw calls that took.
int drawOverlayOver(Director& director);

// Hands the heap's free pages back to the system (after a screen's pictures and sounds have
// gone), rather than keep them for what may never come.
void trimHeap();

// Bytes held by the textures made on the installed renderer (4 a pixel): a texture is
// counted in when made and out when destroyed (frame statistics).
std::uint64_t textureBytes();
void countTexture(SDL_Texture* texture, bool made);

// Bytes of picture pixels decoded since the start (frame statistics).
std::uint64_t decodedBytes();
void countDecoded(std::uint64_t bytes);

// Main-thread time spent on pictures since the last takePictureWork() (frame statistics):
// decoding them, or waiting for the worker's result, and making textures or page places of them.
struct PictureWork {
    double decodeMs = 0.0;
    double uploadMs = 0.0;
};
PictureWork takePictureWork();
// Adds the time from its making to its end to one of the sums.
class PictureWorkTimer {
public:
    enum Kind { Decode, Upload };
    explicit PictureWorkTimer(Kind kind);
    ~PictureWorkTimer();
    PictureWorkTimer(const PictureWorkTimer&) = delete;
    PictureWorkTimer& operator=(const PictureWorkTimer&) = delete;

private:
    Kind kind_;
    std::uint64_t start_;
};

} // namespace engine::render
