#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;
struct png_struct_def;
struct png_info_def;

namespace engine::render {

// Decodes a PNG a few rows at a time, so a thread with no worker to hand the work to can spread
// it over frames. Interlaced PNGs can't be read so; start() says, and the caller decodes them
// whole. Every picture comes out as 8-bit RGBA.
class PngSlices {
public:
    PngSlices() = default;
    ~PngSlices();
    PngSlices(const PngSlices&) = delete;
    PngSlices& operator=(const PngSlices&) = delete;

    // Reads the file and its header; false when it can't be read a slice at a time (problem
    // says why: unreadable, broken, interlaced).
    bool start(const std::string& path, std::string& problem);
    // Decodes rows for about `budgetMs` (all that are left when negative); true once finished.
    bool readSome(double budgetMs);
    // The picture once finished (the caller frees it), null when it failed (problem() says).
    SDL_Surface* take();
    const std::string& problem() const { return problem_; }

private:
    bool fail(const std::string& why);

    std::string file_;
    std::size_t read_ = 0; // bytes of file_ handed to libpng
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int row_ = 0;
    bool finished_ = false;
    std::string problem_;

    friend struct PngSlicesIo;
};

} // namespace engine::render
