/*
 * Learns a picture's size from its first bytes before SDL_image decodes it, and looks through
 * decoded pixels for transparency or a single colour. readHeader() tells the kind by the leading
 * bytes and passes the open stream, placed where the kind needs it, to pngSize() or jpegSize().
 * measure() adds the limit on the sides, and both readPictureSize() and loadPicture() go through
 * it, so they refuse the same headers. A size may be filled in even when it is refused as too
 * large.
 */
#include "render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::render {
namespace {

enum class Kind { None, Png, Jpeg };

// Each byte shifts the earlier ones up by eight bits: 00 00 04 00 gives 4 * 256 = 1024. More than
// four bytes would not fit.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

bool readBytes(std::ifstream& in, unsigned char* out, std::size_t count) {
    in.read(reinterpret_cast<char*>(out), std::streamsize(count));
    return std::size_t(in.gcount()) == count;
}

// The first chunk of a PNG is always IHDR, which holds the size.
bool pngSize(std::ifstream& in, PictureSize& size, std::string& problem) {
    // Four bytes of chunk length, four of chunk type, then width and height of four bytes each.
    // The stream must stand just past the 8-byte signature.
    unsigned char ihdr[16];
    if (!readBytes(in, ihdr, sizeof ihdr) || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        problem = "a PNG without its header chunk";
        return false;
    }
    const std::uint32_t w = bigEndian(ihdr + 8, 4), h = bigEndian(ihdr + 12, 4);
    // Sizes are kept as int, so one above 2147483647 could turn negative and slip under the limit
    // in measure().
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        problem = "a PNG whose header gives no usable size";
        return false;
    }
    size = {int(w), int(h)};
    return true;
}

bool isJpegFrameMarker(unsigned char m) {
    // SOF0..SOF15, less DHT, JPG and DAC, which share the range.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the segments up to the frame header, which holds the size.
bool jpegSize(std::ifstream& in, PictureSize& size, std::string& problem) {
    for (;;) {
        unsigned char byte = 0;
        if (!readBytes(in, &byte, 1) || byte != 0xFF) break;
        // Any number of 0xFF fill bytes may come before a marker, so the loop reads on to the
        // first other byte. If the file ends there, marker is still 0xFF and is refused below.
        unsigned char marker = 0xFF;
        while (marker == 0xFF)
            if (!readBytes(in, &marker, 1)) break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue; // no length follows
        if (marker == 0xD9 || marker == 0xDA || marker == 0xFF) break;      // picture data before any size
        unsigned char length[2];
        if (!readBytes(in, length, 2)) break;
        const std::uint32_t segment = bigEndian(length, 2);
        if (segment < 2) break;
        if (isJpegFrameMarker(marker)) {
            // One byte of sample precision, then height before width, two bytes each. With the two
            // length bytes that makes 7, the least such a segment can hold.
            unsigned char frame[5];
            if (segment < 7 || !readBytes(in, frame, sizeof frame)) break;
            const std::uint32_t h = bigEndian(frame + 1, 2), w = bigEndian(frame + 3, 2);
            if (w == 0 || h == 0) break;
            size = {int(w), int(h)};
            return true;
        }
        // The length counts its own two bytes, already read: a segment of 16 leaves 14 to skip.
        in.seekg(std::streamoff(segment - 2), std::ios::cur);
        if (!in) break;
    }
    problem = "a JPEG whose header gives no usable size";
    return false;
}

Kind kindOf(const unsigned char (&start)[8]) {
    static constexpr unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::equal(start, start + 8, png)) return Kind::Png;
    if (start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) return Kind::Jpeg;
    return Kind::None;
}

bool readHeader(const std::string& path, Kind& kind, PictureSize& size, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    unsigned char start[8] = {};
    if (!in) {
        problem = "can't be opened";
        return false;
    }
    if (!readBytes(in, start, sizeof start) || (kind = kindOf(start)) == Kind::None) {
        problem = "not a PNG or JPEG picture";
        return false;
    }
    if (kind == Kind::Png) return pngSize(in, size, problem);
    // Back to just after the two-byte start marker, as eight bytes were read to tell the kind.
    in.seekg(2);
    return jpegSize(in, size, problem);
}

