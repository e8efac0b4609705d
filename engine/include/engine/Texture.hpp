#pragma once

#include "engine/Types.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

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
    // The texture to draw with on the installed renderer; made from the picture file on first
    // use when the picture was loaded before that renderer existed. Null when it can't be.
    SDL_Texture* drawHandle() const;
    // Where the picture was read from, so it can be made again for another renderer.
    void setSourcePath(std::string path) { path_ = std::move(path); }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // The name it was asked for (as the game named it).
    const std::string& file() const { return file_; }

private:
    mutable SDL_Texture* handle_;
    // Which installed renderer handle_ belongs to (counted, so a new renderer at a
    // reused address is still told apart).
    mutable unsigned long long generation_ = 0;
    mutable bool failed_ = false;
    int width_;
    int height_;
    std::string file_;
    std::string path_;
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
    std::unordered_set<std::string> missing_; // reported once until the cache is emptied
};

} // namespace engine
