#pragma once

#include <cstdio>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct png_struct_def;
struct png_info_def;

namespace engine::platform {

// How hard zlib works on a written PNG; the pixels are the same either way.
enum class PngCompression { Small, Fast };

// What the renderer has drawn so far (before it is presented), as an opaque RGB picture;
// null when it can't be read back. The caller frees it.
SDL_Surface* readPixels(SDL_Renderer* renderer);
// Writes that picture as a PNG; false (with an error line naming the file) when it can't.
bool writePng(SDL_Renderer* renderer, const std::string& file, PngCompression compression = PngCompression::Small);
// Writes an RGB24 surface as a PNG; false (and an error line) when it can't.
bool savePng(SDL_Surface* rgb, const std::string& file, PngCompression compression);

// Writes an RGB24 surface as a PNG a few rows at a time, so the work can be spread over
// frames where there is no thread to give it to. A file that could not be finished is removed.
// It logs nothing (it may run on a worker): the caller reports error().
class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Opens `file` for `rgb`, which must outlive the writing; false when it can't.
    bool start(SDL_Surface* rgb, const std::string& file, PngCompression compression);
    // Writes rows for about `budgetMs` (all of them when negative); true once finished,
    // whether or not that went well (ok()).
    bool writeSome(double budgetMs);
    bool finished() const { return finished_; }
    bool ok() const { return finished_ && !failed_; }
    // Why it failed: "can't write the picture '<file>': <reason>".
    const std::string& error() const { return error_; }

private:
    bool writeRows(int until);
    bool end();
    void fail(const char* error);

    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    // Plain stdio rather than SDL's files: SDL keeps an error set on another thread in memory
    // of that thread's own, which a thread not made by SDL never frees.
    std::FILE* out_ = nullptr;
    SDL_Surface* rgb_ = nullptr;
    std::string file_;
    std::string part_; // what is written, until it is whole
    std::string error_;
    int row_ = 0;
    bool finished_ = false;
    bool failed_ = false;
};

} // namespace engine::platform