bool measure(const std::string& path, Kind& kind, PictureSize& size, std::string& problem) {
    if (!readHeader(path, kind, size, problem)) return false;
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide) {
        problem = std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels, larger than the " +
                  std::to_string(kMaxPictureSide) + " a side a phone can hold";
        return false;
    }
    return true;
}

} // namespace

bool readPictureSize(const std::string& path, PictureSize& size, std::string& problem) {
    Kind kind = Kind::None;
    return measure(path, kind, size, problem);
}

SDL_Surface* loadPicture(const std::string& path, std::string& problem) {
    Kind kind = Kind::None;
    PictureSize size;
    if (!measure(path, kind, size, problem)) return nullptr;
    // Decoded as the kind its header shows, so no other decoder sees a file that was not measured.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadTyped_RW(file, 1, kind == Kind::Png ? "PNG" : "JPG") : nullptr;
    if (!surface) {
        problem = IMG_GetError();
        return nullptr;
    }
    // The limit was checked against the header, so a surface of another size would have got past
    // it unmeasured.
    if (surface->w != size.width || surface->h != size.height) {
        SDL_FreeSurface(surface);
        problem = "decodes to another size than its header gives";
        return nullptr;
    }
    return surface;
}

// False is also the answer in doubt: pictures with a palette or a colour key get it without a look
// at their pixels, as do those with alpha in other than four bytes a pixel.
bool isOpaque(SDL_Surface* picture) {
    const SDL_PixelFormat* f = picture->format;
    Uint32 key = 0;
    if (SDL_GetColorKey(picture, &key) == 0) return false;
    if (f->palette) return false; // a palette may hold clear colours; not worth the look
    if (!f->Amask) return true;
    if (f->BytesPerPixel != 4) return false;
    const auto* rows = static_cast<const Uint8*>(picture->pixels);
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + std::size_t(y) * std::size_t(picture->pitch));
        for (int x = 0; x < picture->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

// The colour means something only on true: it is also written when the alpha check at the end
// fails.
bool isOneOpaqueColour(SDL_Surface* picture, Uint8& r, Uint8& g, Uint8& b) {
    const SDL_PixelFormat* f = picture->format;
    const int bytes = f->BytesPerPixel;
    if (picture->w <= 0 || picture->h <= 0 || bytes < 1 || bytes > 4 || SDL_MUSTLOCK(picture)) return false;
    const auto* rows = static_cast<const Uint8*>(picture->pixels);
    // Leaves out the padding that pitch may add to a row, whose bytes are not pixels. With three
    // bytes a pixel, byte 7 is compared with byte 1.
    const std::size_t rowBytes = std::size_t(picture->w) * std::size_t(bytes);
    // Every row the same bytes as the first, and the first one pixel over and over.
    for (std::size_t x = std::size_t(bytes); x < rowBytes; ++x)
        if (rows[x] != rows[x % std::size_t(bytes)]) return false;
    for (int y = 1; y < picture->h; ++y)
        if (std::memcmp(rows + std::size_t(y) * std::size_t(picture->pitch), rows, rowBytes) != 0) return false;
    Uint32 value = 0;
    std::memcpy(&value, rows, std::size_t(bytes)); // the machine's byte order, as SDL reads it
    // On such a machine the three copied bytes land in the upper part of value, and the shift
    // brings them down to the low 24 bits.
    if (bytes == 3 && SDL_BYTEORDER == SDL_BIG_ENDIAN) value >>= 8;
    Uint32 key = 0;
    // A picture made wholly of its colour key draws nothing, so it has no opaque colour.
    if (SDL_GetColorKey(picture, &key) == 0 && key == value) return false;
    Uint8 a = 0;
    SDL_GetRGBA(value, f, &r, &g, &b, &a);
    return a == SDL_ALPHA_OPAQUE;
}

} // namespace engine::render
