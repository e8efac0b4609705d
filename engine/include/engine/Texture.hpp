#pragma once

#include "engine/Types.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {
class AtlasPage;
}

namespace engine {

class Node;

// Where a picture is drawn from: a texture and the part of it the picture covers (0..1).
struct TextureArea {
    SDL_Texture* handle = nullptr;
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};

// A picture for the renderer. Its size is known from the start; its pixels are decoded when
// it is first drawn (or ahead of that, during a fade), onto an atlas page shared with the
// screen's other small pictures or, when large, into a texture of its own. Sprites share
// ownership, so emptying the cache never pulls a picture from under a sprite that still shows it.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height, std::string file);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The picture's own texture, when it has one (small pictures share atlas pages instead).
    SDL_Texture* handle() const { return handle_; }
    // What to draw with on the installed renderer; made from the picture file on first use.
    // A null handle when it can't be.
    TextureArea drawArea() const;
    // Leaves a page of an earlier screen, so that page can go: for the place placeAhead()
    // found it on this screen's pages, or else for wherever the next draw (or decode ahead)
    // puts it.
    void leaveOldPage() const;
    // Whether it is drawn from a page of an earlier screen.
    bool isOnOldPage() const;
    // For a picture on an earlier screen's page: puts it on this screen's pages as well,
    // from the worker's result, next to the pictures drawn with it. It is still drawn from
    // the old page until leaveOldPage(), while the earlier screen shows.
    void placeAhead() const;
    bool hasPlaceAhead() const;
    // Whether drawArea() has the pixels already (on the installed renderer), or gave up.
    bool isDecoded() const;
    bool hasFailed() const { return failed_; }
    // Whether every pixel is fully opaque (known once decoded; false before).
    bool isOpaque() const { return opaque_; }
    // Hands the picture to the worker that decodes ahead of the first draw (once).
    void decodeAhead() const;
    // Its pixels, already at hand (a capture just read back; taken over): drawn from these
    // rather than from the file.
    void takePixels(SDL_Surface* pixels) const;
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
    mutable bool opaque_ = false;
    mutable bool askedAhead_ = false; // the worker may hold a result for it
    // The atlas page it is on, and where, when it is on one rather than in handle_.
    mutable std::shared_ptr<render::AtlasPage> page_;
    mutable int pageX_ = 0, pageY_ = 0;
    // Its place on this screen's pages while an earlier screen still draws it from page_.
    mutable std::shared_ptr<render::AtlasPage> nextPage_;
    mutable int nextX_ = 0, nextY_ = 0;
    int width_;
    int height_;
    std::string file_;
    std::string path_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Resolves the name through the search paths and reads the picture's size from its
    // header; null (and one error line) when it can't. The pixels wait for the first draw.
    TexturePtr load(const std::string& file);
    // Forgets every picture, so that the next load of a name reads its file again (a capture
    // written under the same name). Those still in use stay with their users, and are still
    // swept and moved off old pages with the rest, so none keeps an old screen's page alive.
    void removeAllTextures();
    // A new screen starts: missing pictures are reported again, and once the switch to it has
    // ended every picture that nothing uses any more (the old screen's) is swept. Pictures the
    // two screens share stay decoded.
    void releaseForNewScreen();
    // Drops what only the cache holds, when releaseForNewScreen() asked for it (the director
    // calls this when no switch is under way); true when it did.
    bool sweepIfAsked();
    // Asks the decoding worker for every picture in use that is not decoded yet, those the
    // trees under `shown` draw first and in the order they draw them (so each atlas page holds
    // pictures drawn one after the other), and makes textures of what it has finished, for
    // about `budgetMs` of this thread's time. Pictures of those trees still on an earlier
    // screen's page (those the screens share) are placed on this screen's pages in the same
    // order, and drawn from there once `earlierScreenDraws` is false: next to the pictures
    // drawn with them, they join their draw calls.
    void decodeAhead(double budgetMs, std::initializer_list<Node*> shown = {}, bool earlierScreenDraws = false);
    std::size_t count() const { return textures_.size(); }
    // The pixels of the picture just written to `path` (taken over): the next load of that
    // file, by any name that resolves to it, draws from them instead of decoding the file.
    // Held until then, or until the next screen or removeAllTextures().
    void usePicture(const std::string& path, SDL_Surface* pixels);

private:
    void dropGivenPictures();

    std::unordered_map<std::string, TexturePtr> textures_;
    std::vector<TexturePtr> forgotten_;        // still in use when removeAllTextures() forgot them
    std::unordered_set<std::string> missing_;  // not looked for again until the next screen
    std::unordered_set<std::string> reported_; // said once, until removeAllTextures()
    bool sweepAsked_ = false;
    std::vector<const Texture*> ahead_;                   // scratch for decodeAhead, kept to spare allocations
    std::unordered_map<std::string, SDL_Surface*> given_; // usePicture()'s, by canonical path; owned
};

} // namespace engine
