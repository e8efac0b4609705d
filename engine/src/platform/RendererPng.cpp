#include "platform/RendererPng.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine::platform {
namespace {

void writeBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::FILE*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, size, out) != size) png_error(png, "write failed");
}

// Given a null flush function, libpng would use its own, which expects a FILE*; the stream here is
// an SDL_RWops.
void flushNothing(png_structp) {}

// libpng reports through longjmp: the functions below that call it keep nothing with a
// destructor in their frames.
bool writeHeader(png_structp png, png_infop info, std::FILE* out, SDL_Surface* rgb, PngCompression compression) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Fast: one cheap filter and zlib's quickest level, a third of the time for a somewhat
    // bigger file; Small: libpng's own choice of filters at the default level.
    const bool fast = compression == PngCompression::Fast;
    png_set_write_fn(png, out, writeBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb->w), png_uint_32(rgb->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, fast ? PNG_FILTER_SUB : PNG_ALL_FILTERS);
    png_write_info(png, info);
    return true;
}

bool writeRowRange(png_structp png, SDL_Surface* rgb, int from, int to) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = from; y < to; ++y)
        png_write_row(png, static_cast<png_const_bytep>(rgb->pixels) + std::ptrdiff_t(y) * rgb->pitch);
    return true;
}

bool writeEnd(png_structp png) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, nullptr);
    return true;
}

// Rows written between looks at the clock.
constexpr int kRowsPerLook = 16;

} // namespace

PngWriter::~PngWriter() {
    if (!finished_ && out_) fail("stopped before it was finished");
    png_destroy_write_struct(&png_, &info_);
}

void PngWriter::fail(const char* error) {
    png_destroy_write_struct(&png_, &info_);
    if (out_) std::fclose(out_);
    out_ = nullptr;
    // Half a picture is no picture: nothing may take it for one, and the last whole one stays.
    std::remove(part_.c_str());
    error_ = "can't write the picture '" + file_ + "': " + error;
    failed_ = finished_ = true;
}

bool PngWriter::start(SDL_Surface* rgb, const std::string& file, PngCompression compression) {
    file_ = file;
    // Written beside it under another name and renamed when whole: a full or failing disk
    // leaves the last good picture (or none), never a cut or empty one under the real name.
    part_ = file + ".part";
    rgb_ = rgb;
    out_ = std::fopen(part_.c_str(), "wb");
    if (!out_) {
        error_ = "can't write the picture '" + file + "': " + std::strerror(errno);
        failed_ = finished_ = true;
        return false;
    }
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        fail("out of memory");
        return false;
    }
    if (!writeHeader(png_, info_, out_, rgb_, compression)) {
        fail("write failed");
        return false;
    }
    return true;
}

bool PngWriter::writeSome(double budgetMs) {
    if (finished_) return true;
    const std::uint64_t begun = SDL_GetPerformanceCounter();
    const double ticks = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    while (row_ < rgb_->h) {
        const int until = std::min(rgb_->h, row_ + kRowsPerLook);
        if (!writeRowRange(png_, rgb_, row_, until)) {
            fail("write failed");
            return true;
        }
        row_ = until;
        if (budgetMs >= 0 && double(SDL_GetPerformanceCounter() - begun) >= ticks) break;
    }
    if (row_ < rgb_->h) return false;
    return end();
}

bool PngWriter::end() {
    if (!writeEnd(png_)) {
        fail("write failed");
        return true;
    }
    png_destroy_write_struct(&png_, &info_);
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (!closed) {
        fail("write failed");
        return true;
    }
    if (std::rename(part_.c_str(), file_.c_str()) != 0) {
        fail(std::strerror(errno));
        return true;
    }
    finished_ = true;
    return true;
}

SDL_Surface* readPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool savePng(SDL_Surface* rgb, const std::string& file, PngCompression compression) {
    PngWriter writer;
    if (writer.start(rgb, file, compression)) writer.writeSome(-1);
    if (!writer.ok()) logError("%s", writer.error().c_str());
    return writer.ok();
}

bool writePng(SDL_Renderer* renderer, const std::string& file, PngCompression compression) {
    SDL_Surface* s = readPixels(renderer);
    if (!s) {
        logError("can't read the frame back for '%s': %s", file.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = savePng(s, file, compression);
    SDL_FreeSurface(s);
    return ok;
}

} // namespace engine::platform
