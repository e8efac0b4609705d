#include "render/Render.hpp"

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "render/AtlasPage.hpp"
#include "render/RenderQueue.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::render {
namespace {

SDL_Renderer* gRenderer = nullptr;
bool gSharesPages = false;
SDL_RendererInfo gInfo{};
unsigned long long gGeneration = 1;
std::uint64_t gDecoded = 0;
std::uint64_t gTextureBytes = 0;
PictureWork gPictureWork;

// Reused every frame so that drawing does not allocate once warm.
RenderQueue& frameQueue() {
    static RenderQueue queue;
    return queue;
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return std::uint8_t((unsigned(a) * unsigned(b) + 127) / 255); }

void visit(Node* node, RenderQueue& queue, const Affine& parent, std::uint8_t opacity, Color3B color);

// The layers opacity groups are drawn into: one per group drawn in a frame, kept from frame to
// frame (a panel fades over many), dropped with the renderer.
struct GroupLayer {
    SDL_Texture* target = nullptr;
    // Where the renderer can't blend a premultiplied layer (the software one), the layer's
    // pixels are read back, divided by their alpha and drawn from here.
    SDL_Texture* straight = nullptr;
    int w = 0, h = 0;
};
std::vector<GroupLayer> gLayers;
std::vector<std::unique_ptr<RenderQueue>> gGroupQueues;
std::vector<std::uint32_t> gReadBack;
std::size_t gLayersUsed = 0;
bool gLayersUsedThisFrame = false;
int gGroupDepth = 0;

void dropLayers() {
    for (GroupLayer& l : gLayers) {
        if (l.target) SDL_DestroyTexture(l.target);
        if (l.straight) SDL_DestroyTexture(l.straight);
    }
    gLayers.clear();
    gReadBack = {};
}

// Source colour as it is (already multiplied by its alpha), the rest of what is there scaled
// by one less the source's alpha, for colour and alpha alike.
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

GroupLayer* layerFor(int w, int h) {
    if (gLayersUsed == gLayers.size()) gLayers.emplace_back();
    GroupLayer& l = gLayers[gLayersUsed];
    if (l.w != w || l.h != h || !l.target) {
        if (l.target) SDL_DestroyTexture(l.target);
        if (l.straight) SDL_DestroyTexture(l.straight);
        l = GroupLayer{};
        l.target = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!l.target) return nullptr;
        l.w = w;
        l.h = h;
        if (SDL_SetTextureBlendMode(l.target, premultiplied()) != 0) {
            l.straight = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!l.straight) {
                SDL_DestroyTexture(l.target);
                l = GroupLayer{};
                return nullptr;
            }
        }
    }
    ++gLayersUsed;
    gLayersUsedThisFrame = true;
    return &l;
}

// Straight alpha again, for a renderer that only blends that way.
bool unpremultiply(GroupLayer& l) {
    gReadBack.resize(std::size_t(l.w) * std::size_t(l.h));
    const int pitch = l.w * 4;
    if (SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, gReadBack.data(), pitch) != 0) return false;
    for (std::uint32_t& p : gReadBack) {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto channel = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
        p = (a << 24) | (channel((p >> 16) & 255) << 16) | (channel((p >> 8) & 255) << 8) | channel(p & 255);
    }
    return SDL_UpdateTexture(l.straight, nullptr, gReadBack.data(), pitch) == 0;
}

void visitOwn(Node* node, RenderQueue& queue, const Affine& world, std::uint8_t o, Color3B c) {
    const auto& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i], queue, world, o, c);
    queue.setGlobalZ(node->globalZOrder());
    node->draw(queue, world, o, c);
    for (; i < kids.size(); ++i) visit(kids[i], queue, world, o, c);
}

