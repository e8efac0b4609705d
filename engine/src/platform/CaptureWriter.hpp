#pragma once

#include "engine/Director.hpp"
#include "platform/RendererPng.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine::platform {

// Writes the screen captures' PNG files away from the frame that read them back: on a worker
// thread, or, in a browser build without threads, a slice of rows per frame. Each capture
// keeps its pixels, so what shows it need not read the file again.
class CaptureWriter {
public:
    struct Finished {
        Director::CaptureRequest request;
        std::string path;
        bool ok = false;
        std::string error;             // when not ok
        SDL_Surface* pixels = nullptr; // the caller's to free
    };

    CaptureWriter() = default;
    // Waits for a file being written; unfinished ones are dropped unreported.
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // Writes `rgb` (RGB24, taken over) to `path` for `request`.
    void start(Director::CaptureRequest request, std::string path, SDL_Surface* rgb);
    // Without threads: writes for about `budgetMs`. With a worker there is nothing to do.
    void writeSome(double budgetMs);
    // The captures written since the last call, in the order they were started; with `wait`,
    // every one started is written first.
    std::vector<Finished> takeFinished(bool wait);
    bool isBusy();

private:
    struct Job {
        Finished result;
        PngWriter writer;
        bool started = false;
        bool done = false; // under the mutex: the writer is finished and no thread touches it
    };
    void work();
    static bool writeSlice(Job& job, double budgetMs);

    std::mutex mutex_;
    std::condition_variable wake_;          // a job, or stop, for the worker
    std::condition_variable done_;          // a job finished
    std::deque<std::unique_ptr<Job>> jobs_; // oldest first; the worker writes the front one
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine::platform
