#pragma once

#include "engine/Types.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Surface;

namespace engine::render {
class TextureState;
}

namespace engine {

class Node;

// A picture for the renderer. Its size is known from the start; its pixels are decoded when
// it is first drawn (or ahead of that, during a fade), onto an atlas page shared with the
// screen's other small pictures or, when large, into a texture of its own. Sprites share
// ownership, so emptying the cache never pulls a picture from under a sprite that still shows it.
class Texture {
public:
    Texture(int width, int height, std::string file);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // The name it was asked for (as the game named it).
    const std::string& file() const { return file_; }
    // Whether every pixel is fully opaque (known once decoded; false before).
    bool isOpaque() const;

    // The renderer's side of it: pages, decoding and GPU objects (render/TextureState.hpp).
    render::TextureState& state() const { return *state_; }

private:
    int width_;
    int height_;
    std::string file_;
    std::unique_ptr<render::TextureState> state_;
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
    // A switch from the screen under `leaving` to the trees under `kept` (the new screen, the
    // overlay): the old screen's pictures that the new one does not use give up their pixels,
    // those not on show only (`hiddenOnly`: the old screen still draws) or all of them (it no
    // longer does). Drawn again after all, a picture is decoded again.
    void letGoOfLeaving(Node* leaving, std::initializer_list<Node*> kept, bool hiddenOnly);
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
    std::unordered_set<const Texture*> kept_, shownOld_;  // scratch for letGoOfLeaving
    std::unordered_map<std::string, SDL_Surface*> given_; // usePicture()'s, by canonical path; owned
};

} // namespace engine