// The group's tree at full opacity into a layer, and the layer into `queue` at the group's
// opacity. False where no layer can be had: the caller draws the tree as it is.
bool visitGroup(Node* node, RenderQueue& queue, const Affine& world, std::uint8_t o, Color3B c) {
    const Size out = queue.output();
    const int w = int(std::lround(out.width)), h = int(std::lround(out.height));
    if (w <= 0 || h <= 0 ||
        !(SDL_GetRendererInfo(gRenderer, &gInfo) == 0 && (gInfo.flags & SDL_RENDERER_TARGETTEXTURE)))
        return false;
    GroupLayer* layer = layerFor(w, h);
    if (!layer) return false;
    if (std::size_t(gGroupDepth) == gGroupQueues.size()) gGroupQueues.push_back(std::make_unique<RenderQueue>());
    RenderQueue& inner = *gGroupQueues[std::size_t(gGroupDepth)];
    inner.begin(queue.view(), out, queue.filtering());
    ++gGroupDepth;
    visitOwn(node, inner, world, 255, c);
    --gGroupDepth;
    SDL_Texture* before = SDL_GetRenderTarget(gRenderer);
    if (SDL_SetRenderTarget(gRenderer, layer->target) != 0) return false;
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 0);
    SDL_RenderClear(gRenderer);
    inner.flush(gRenderer);
    const bool straight = layer->straight && unpremultiply(*layer);
    SDL_SetRenderTarget(gRenderer, before);
    if (layer->straight && !straight) return false;
    queue.setGlobalZ(node->globalZOrder());
    if (straight) queue.addLayer(layer->straight, SDL_BLENDMODE_BLEND, Color4B{255, 255, 255, o});
    else queue.addLayer(layer->target, premultiplied(), Color4B{o, o, o, o});
    return true;
}

void visit(Node* node, RenderQueue& queue, const Affine& parent, std::uint8_t opacity, Color3B color) {
    if (!node->isVisible()) return;
    const std::uint8_t o = multiply(opacity, node->opacity());
    // Opacity multiplies down the tree: nothing under a transparent node can show.
    if (o == 0) return;
    const Affine world = parent * node->nodeToParentTransform();
    const Color3B own = node->color();
    const Color3B c{multiply(color.r, own.r), multiply(color.g, own.g), multiply(color.b, own.b)};
    if (node->isOpacityGroup() && o < 255 && visitGroup(node, queue, world, o, c)) return;
    visitOwn(node, queue, world, o, c);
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
    gLayersUsed = 0;
    queue.begin(view, pixels, canFilter(gRenderer));
    visit(root, queue, Affine{}, 255, kWhite);
    return queue.flush(gRenderer);
}

} // namespace

void setRenderer(SDL_Renderer* renderer, AtlasPages pages) {
    if (renderer != gRenderer) {
        ++gGeneration;
        // Layers belong to the renderer that made them.
        dropLayers();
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

PictureWork takePictureWork() { return std::exchange(gPictureWork, PictureWork{}); }

PictureWorkTimer::PictureWorkTimer(Kind kind) : kind_(kind), start_(SDL_GetPerformanceCounter()) {}

PictureWorkTimer::~PictureWorkTimer() {
    const double ms = double(SDL_GetPerformanceCounter() - start_) * 1000.0 / double(SDL_GetPerformanceFrequency());
    (kind_ == Decode ? gPictureWork.decodeMs : gPictureWork.uploadMs) += ms;
}

namespace {

// What every drawn frame ends with, once its last draw is queued.
void endDrawing() {
    AtlasPage::dropOutgrown();
    // A fade's layers are not kept past it: they are as large as the screen.
    if (!gLayersUsedThisFrame && !gLayers.empty()) dropLayers();
    gLayersUsedThisFrame = false;
}

Affine viewOf(const View* v) {
    const float sx = v->scaleX(), sy = v->scaleY();
    // Design points (y up) to device pixels (y down).
    return Affine{sx, 0.f, 0.f, -sy, 0.f, v->designResolution().height * sy};
}

} // namespace

int drawFrame(Director& director, bool withOverlay) {
    if (!gRenderer) return 0;
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    const View* v = director.view();
    const Affine view = viewOf(v);
    int calls = drawTree(director.drawnScene(), view, v->frameSize());
    if (withOverlay) calls += drawTree(director.overlay(), view, v->frameSize());
    const float veil = director.fadeAmount();
    if (veil > 0.f) {
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, Uint8(std::lround(veil * 255.f)));
        SDL_RenderFillRect(gRenderer, nullptr);
        ++calls;
    }
    endDrawing();
    return calls;
}

int drawOverlayOver(Director& director) {
    if (!gRenderer) return 0;
    const View* v = director.view();
    const int calls = drawTree(director.overlay(), viewOf(v), v->frameSize());
    endDrawing();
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
