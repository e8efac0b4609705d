#include "render/AtlasPage.hpp"

#include "render/Render.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::render {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

bool isGl(SDL_Renderer* r, bool& desktopGl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    desktopGl = std::strcmp(info.name, "opengl") == 0;
    return desktopGl || std::strcmp(info.name, "opengles2") == 0;
}

// SDL's GL renderers keep one framebuffer for each size of texture drawn into, and leave the
// last texture drawn into attached to it. GL frees a deleted texture only once nothing holds
// it, so every height a page ever grew to would keep that page's memory (8 KiB a row) for the
// rest of the game. Once drawn into, the page is let go of here; SDL attaches what it draws
// into next itself.
void detachFromFramebuffer(SDL_Renderer* r) {
    bool desktopGl = false;
    if (!isGl(r, desktopGl)) return;
    using Attach = void (*)(unsigned target, unsigned attachment, unsigned textarget, unsigned texture, int level);
    void* found = desktopGl ? SDL_GL_GetProcAddress("glFramebufferTexture2DEXT") : nullptr;
    if (!found) found = SDL_GL_GetProcAddress("glFramebufferTexture2D");
    if (!found) return;
    constexpr unsigned kFramebuffer = 0x8D40, kColourAttachment = 0x8CE0, kTexture2D = 0x0DE1;
    // What SDL queued for the page is drawn first.
    SDL_RenderFlush(r);
    reinterpret_cast<Attach>(found)(kFramebuffer, kColourAttachment, kTexture2D, 0, 0);
}

// Mesa's GL driver keeps the textures of the last drawing into a texture (the one drawn into
// and those drawn from) after they are deleted, detached or not, until it next draws (a clear
// is not enough) into another texture: a page grown by drawing it into a taller one, or drawn
// into a fading panel's layer, would hold its memory into the next chapters. Once textures
// have gone, the renderer draws once into a tiny texture kept for this, and the driver frees them.
struct Nudge {
    SDL_Texture* target = nullptr;
    unsigned long long generation = 0;
    bool due = false;
};

Nudge& nudge() {
    static Nudge n;
    return n;
}

void letDriverFreeTargets(SDL_Renderer* r) {
    Nudge& n = nudge();
    bool desktopGl = false;
    if (!n.due || !r || !isGl(r, desktopGl)) return;
    n.due = false;
    // A texture of a renderer that is gone was freed with it.
    if (n.generation != rendererGeneration()) n.target = nullptr;
    if (!n.target) {
        n.target = SDL_CreateTexture(r, kFormat, SDL_TEXTUREACCESS_TARGET, 1, 1);
        n.generation = rendererGeneration();
        if (!n.target) return;
    }
    SDL_Texture* before = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, n.target) != 0) return;
    SDL_RenderFillRect(r, nullptr);
    detachFromFramebuffer(r);
    SDL_SetRenderTarget(r, before);
}

std::weak_ptr<AtlasPage>& filling() {
    static std::weak_ptr<AtlasPage> page;
    return page;
}

std::uint64_t& expected() {
    static std::uint64_t pixels = 0;
    return pixels;
}

// Textures pages outgrew, with the renderer they belong to and whether each was drawn into.
struct Outgrown {
    SDL_Texture* texture;
    unsigned long long generation;
    bool drawnInto;
};

std::vector<Outgrown>& outgrown() {
    static std::vector<Outgrown> textures;
    return textures;
}

// Page heights go in steps of this many rows: closer to what a screen needs than powers of two.
constexpr int kRowStep = 128;

// Rows a screen's first page keeps for pictures that come later.
constexpr std::uint64_t kRoomForLater = 384;

int roundedUp(int rows) { return (rows + kRowStep - 1) / kRowStep * kRowStep; }

int tallestOn(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!SDL_RenderTargetSupported(renderer) || SDL_GetRendererInfo(renderer, &info) != 0) return AtlasPage::kHeight;
    if (info.max_texture_height == 0) return AtlasPage::kTallest;
    return std::max(AtlasPage::kHeight, std::min(AtlasPage::kTallest, info.max_texture_height));
}

