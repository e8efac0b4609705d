#include "render/Render.hpp"

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "render/AtlasPage.hpp"
#include "render/RenderQueue.hpp"

#include <SDL.h>

#include <cmath>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::render {
namespace {

SDL_Renderer* gRenderer = nullptr;
bool gSharesPages = false;
unsigned long long gGeneration = 1;
std::uint64_t gDecoded = 0;
std::uint64_t gTextureBytes = 0;

// Reused every frame so that drawing does not allocate once warm.
RenderQueue& frameQueue() {
    static RenderQueue queue;
    return queue;
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return std::uint8_t((unsigned(a) * unsigned(b) + 127) / 255); }

void visit(Node* node, RenderQueue& queue, const Affine& parent, std::uint8_t opacity, Color3B color) {
    if (!node->isVisible()) return;
    const std::uint8_t o = multiply(opacity, node->opacity());
    // Opacity multiplies down the tree: nothing under a transparent node can show.
    if (o == 0) return;
    const Affine world = parent * node->nodeToParentTransform();
    const Color3B own = node->color();
    const Color3B c{multiply(color.r, own.r), multiply(color.g, own.g), multiply(color.b, own.b)};
    const auto& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i], queue, world, o, c);
    queue.setGlobalZ(node->globalZOrder());
    node->draw(queue, world, o, c);
    for (; i < kids.size(); ++i) visit(kids[i], queue, world, o, c);
}

// The software renderer (headless pictures, or a window without a GPU) samples triangles one
// way only; asking it to filter would only split batches.
bool canFilter(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

int drawTree(Node* root, const Affine& view, Size pixels) {
    if (!root) return 0;
    RenderQueue& queue = frameQueue();
    queue.begin(view, pixels, canFilter(gRenderer));
    visit(root, queue, Affine{}, 255, kWhite);
    return queue.flush(gRenderer);
}

} // namespace

void setRenderer(SDL_Renderer* renderer, AtlasPages pages) {
    if (renderer != gRenderer) {
        ++gGeneration;
        gTextureBytes = 0; // the old renderer's went with it
    }
    gRenderer = renderer;
    gSharesPages = renderer && (pages == AtlasPages::Always || canFilter(renderer));
}

bool sharesPages() { return gSharesPages; }

unsigned long long rendererGeneration() { return gGeneration; }

SDL_Renderer* renderer() { return gRenderer; }

std::uint64_t decodedBytes() { return gDecoded; }

std::uint64_t textureBytes() { return gTextureBytes; }

void countTexture(SDL_Texture* texture, bool made) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    const std::uint64_t bytes = std::uint64_t(w) * std::uint64_t(h) * 4;
    gTextureBytes = made ? gTextureBytes + bytes : gTextureBytes - std::min(gTextureBytes, bytes);
}

void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void countDecoded(std::uint64_t bytes) { gDecoded += bytes; }

int drawFrame(Director& director, bool withOverlay) {
    if (!gRenderer) return 0;
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    const View* v = director.view();
    const float sx = v->scaleX(), sy = v->scaleY();
    // Design points (y up) to device pixels (y down).
    const Affine view{sx, 0.f, 0.f, -sy, 0.f, v->designResolution().height * sy};
    int calls = drawTree(director.drawnScene(), view, v->frameSize());
    if (withOverlay) calls += drawTree(director.overlay(), view, v->frameSize());
    const float veil = director.fadeAmount();
    if (veil > 0.f) {
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, Uint8(std::lround(veil * 255.f)));
        SDL_RenderFillRect(gRenderer, nullptr);
        ++calls;
    }
    AtlasPage::dropOutgrown();
    return calls;
}

} // namespace engine::render

namespace engine {

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.f) {
        // No inverse: every point maps to NaN, so no hit test on a node of zero scale succeeds.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const float inv = 1.f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace engine
