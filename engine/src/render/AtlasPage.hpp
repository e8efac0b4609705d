#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// One texture that holds many small pictures, so the sprites of a screen draw in a handful of
// calls instead of one per picture. Pictures are placed as they are decoded, row after row,
// each with a one-pixel rim copied from its own edge so that sampling at the edge (or just
// past it, when rotated or scaled) sees what it would see on a texture of its own. A screen
// starts pages of its own, so the old screen's pages go with the old screen's pictures.
class AtlasPage {
public:
    // The width a power of two, so a picture's sides fall exactly on texture coordinates
    // (off by a hundred-thousandth of a row at most down the page, which no sampling shows).
    // A page starts as tall as its screen's pictures are expected to need and grows by half
    // (up to kTallest, where the renderer allows) for pictures that come later: a dress
    // picked, a popup opened.
    static constexpr int kWidth = 2048, kHeight = 1024, kTallest = 2048;
    // Larger pictures (backdrops, boards) keep a texture of their own: a few would fill a page.
    // Measured by area, so that narrow panels and bars (a screen's side bar is some 120 x 500)
    // join the pictures drawn over them.
    static constexpr int kLargestSquare = 512;
    static constexpr int kLongestSide = 640;

    static bool takes(int width, int height) {
        return width <= kLongestSide && height <= kLongestSide &&
               std::int64_t(width) * height <= std::int64_t(kLargestSquare) * kLargestSquare;
    }
    // Copies `picture` onto the page being filled (a new one when it is full or belongs to an
    // earlier screen). Null, with the reason, when there is no renderer or it refuses a page.
    static std::shared_ptr<AtlasPage> place(SDL_Surface* picture, SDL_Rect& at, std::string& problem);
    // Pictures decoded from now on go on new pages.
    static void startScreen();
    // Frees what pages outgrew. The renderer calls it once a frame's draws are done: those
    // may still have used the smaller texture.
    static void dropOutgrown();
    // Textures have gone that the GL driver may still hold (it holds those of its last drawing
    // into a texture): the next dropOutgrown() makes it let go of them.
    static void letDriverFree();
    // How many pixels (rims included) of pictures are waiting to be placed, when that is known:
    // a new page is made no taller than they need, so a screen of few small pictures does not
    // hold a whole page of memory. Unknown (0), a new page has the full height.
    static void expect(std::uint64_t pixels);
    static std::uint64_t roomFor(int width, int height) { return std::uint64_t(width + 2) * std::uint64_t(height + 2); }
    // Whether place() would put a picture of this size on the page being filled as it is,
    // without making a page or growing one (which costs a frame some milliseconds).
    static bool hasRoomFor(int width, int height);

    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    SDL_Texture* handle() const { return handle_; }
    int height() const { return height_; }
    // Whether the page is on the installed renderer (a new renderer drops every texture).
    bool isLive() const;
    // Whether it was started since the last startScreen().
    bool isOfThisScreen() const;

private:
    AtlasPage(SDL_Texture* handle, int height, unsigned long long rendererGeneration, unsigned screen);
    static int heightFor(int pictureHeight);
    // Finds room for w x h as low on the page as it goes (the leftmost of equals).
    bool reserve(int w, int h, SDL_Rect& at);
    // Where reserve() would put it: the outline's span and the row; false when it does not fit.
    bool findRoom(int w, int h, std::size_t& span, int& top) const;
    // Moves the page to a texture half as tall again, with what it holds copied to the top.
    bool grow(SDL_Renderer* renderer);

    // The page's filled outline seen from below: spans of columns and the row each is
    // filled up to, left to right, covering the whole width.
    struct Span {
        int x, width, top;
    };

    SDL_Texture* handle_;
    int height_;
    unsigned long long rendererGeneration_;
    unsigned screen_;
    std::vector<Span> outline_{{0, kWidth, 0}};
    bool drawnInto_ = false; // grown: made by drawing the smaller page into it
};

} // namespace engine::render
