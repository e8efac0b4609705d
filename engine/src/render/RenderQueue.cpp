#include "render/RenderQueue.hpp"

#include "engine/Texture.hpp"
#include "render/Render.hpp"
#include "render/TextureState.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_BlendMode sdlBlend(BlendMode m) { return m == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Color sdlColor(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// A picture drawn upright at its own size, one texel to a pixel, stays crisp; anything scaled
// or turned is filtered, or its edges come out jagged.
bool isOneToOne(const SDL_Vertex (&quad)[4], const Texture& texture, float uSpan, float vSpan) {
    constexpr float kSlack = 0.01f;
    const SDL_FPoint &a = quad[0].position, &b = quad[1].position, &c = quad[2].position;
    const bool upright = std::fabs(a.y - b.y) < kSlack && std::fabs(b.x - c.x) < kSlack;
    return upright && std::fabs(std::fabs(b.x - a.x) - std::fabs(uSpan) * float(texture.width())) < kSlack &&
           std::fabs(std::fabs(c.y - b.y) - std::fabs(vSpan) * float(texture.height())) < kSlack;
}

// An upright quad at least a pixel wide and high: the software renderer fills and copies it as
// the same rectangle.
bool isUprightPixelsOrMore(const SDL_Vertex (&quad)[4]) {
    const SDL_FPoint &a = quad[0].position, &b = quad[1].position, &c = quad[2].position, &d = quad[3].position;
    const bool upright = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
    return upright && std::fabs(c.x - a.x) >= 1.f && std::fabs(c.y - a.y) >= 1.f;
}

// A coordinate across the picture (0..1) as one across the texture it is drawn from. The
// ends land on the picture's edges as the texture has them, not a rounding away.
bool isWhole(const Rect& uv) { return uv.minX() == 0.f && uv.minY() == 0.f && uv.maxX() == 1.f && uv.maxY() == 1.f; }

float onArea(float from, float to, float t) { return t == 0.f ? from : t == 1.f ? to : from + (to - from) * t; }

} // namespace

void RenderQueue::begin(const Affine& view, Size pixels, bool filtering) {
    view_ = view;
    filtering_ = filtering;
    output_ = pixels;
    reach_ = {-2.f * pixels.width, -2.f * pixels.height, 5.f * pixels.width, 5.f * pixels.height};
    z_ = 0.f;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

SDL_Vertex RenderQueue::toPixels(Vec2 world, SDL_Color color, float u, float v) const {
    const Vec2 p = view_.apply(world);
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{u, v}};
}

bool RenderQueue::inReach(const SDL_FPoint& p) const {
    // False for NaN too.
    return p.x >= reach_.x && p.x <= reach_.x + reach_.w && p.y >= reach_.y && p.y <= reach_.y + reach_.h;
}

bool RenderQueue::coversOutput(const SDL_Vertex (&quad)[4]) const {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : quad) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Upright: every corner on the box's sides, none inside it.
    for (const SDL_Vertex& v : quad)
        if ((v.position.x != minX && v.position.x != maxX) || (v.position.y != minY && v.position.y != maxY))
            return false;
    return minX <= 0.f && minY <= 0.f && maxX >= output_.width && maxY >= output_.height;
}

void RenderQueue::hideWhatIsUnder() {
    // Only when all of it draws before the cover: a higher global z queued earlier draws later.
    for (const Batch& b : batches_)
        if (b.z > z_) return;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void RenderQueue::extendBatch(SDL_Texture* texture, SDL_BlendMode blend, bool smooth, std::uint32_t indices) {
    // Consecutive draws with the same picture, blend, filtering and z become one call.
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && last.smooth == smooth && last.z == z_) {
            last.count += indices;
            return;
        }
    }
    batches_.push_back({texture, blend, smooth, z_, std::uint32_t(indices_.size()), indices});
}