unsigned& screenCount() {
    static unsigned screen = 0;
    return screen;
}

// The picture with its rim, as one block of rows for the upload.
std::vector<Uint32> withRim(SDL_Surface* picture) {
    const int w = picture->w, h = picture->h, pw = w + 2;
    std::vector<Uint32> out(std::size_t(pw) * std::size_t(h + 2));
    const auto* rows = static_cast<const std::uint8_t*>(picture->pixels);
    for (int y = 0; y < h; ++y) {
        Uint32* line = out.data() + std::size_t(y + 1) * std::size_t(pw);
        std::memcpy(line + 1, rows + std::size_t(y) * std::size_t(picture->pitch), std::size_t(w) * 4);
        line[0] = line[1];
        line[w + 1] = line[w];
    }
    std::memcpy(out.data(), out.data() + pw, std::size_t(pw) * 4);
    std::memcpy(out.data() + std::size_t(h + 1) * std::size_t(pw), out.data() + std::size_t(h) * std::size_t(pw),
                std::size_t(pw) * 4);
    return out;
}

} // namespace

AtlasPage::AtlasPage(SDL_Texture* handle, int height, unsigned long long rendererGeneration, unsigned screen)
    : handle_(handle), height_(height), rendererGeneration_(rendererGeneration), screen_(screen) {}

AtlasPage::~AtlasPage() {
    // A texture of a renderer that is gone was freed with it.
    if (isLive()) {
        countTexture(handle_, false);
        SDL_DestroyTexture(handle_);
        if (drawnInto_) nudge().due = true;
    }
}

bool AtlasPage::isLive() const { return rendererGeneration_ == rendererGeneration(); }

bool AtlasPage::isOfThisScreen() const { return screen_ == screenCount(); }

void AtlasPage::expect(std::uint64_t pixels) { expected() = pixels; }

void AtlasPage::letDriverFree() { nudge().due = true; }

int AtlasPage::heightFor(int pictureHeight) {
    // Unforeseen pictures: a small page, which grows if more come.
    std::uint64_t rows = std::uint64_t(std::max(pictureHeight, 256));
    // Pictures of mixed shapes leave gaps: allow for a quarter more than their pixels, and
    // room for some that come later (a popup), as growing a page costs a frame some time.
    if (expected() != 0) rows = std::max(rows, expected() * 5 / 4 / std::uint64_t(kWidth) + kRoomForLater);
    return std::min(kHeight, roundedUp(int(std::min<std::uint64_t>(rows, kHeight))));
}

void AtlasPage::startScreen() {
    ++screenCount();
    filling().reset();
}

void AtlasPage::dropOutgrown() {
    for (const auto& [texture, generation, drawnInto] : outgrown())
        if (generation == rendererGeneration()) {
            countTexture(texture, false);
            SDL_DestroyTexture(texture);
            if (drawnInto) nudge().due = true;
        }
    outgrown().clear();
    letDriverFreeTargets(renderer());
}

bool AtlasPage::grow(SDL_Renderer* r) {
    const int height = std::min(tallestOn(r), roundedUp(height_ + height_ / 2));
    if (height <= height_) return false;
    SDL_Texture* taller = SDL_CreateTexture(r, kFormat, SDL_TEXTUREACCESS_TARGET, kWidth, height);
    if (!taller) return false;
    countTexture(taller, true);
    // An exact copy: no blending, no filtering.
    SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeNearest);
    SDL_Texture* target = SDL_GetRenderTarget(r);
    const SDL_Rect top{0, 0, kWidth, height_};
    const bool copied = SDL_SetRenderTarget(r, taller) == 0 && SDL_RenderCopy(r, handle_, nullptr, &top) == 0;
    if (copied) detachFromFramebuffer(r);
    SDL_SetRenderTarget(r, target);
    if (!copied) {
        countTexture(taller, false);
        SDL_DestroyTexture(taller);
        return false;
    }
    outgrown().push_back({handle_, rendererGeneration_, drawnInto_});
    handle_ = taller;
    height_ = height;
    drawnInto_ = true;
    return true;
}

