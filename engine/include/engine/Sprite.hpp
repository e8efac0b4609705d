#pragma once

#include "engine/Node.hpp"
#include "engine/Texture.hpp"

namespace engine {

// Blend modes a drawable can use.
enum class BlendMode { Alpha, Additive };

// Shows a picture at its natural size. A picture that can't be loaded leaves an empty,
// zero-sized stand-in (reported once) so the game goes on.
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* create(); // no picture

    bool init(const std::string& file);
    bool init() override;

    // Shows another picture; the content size follows it.
    void setTexture(const std::string& file);
    void setTexture(TexturePtr texture, const std::string& file);
    const TexturePtr& texture() const { return texture_; }
    const std::string& pictureFile() const override { return file_; }

    void setBlendMode(BlendMode m) { blend_ = m; }
    BlendMode blendMode() const { return blend_; }

    void draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    TexturePtr texture_;
    std::string file_;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
