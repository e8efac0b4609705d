#include "platform/RendererPng.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::platform {
namespace {

void writeBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWwrite(out, data, 1, size) != size) png_error(png, "write failed");
}

void flushNothing(png_structp) {}

// libpng reports through longjmp; nothing with a destructor may live in the frame it jumps to.
bool encode(SDL_RWops* out, SDL_Surface* rgb, int level, int filters, const char*& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(std::size_t(rgb->h));
    for (int y = 0; y < rgb->h; ++y) rows[std::size_t(y)] = static_cast<png_bytep>(rgb->pixels) + std::ptrdiff_t(y) * rgb->pitch;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "write failed";
        return false;
    }
    png_set_write_fn(png, out, writeBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb->w), png_uint_32(rgb->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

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
    // Written beside it under another name and renamed when whole: a full or failing disk
    // leaves the last good picture (or none), never a cut or empty one under the real name.
    const std::string part = file + ".part";
    SDL_RWops* out = SDL_RWFromFile(part.c_str(), "wb");
    if (!out) {
        logError("can't write the picture '%s': %s", file.c_str(), SDL_GetError());
        return false;
    }
    // Fast: one cheap filter and zlib's quickest level, a third of the time for a somewhat
    // bigger file; Small: libpng's own choice of filters at the default level.
    const bool fast = compression == PngCompression::Fast;
    const int level = fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    const int filters = fast ? PNG_FILTER_SUB : PNG_ALL_FILTERS;
    const char* error = nullptr;
    bool ok = encode(out, rgb, level, filters, error);
    ok = SDL_RWclose(out) == 0 && ok;
    if (ok && std::rename(part.c_str(), file.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        std::remove(part.c_str());
        logError("can't write the picture '%s': %s", file.c_str(), error ? error : "write failed");
    }
    return ok;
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
