#pragma once

#include "engine/Types.hpp"

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

// A picture loaded into the renderer. Sprites share ownership, so emptying the cache
// never pulls a picture from under a sprite that still shows it.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height, std::string file);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* handle() const { return handle_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // The name it was asked for (as the game named it).
    const std::string& file() const { return file_; }

private:
    SDL_Texture* handle_;
    int width_;
    int height_;
    std::string file_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    // Resolves the name through the search paths; null (and one error line) when it can't.
    TexturePtr load(const std::string& file);
    void removeAllTextures();
    std::size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, TexturePtr> textures_;
};

} // namespace engine