bool AtlasPage::findRoom(int w, int h, std::size_t& best, int& bestTop) const {
    // Lowest place over the outline: pictures of mixed heights leave no tall empty rows.
    best = outline_.size();
    bestTop = height_;
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const int x = outline_[i].x;
        if (x + w > kWidth) break;
        int top = 0;
        for (std::size_t j = i; j < outline_.size() && outline_[j].x < x + w; ++j) top = std::max(top, outline_[j].top);
        if (top + h <= height_ && top < bestTop) {
            best = i;
            bestTop = top;
        }
    }
    return best != outline_.size();
}

bool AtlasPage::hasRoomFor(int width, int height) {
    const std::shared_ptr<AtlasPage> page = filling().lock();
    std::size_t span = 0;
    int top = 0;
    return page && page->isLive() && page->isOfThisScreen() && page->findRoom(width + 2, height + 2, span, top);
}

bool AtlasPage::reserve(int w, int h, SDL_Rect& at) {
    std::size_t best = 0;
    int bestTop = 0;
    if (!findRoom(w, h, best, bestTop)) return false;
    const int x = outline_[best].x;
    at = {x, bestTop, w, h};
    // The spans under the picture give way to one at its top; a span it covers in part keeps the rest.
    std::size_t end = best;
    while (end < outline_.size() && outline_[end].x + outline_[end].width <= x + w) ++end;
    if (end < outline_.size() && outline_[end].x < x + w) {
        Span& cut = outline_[end];
        cut.width -= x + w - cut.x;
        cut.x = x + w;
    }
    outline_.erase(outline_.begin() + std::ptrdiff_t(best), outline_.begin() + std::ptrdiff_t(end));
    outline_.insert(outline_.begin() + std::ptrdiff_t(best), Span{x, w, bestTop + h});
    return true;
}

std::shared_ptr<AtlasPage> AtlasPage::place(SDL_Surface* picture, SDL_Rect& at, std::string& problem) {
    SDL_Renderer* r = renderer();
    if (!r) {
        problem = "no renderer";
        return nullptr;
    }
    SDL_Surface* converted = nullptr;
    if (picture->format->format != kFormat) {
        // Palette pictures with a transparent colour come out with that colour clear.
        converted = SDL_ConvertSurfaceFormat(picture, kFormat, 0);
        if (!converted) {
            problem = SDL_GetError();
            return nullptr;
        }
        picture = converted;
    }
    std::shared_ptr<AtlasPage> page = filling().lock();
    SDL_Rect room{};
    const int w = picture->w + 2, h = picture->h + 2;
    bool placed = page && page->isLive() && page->isOfThisScreen() && page->reserve(w, h, room);
    while (!placed && page && page->isLive() && page->isOfThisScreen() && page->grow(r))
        placed = page->reserve(w, h, room);
    if (!placed) {
        const int height = heightFor(h);
        // A page that can grow is one the renderer can draw into.
        const SDL_TextureAccess access =
            SDL_RenderTargetSupported(r) ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        SDL_Texture* handle = SDL_CreateTexture(r, kFormat, access, kWidth, height);
        countTexture(handle, true);
        if (!handle) {
            problem = SDL_GetError();
            SDL_FreeSurface(converted);
            return nullptr;
        }
        page.reset(new AtlasPage(handle, height, rendererGeneration(), screenCount()));
        filling() = page;
        if (!page->reserve(w, h, room)) {
            problem = "the picture does not fit an empty atlas page";
            SDL_FreeSurface(converted);
            return nullptr;
        }
    }
    const std::vector<Uint32> pixels = withRim(picture);
    at = {room.x + 1, room.y + 1, picture->w, picture->h};
    expected() -= std::min(expected(), roomFor(picture->w, picture->h));
    SDL_FreeSurface(converted);
    if (SDL_UpdateTexture(page->handle_, &room, pixels.data(), room.w * 4) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    return page;
}

} // namespace engine::render
