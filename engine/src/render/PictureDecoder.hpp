#pragma once

#include "render/PngSlices.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

struct SDL_Surface;

namespace engine::render {

// Decodes picture files into surfaces on a worker thread, so that the next screen's pictures
// are ready before the fade shows it. Only the renderer's thread may turn a surface into a
// texture, so results wait here until it takes them. Keys are the pictures' owners; an owner
// that goes away forgets its key first. Where there are no threads (a browser build without
// them) the asking thread decodes instead, a few rows at a time in the time it gives.
class PictureDecoder {
public:
    enum class Where { Worker, ThisThread };

    struct Result {
        SDL_Surface* surface = nullptr; // the caller frees it
        std::string error;              // why there is none
    };

    // Reads a whole file. Tests stand in for it to hold the worker or make it throw.
    using Reader = std::function<Result(const std::string& path)>;

    explicit PictureDecoder(Where where = kDefault) : where_(where) {}
    PictureDecoder(Where where, Reader reader) : where_(where), reader_(std::move(reader)) {}
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues `path` for `key` (the worker starts with the first request).
    void request(const void* key, std::string path);
    // With no worker: decodes what is queued, in order, for about `budgetMs` (a few rows at
    // least). A picture may be left half done for the next call. With a worker there is nothing to do.
    void decodeSome(double budgetMs);
    bool hasWorker() const { return where_ == Where::Worker; }
    bool isReady(const void* key);
    // The picture of `key`: the worker's result when it has one (waited for while it is being
    // decoded), otherwise decoded here at once.
    Result take(const void* key, const std::string& path);
    // Makes `surface` (taken over) the result for `key`, as if the worker had decoded it.
    void give(const void* key, SDL_Surface* surface);
    // Drops a queued request or a result nobody took; a decode under way is thrown away.
    void forget(const void* key);
    // Ends the worker and frees every result; a later request starts it again.
    void stop();

    // The one the textures use.
    static PictureDecoder& shared();

private:
    struct Job {
        const void* key;
        std::string path;
    };
    void work();
    // The reader's result, or its failure said in `error`: a throw must not end the worker.
    Result decode(const std::string& path) const;

    std::mutex mutex_;
    std::condition_variable wake_; // a job or stop for the worker
    std::condition_variable done_; // a result for a waiting take()
    std::deque<Job> queue_;
    std::unordered_map<const void*, Result> ready_;
    const void* busy_ = nullptr; // the key being decoded
    bool busyForgotten_ = false;
    bool stopping_ = false;
    std::thread worker_;
    const Where where_;
    const Reader reader_; // none: loadPicture
    // With no worker: the picture being read a slice at a time.
    std::unique_ptr<PngSlices> slicing_;
    Job sliced_{};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr Where kDefault = Where::ThisThread;
#else
    static constexpr Where kDefault = Where::Worker;
#endif
};

} // namespace engine::render
