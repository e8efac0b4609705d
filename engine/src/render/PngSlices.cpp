/*
 * Feeds a PNG held in memory to libpng and decodes it into one surface over several calls. start()
 * loads the file, sets up the pixel conversions and makes the surface; readSome() goes on from
 * row_ until its time is up; take() gives the surface away once finished_ is set. An error in
 * reading the header or rows jumps back into readHeader() or readRows(), which returns false, and
 * fail() then frees what is held and marks the reader finished.
 */
#include "render/PngSlices.hpp"

#include "files/WholeFile.hpp"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine::render {

struct PngSlicesIo {
    // libpng reports through longjmp; the reason is kept on the reader itself.
    static void error(png_structp png, png_const_charp message) {
        static_cast<PngSlices*>(png_get_error_ptr(png))->problem_ = message ? message : "broken";
        png_longjmp(png, 1);
    }
    static void read(png_structp png, png_bytep out, png_size_t size) {
        auto* self = static_cast<PngSlices*>(png_get_io_ptr(png));
        // png_error() does not return, so the copy below runs only when the bytes are there.
        if (self->file_.size() - self->read_ < size) png_error(png, "the file ends early");
        std::memcpy(out, self->file_.data() + self->read_, size);
        self->read_ += size;
    }
};

namespace {

// Rows decoded between looks at the clock.
constexpr int kRowsPerLook = 8;

// The functions that call libpng keep nothing with a destructor in their frames: an error
// leaves them by longjmp.
void onWarning(png_structp, png_const_charp) {}

// The header, with every kind of pixel turned into 8-bit RGBA; false when it can't.
bool readHeader(png_structp png, png_infop info, int& w, int& h, bool& interlaced) {
    // An error must land in a frame that is still live, so readRows() sets the jump target anew
    // instead of relying on this one.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    w = int(width);
    h = int(height);
    interlaced = interlace != PNG_INTERLACE_NONE;
    // True, so that start() can tell interlacing from a failed header.
    if (interlaced) return true;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte to pixels that have none; those with alpha keep theirs.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // libpng writes this many bytes for each row into the surface, so anything but four a pixel is
    // refused: a width of 300 must give 1200.
    return png_get_rowbytes(png, info) == png_size_t(w) * 4;
}

bool readRows(png_structp png, SDL_Surface* s, int from, int to) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = from; y < to; ++y)
        png_read_row(png, static_cast<png_bytep>(s->pixels) + std::ptrdiff_t(y) * s->pitch, nullptr);
    return true;
}

} // namespace

PngSlices::~PngSlices() {
    png_destroy_read_struct(&png_, &info_, nullptr);
    SDL_FreeSurface(surface_);
}

bool PngSlices::fail(const std::string& why) {
    problem_ = why;
    // Sets both pointers to null, so the destructor may pass them again.
    png_destroy_read_struct(&png_, &info_, nullptr);
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    file_.clear();
    finished_ = true;
    return false;
}

bool PngSlices::start(const std::string& path, std::string& problem) {
    auto bytes = files::readWholeFile(path);
    if (!bytes) {
        problem = "can't be opened";
        return false;
    }
    file_ = std::move(*bytes);
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, PngSlicesIo::error, onWarning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        fail("out of memory");
        problem = problem_;
        return false;
    }
    png_set_read_fn(png_, this, PngSlicesIo::read);
    int w = 0, h = 0;
    bool interlaced = false;
    if (!readHeader(png_, info_, w, h, interlaced) || interlaced) {
        fail(interlaced ? "interlaced" : problem_.empty() ? "not a picture this reads" : problem_);
        problem = problem_;
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        fail("out of memory");
        problem = problem_;
        return false;
    }
    return true;
}

bool PngSlices::readSome(double budgetMs) {
    if (finished_) return true;
    const std::uint64_t begun = SDL_GetPerformanceCounter();
    const double ticks = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    while (row_ < surface_->h) {
        // A picture of 20 rows is read as rows 0 to 7, 8 to 15 and 16 to 19, with a look at the
        // clock after each group. A budget of 0 therefore still gets one group.
        const int until = std::min(surface_->h, row_ + kRowsPerLook);
        if (!readRows(png_, surface_, row_, until)) {
            // The caller sees true because no further call can help: take() then gives null and
            // problem() the reason.
            fail(problem_);
            return true;
        }
        row_ = until;
        if (budgetMs >= 0 && double(SDL_GetPerformanceCounter() - begun) >= ticks) break;
    }
    if (row_ < surface_->h) return false;
    png_destroy_read_struct(&png_, &info_, nullptr);
    file_.clear();
    finished_ = true;
    return true;
}

// Gives up ownership, so a second call returns null and the destructor does not free the surface.
SDL_Surface* PngSlices::take() {
    if (!finished_) return nullptr;
    SDL_Surface* s = surface_;
    surface_ = nullptr;
    return s;
}

} // namespace engine::render
