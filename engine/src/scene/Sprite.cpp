/*
 * Shows one texture as a quad. Both setTexture() overloads end in the one that stores texture,
 * file name and content size together, so these agree when draw() queues the quad.
 */
#include "engine/Sprite.hpp"

#include "engine/Director.hpp"
#include "render/RenderQueue.hpp"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return makeNode<Sprite>(file); }

Sprite* Sprite::create() { return makeNode<Sprite>(); }

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& file) {
    init();
    // A missing picture leaves an empty stand-in (reported by the cache): the game goes on.
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) { setTexture(Director::instance().textureCache().load(file), file); }

void Sprite::setTexture(TexturePtr texture, const std::string& file) {
    texture_ = std::move(texture);
    file_ = file;
    // Without a texture the size becomes zero, so the old picture's size does not linger.
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (!texture_ || opacity == 0) return;
    const Size s = contentSize();
    // The source rectangle 0..1 takes the whole texture, so a content size other than the
    // texture's stretches the picture.
    queue.addQuad(texture_.get(), blend_, world, Rect(0, 0, s.width, s.height), Rect(0, 0, 1, 1),
                  Color4B{color.r, color.g, color.b, opacity});
}

} // namespace engine