void RenderQueue::addQuad(const Texture* texture, BlendMode blend, const Affine& world, const Rect& local,
                          const Rect& uv, Color4B color) {
    const Vec2 corners[4] = {world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
                             world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
    addQuad(texture, blend, corners, uv, color);
}

void RenderQueue::addQuad(const Texture* texture, BlendMode blend, const Vec2 (&corners)[4], const Rect& uv,
                          Color4B color) {
    for (const Vec2& corner : corners)
        if (!inReach(toPixels(corner, {}, 0, 0).position)) return;
    const render::TextureArea area = texture ? texture->state().drawArea() : render::TextureArea{};
    if (texture && !area.handle) return;
    const SDL_Color c = sdlColor(color);
    // Pictures have their origin at the top left; local space has it at the bottom left.
    const float u0 = onArea(area.u0, area.u1, uv.minX()), u1 = onArea(area.u0, area.u1, uv.maxX());
    const float vTop = onArea(area.v0, area.v1, uv.minY()), vBottom = onArea(area.v0, area.v1, uv.maxY());
    SDL_Vertex quad[4] = {toPixels(corners[0], c, u0, vBottom), toPixels(corners[1], c, u1, vBottom),
                          toPixels(corners[2], c, u1, vTop), toPixels(corners[3], c, u0, vTop)};
    if (texture && texture->isOpaque() && color.a == 255 && blend == BlendMode::Alpha && isWhole(uv) &&
        coversOutput(quad))
        hideWhatIsUnder();
    // The software renderer copies a stretched picture that reaches past the output through a
    // scratch picture as large as the whole quad, every frame (the banner's strip: a 100 x 64
    // black picture stretched over 980 x 576 for the 64 rows that show). A picture of one
    // opaque colour, drawn opaque, is filled instead: the same pixels. (Where pages are asked
    // for on it, a test's, it is drawn from its page.)
    SDL_Color solid{};
    if (!filtering_ && !render::sharesPages() && texture && color.a == 255 && blend == BlendMode::Alpha &&
        texture->state().isOneColour(solid) && isUprightPixelsOrMore(quad)) {
        // As the copy's colour modulation has it.
        const SDL_Color fill{Uint8(solid.r * color.r / 255), Uint8(solid.g * color.g / 255),
                             Uint8(solid.b * color.b / 255), 255};
        for (SDL_Vertex& v : quad) v.color = fill;
        extendBatch(nullptr, SDL_BLENDMODE_BLEND, false, 6);
    } else {
        // Measured on the picture itself, not on the page it may share.
        const bool smooth =
            filtering_ && texture && !isOneToOne(quad, *texture, uv.maxX() - uv.minX(), uv.maxY() - uv.minY());
        extendBatch(area.handle, sdlBlend(blend), smooth, 6);
    }
    const int base = int(vertices_.size());
    // SDL's software renderer (the headless pictures) draws a quad that lines up with the axes
    // as a rectangle copy, and gets it wrong, or crashes, unless the corners come top left,
    // top right, bottom right, bottom left on screen. Start at the top left corner and go on
    // clockwise; any other quad is drawn as two triangles, whatever the order.
    int first = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint& p = quad[i].position;
        const SDL_FPoint& best = quad[first].position;
        if (p.x + p.y < best.x + best.y) first = i;
    }
    const SDL_Vertex& next = quad[(first + 1) % 4];
    const SDL_Vertex& prev = quad[(first + 3) % 4];
    const int step = next.position.x - next.position.y >= prev.position.x - prev.position.y ? 1 : 3;
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[(first + step * i) % 4]);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderQueue::addLayer(SDL_Texture* layer, SDL_BlendMode blend, Color4B color) {
    if (!layer) return;
    const SDL_Color c = sdlColor(color);
    const float w = output_.width, h = output_.height;
    extendBatch(layer, blend, false, 6);
    const int base = int(vertices_.size());
    // Already in pixels, top left first and clockwise, as the software renderer wants it.
    vertices_.push_back(SDL_Vertex{SDL_FPoint{0, 0}, c, SDL_FPoint{0, 0}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{w, 0}, c, SDL_FPoint{1, 0}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{w, h}, c, SDL_FPoint{1, 1}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{0, h}, c, SDL_FPoint{0, 1}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderQueue::addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, std::size_t count) {
    count -= count % 3;
    if (!vertices || count == 0) return;
    for (std::size_t i = 0; i < count; ++i)
        if (!inReach(toPixels(vertices[i].position, {}, 0, 0).position)) return;
    const render::TextureArea area = texture ? texture->state().drawArea() : render::TextureArea{};
    if (texture && !area.handle) return;
    extendBatch(area.handle, sdlBlend(blend), filtering_, std::uint32_t(count));
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        indices_.push_back(int(vertices_.size()));
        vertices_.push_back(toPixels(v.position, sdlColor(v.color), onArea(area.u0, area.u1, v.uv.x),
                                     onArea(area.v0, area.v1, v.uv.y)));
    }
}

void RenderQueue::drawBatches(SDL_Renderer* renderer, const std::vector<Batch>& batches,
                              const std::vector<int>& indices) {
    for (const Batch& b : batches) {
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, b.blend);
            if (filtering_) useFiltering(renderer, b.texture, b.smooth);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        }
        SDL_RenderGeometry(renderer, b.texture, vertices_.data(), int(vertices_.size()), indices.data() + b.first,
                           int(b.count));
    }
}

void RenderQueue::useFiltering(SDL_Renderer* renderer, SDL_Texture* texture, bool smooth) {
    const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
    // A texture's filtering applies to every queued draw of it: draw those first.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

int RenderQueue::flush(SDL_Renderer* renderer) {
    if (!renderer || batches_.empty()) return 0;
    int calls = 0;
    auto byZ = [](const Batch& a, const Batch& b) { return a.z < b.z; };
    if (std::is_sorted(batches_.begin(), batches_.end(), byZ)) {
        drawBatches(renderer, batches_, indices_);
        calls = int(batches_.size());
    } else {
        // Global z reorders whole batches: lay their indices out again in the new order,
        // joining neighbours that now share a picture and blend.
        sorted_.assign(batches_.begin(), batches_.end());
        std::stable_sort(sorted_.begin(), sorted_.end(), byZ);
        reordered_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < sorted_.size(); ++i) {
            Batch b = sorted_[i];
            const std::uint32_t first = std::uint32_t(reordered_.size());
            reordered_.insert(reordered_.end(), indices_.begin() + b.first, indices_.begin() + b.first + b.count);
            if (kept > 0 && sorted_[kept - 1].texture == b.texture && sorted_[kept - 1].blend == b.blend &&
                sorted_[kept - 1].smooth == b.smooth) {
                sorted_[kept - 1].count += b.count;
                continue;
            }
            b.first = first;
            sorted_[kept++] = b;
        }
        sorted_.resize(kept);
        drawBatches(renderer, sorted_, reordered_);
        calls = int(sorted_.size());
    }
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    return calls;
}

} // namespace engine
