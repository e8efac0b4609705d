#include "render/AtlasPage.hpp"

#include "render/Render.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::render {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

std::weak_ptr<AtlasPage>& filling() {
    static std::weak_ptr<AtlasPage> page;
    return page;
}

std::uint64_t& expected() {
    static std::uint64_t pixels = 0;
    return pixels;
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
    if (isLive()) SDL_DestroyTexture(handle_);
}

bool AtlasPage::isLive() const { return rendererGeneration_ == rendererGeneration(); }

bool AtlasPage::isOfThisScreen() const { return screen_ == screenCount(); }

void AtlasPage::expect(std::uint64_t pixels) { expected() = pixels; }

int AtlasPage::heightFor(int pictureHeight) {
    if (expected() == 0) return kHeight;
    // Rows are filled unevenly: allow for a third more than the pixels, and the tallest row.
    const std::uint64_t rows = expected() * 4 / 3 / std::uint64_t(kWidth) + std::uint64_t(pictureHeight);
    int height = 64;
    while (height < kHeight && std::uint64_t(height) < rows) height *= 2;
    return height;
}

void AtlasPage::startScreen() {
    ++screenCount();
    filling().reset();
}

bool AtlasPage::reserve(int w, int h, SDL_Rect& at) {
    if (rowX_ + w > kWidth) {
        rowY_ += rowHeight_;
        rowX_ = rowHeight_ = 0;
    }
    if (rowY_ + h > height_) return false;
    at = {rowX_, rowY_, w, h};
    rowX_ += w;
    if (h > rowHeight_) rowHeight_ = h;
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
    if (!page || !page->isLive() || !page->isOfThisScreen() || !page->reserve(picture->w + 2, picture->h + 2, room)) {
        const int height = heightFor(picture->h + 2);
        SDL_Texture* handle = SDL_CreateTexture(r, kFormat, SDL_TEXTUREACCESS_STATIC, kWidth, height);
        if (!handle) {
            problem = SDL_GetError();
            SDL_FreeSurface(converted);
            return nullptr;
        }
        page.reset(new AtlasPage(handle, height, rendererGeneration(), screenCount()));
        filling() = page;
        page->reserve(picture->w + 2, picture->h + 2, room);
    }
    const std::vector<Uint32> pixels = withRim(picture);
    at = {room.x + 1, room.y + 1, picture->w, picture->h};
    const std::uint64_t placed = roomFor(picture->w, picture->h);
    expected() -= std::min(expected(), placed);
    SDL_FreeSurface(converted);
    if (SDL_UpdateTexture(page->handle_, &room, pixels.data(), room.w * 4) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    return page;
}

} // namespace engine::render
