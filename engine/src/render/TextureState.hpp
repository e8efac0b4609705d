#pragma once

#include <SDL_pixels.h>

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Texture;
}

namespace engine::render {

class AtlasPage;

// Where a picture is drawn from: a texture and the part of it the picture covers (0..1).
struct TextureArea {
    SDL_Texture* handle = nullptr;
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};

// The renderer's side of a Texture: where its pixels are (its own texture or a place on an
// atlas page), whether the decoding worker holds them, and whether they failed.
class TextureState {
public:
    explicit TextureState(const Texture& owner) : owner_(owner) {}
    ~TextureState();
    TextureState(const TextureState&) = delete;
    TextureState& operator=(const TextureState&) = delete;

    // The picture's own texture, when it has one (small pictures share atlas pages instead).
    SDL_Texture* handle() const { return handle_; }
    // What to draw with on the installed renderer; made from the picture file on first use.
    // A null handle when it can't be.
    TextureArea drawArea();
    // Leaves a page of an earlier screen, so that page can go: for the place placeAhead()
    // found it on this screen's pages, or else for wherever the next draw (or decode ahead)
    // puts it.
    void leaveOldPage();
    // Whether it is drawn from a page of an earlier screen.
    bool isOnOldPage() const;
    // For a picture on an earlier screen's page: puts it on this screen's pages as well,
    // from the worker's result, next to the pictures drawn with it. It is still drawn from
    // the old page until leaveOldPage(), while the earlier screen shows.
    void placeAhead();
    bool hasPlaceAhead() const;
    // Whether drawArea() has the pixels already (on the installed renderer), or gave up.
    bool isDecoded() const;
    bool hasFailed() const { return failed_; }
    bool isOpaque() const { return opaque_; }
    // Whether every pixel is the same opaque colour (known once decoded), and which.
    bool isOneColour(SDL_Color& colour) const {
        if (solid_) colour = solidColour_;
        return solid_;
    }
    // Hands the picture to the worker that decodes ahead of the first draw (once).
    void decodeAhead();
    // Its pixels, already at hand (a capture just read back; taken over): drawn from these
    // rather than from the file.
    void takePixels(SDL_Surface* pixels);
    // Where the picture was read from, so it can be made again for another renderer.
    void setSourcePath(std::string path) { path_ = std::move(path); }
    // Gives up its pixels (its texture, its place on a page, what the worker holds for it):
    // drawn again, it is read again from its file. A switch does this with the old screen's
    // pictures that will not show again, so the two screens are not held whole at once.
    void letGo();
    // Let go of and not drawn since: not to be decoded ahead.
    bool isLetGo() const { return letGo_; }

private:
    const Texture& owner_;
    SDL_Texture* handle_ = nullptr;
    // Which installed renderer handle_ belongs to (counted, so a new renderer at a
    // reused address is still told apart).
    unsigned long long generation_ = 0;
    bool failed_ = false;
    bool opaque_ = false;
    bool solid_ = false;
    SDL_Color solidColour_{};
    bool askedAhead_ = false; // the worker may hold a result for it
    bool letGo_ = false;
    // The atlas page it is on, and where, when it is on one rather than in handle_.
    std::shared_ptr<AtlasPage> page_;
    int pageX_ = 0, pageY_ = 0;
    // Its place on this screen's pages while an earlier screen still draws it from page_.
    std::shared_ptr<AtlasPage> nextPage_;
    int nextX_ = 0, nextY_ = 0;
    std::string path_;
};

} // namespace engine::render
