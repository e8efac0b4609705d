#pragma once

#include "engine/Sprite.hpp"
#include "engine/Types.hpp"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// What one pass of drawing asks for: textured triangles in design space, mapped to pixels
// as they are added, drawn in the order given except that a higher global z draws later.
// Reused from frame to frame so the per-frame path allocates nothing once warm.
class RenderQueue {
public:
    struct Vertex {
        Vec2 position; // design points, world space
        Color4B color;
        Vec2 uv; // 0..1, origin at the picture's top left
    };

    // Starts a pass; `view` maps design points to device pixels on an output of `pixels`.
    // With `filtering`, pictures drawn scaled or turned are sampled smoothly (the window);
    // without, every picture is sampled as it is (the software renderer knows no other way).
    void begin(const Affine& view, Size pixels, bool filtering = false);
    // The global z that the next additions draw at (the renderer sets it per node).
    void setGlobalZ(float z) { z_ = z; }

    // The rectangle `local` of a node's space with `world` as its transform; `uv` is the
    // part of the picture it shows (origin top left). A null texture fills with the colour.
    void addQuad(const Texture* texture, BlendMode blend, const Affine& world, const Rect& local, const Rect& uv,
                 Color4B color);
    // Four corners already in world space, counter-clockwise from the bottom left.
    void addQuad(const Texture* texture, BlendMode blend, const Vec2 (&corners)[4], const Rect& uv, Color4B color);
    // Any triangles: `count` vertices, three per triangle.
    void addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, std::size_t count);

    // A picture as large as the output laid over all of it, one texel to a pixel (a layer an
    // opacity group was drawn into), with its own SDL blend mode.
    void addLayer(SDL_Texture* layer, SDL_BlendMode blend, Color4B color);

    const Affine& view() const { return view_; }
    Size output() const { return output_; }
    bool filtering() const { return filtering_; }

    // Draws everything queued since begin(); returns the draw calls that took.
    int flush(SDL_Renderer* renderer);
    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t batchCount() const { return batches_.size(); }

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        bool smooth; // scaled or turned: filtered, where the renderer can
        float z;
        std::uint32_t first; // into the index list
        std::uint32_t count;
    };
    SDL_Vertex toPixels(Vec2 world, SDL_Color color, float u, float v) const;
    bool inReach(const SDL_FPoint& p) const;
    // Whether an upright quad covers the whole output.
    bool coversOutput(const SDL_Vertex (&quad)[4]) const;
    // Drops what an opaque picture over the whole output is about to hide.
    void hideWhatIsUnder();
    void extendBatch(SDL_Texture* texture, SDL_BlendMode blend, bool smooth, std::uint32_t indices);
    void drawBatches(SDL_Renderer* renderer, const std::vector<Batch>& batches, const std::vector<int>& indices);
    static void useFiltering(SDL_Renderer* renderer, SDL_Texture* texture, bool smooth);

    Affine view_;
    Size output_;
    // Pixels a vertex may lie in: the output and twice its size around it. The software
    // renderer makes scratch surfaces as large as what it draws, so a quad far beyond the
    // screen (a node scaled out of all measure) would cost gigabytes and is left out.
    SDL_FRect reach_{};
    float z_ = 0.f;
    bool filtering_ = false;
    // Quads are indexed (four corners, two triangles), which lets the software renderer
    // spot upright rectangles and copy them instead of filling triangles.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    // Scratch for passes whose global z reorders the batches.
    std::vector<Batch> sorted_;
    std::vector<int> reordered_;
};

} // namespace engine
