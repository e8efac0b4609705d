#pragma once

#include "engine/Types.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Texture;

namespace engine {

// A picture for the renderer. Its size is known from the start; its pixels are decoded when
// it is first drawn (or ahead of that, during a fade). Sprites share ownership, so emptying
// the cache never pulls a picture from under a sprite that still shows it.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height, std::string file);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* handle() const { return handle_; }
    // The texture to draw with on the installed renderer; made from the picture file on first
    // use. Null when it can't be.
    SDL_Texture* drawHandle() const;
    // Whether drawHandle() has the pixels already (on the installed renderer), or gave up.
    bool isDecoded() const;
    bool hasFailed() const { return failed_; }
    // Hands the picture to the worker that decodes ahead of the first draw (once).
    void decodeAhead() const;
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
    mutable bool askedAhead_ = false; // the worker may hold a result for it
    int width_;
    int height_;
    std::string file_;
    std::string path_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    // Resolves the name through the search paths and reads the picture's size from its
    // header; null (and one error line) when it can't. The pixels wait for the first draw.
    TexturePtr load(const std::string& file);
    void removeAllTextures();
    // A new screen starts: missing pictures are reported again, and once the switch to it has
    // ended every picture that nothing uses any more (the old screen's) is swept. Pictures the
    // two screens share stay decoded.
    void releaseForNewScreen();
    // Drops what only the cache holds, when releaseForNewScreen() asked for it (the director
    // calls this when no switch is under way).
    void sweepIfAsked();
    // Asks the decoding worker for every picture in use that is not decoded yet, and makes
    // textures of what it has finished, for about `budgetMs` of this thread's time.
    void decodeAhead(double budgetMs);
    std::size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> missing_; // reported once until the next screen
    bool sweepAsked_ = false;
};

} // namespace engine
