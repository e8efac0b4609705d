/*
 * Keeps the jobs and results that a worker and the asking thread share under mutex_, or, without a
 * worker, decodes the queue in slices within a given time. request() queues a job, work() or
 * decodeSome() turns it into an entry in ready_, and take() moves that entry out or decodes on the
 * spot. An entry owns its surface until take() hands it over. The worker decodes with mutex_
 * released, so busy_ and busyForgotten_ carry word between it and the other methods meanwhile.
 */
#include "render/PictureDecoder.hpp"

#include "render/PictureFile.hpp"
#include "render/PngSlices.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace engine::render {

PictureDecoder& PictureDecoder::shared() {
    // Never destroyed: textures freed during static teardown still forget their keys here.
    static auto* decoder = new PictureDecoder;
    return *decoder;
}

PictureDecoder::~PictureDecoder() { stop(); }

PictureDecoder::Result PictureDecoder::decode(const std::string& path) const {
    try {
        if (reader_) return reader_(path);
        Result r;
        r.surface = loadPicture(path, r.error);
        return r;
    } catch (const std::exception& e) {
        Result r;
        r.error = "decoding failed: ";
        r.error += e.what();
        return r;
    } catch (...) {
        Result r;
        r.error = "decoding failed";
        return r;
    }
}

void PictureDecoder::request(const void* key, std::string path) {
    std::lock_guard lock(mutex_);
    if (where_ == Where::ThisThread) {
        queue_.push_back({key, std::move(path)});
        return;
    }
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    // Not joinable before the first request and again once stop() has joined it, so both cases
    // start a thread here. stopping_ must be false by then, or the new worker would return at
    // once.
    if (!worker_.joinable()) {
        // SDL_image sets itself up on first use; do that here, not on two threads at once.
        IMG_Init(IMG_INIT_PNG);
        stopping_ = false;
        worker_ = std::thread([this] { work(); });
    }
    queue_.push_back({key, std::move(path)});
    wake_.notify_one();
#endif
}

// A failure counts as ready too: it is kept as an entry with an error and no surface.
bool PictureDecoder::isReady(const void* key) {
    std::lock_guard lock(mutex_);
    return ready_.count(key) > 0;
}

void PictureDecoder::decodeSome(double budgetMs) {
    if (where_ != Where::ThisThread) return;
    const std::uint64_t begun = SDL_GetPerformanceCounter();
    const double ticks = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    auto left = [&] {
        return (ticks - double(SDL_GetPerformanceCounter() - begun)) * 1000.0 / double(SDL_GetPerformanceFrequency());
    };
    std::lock_guard lock(mutex_);
    // At least a slice, however little time is left.
    for (bool first = true; first || left() > 0; first = false) {
        if (!slicing_) {
            if (queue_.empty()) return;
            sliced_ = std::move(queue_.front());
            queue_.pop_front();
            // Measured first, so a file that claims a huge size is refused before anything is
            // allocated for it; what can't be sliced is decoded whole.
            PictureSize size;
            std::string problem;
            auto slices = std::make_unique<PngSlices>();
            if (!readPictureSize(sliced_.path, size, problem) || !slices->start(sliced_.path, problem)) {
                ready_[sliced_.key] = decode(sliced_.path);
                continue;
            }
            slicing_ = std::move(slices);
        }
        // A negative budget would mean all the rows that are left, so overrun time is passed as 0,
        // which still reads one group of rows. On false, slicing_ stays in place for the next
        // call.
        if (!slicing_->readSome(std::max(0.0, left()))) return;
        Result& slot = ready_[sliced_.key];
        SDL_FreeSurface(slot.surface);
        slot = Result{slicing_->take(), slicing_->problem()};
        slicing_.reset();
    }
}

// The key must not be null: busy_ is null while no job runs, so the wait below would not end.
PictureDecoder::Result PictureDecoder::take(const void* key, const std::string& path) {
    std::unique_lock lock(mutex_);
    if (slicing_ && sliced_.key == key) {
        // Half done: the rest now.
        slicing_->readSome(-1);
        Result r{slicing_->take(), slicing_->problem()};
        slicing_.reset();
        if (r.surface) return r;
        lock.unlock();
        return decode(path);
    }
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != queue_.end()) queue_.erase(queued);
    // The wait releases mutex_ so the worker can store its result. The worker clears busy_ under
    // the same lock, so the lookup below finds what it stored.
    done_.wait(lock, [&] { return busy_ != key; });
    if (auto it = ready_.find(key); it != ready_.end()) {
        Result r = std::move(it->second);
        ready_.erase(it);
        return r;
    }
    lock.unlock();
    return decode(path);
}

void PictureDecoder::give(const void* key, SDL_Surface* surface) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Job& j) { return j.key == key; });
    // The worker checks this after decoding and drops its own result, which would otherwise
    // replace the given surface.
    if (busy_ == key) busyForgotten_ = true;
    if (slicing_ && sliced_.key == key) slicing_.reset();
    Result& slot = ready_[key];
    SDL_FreeSurface(slot.surface);
    slot = Result{surface, {}};
}

// Does not wait for a decode under way, only marks it. The key is compared but not dereferenced,
// so its owner may go at once.
void PictureDecoder::forget(const void* key) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Job& j) { return j.key == key; });
    if (busy_ == key) busyForgotten_ = true;
    if (slicing_ && sliced_.key == key) slicing_.reset();
    if (auto it = ready_.find(key); it != ready_.end()) {
        SDL_FreeSurface(it->second.surface);
        ready_.erase(it);
    }
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = job.key;
        // Reset for each job, so that a mark meant for the previous one does not discard this
        // result.
        busyForgotten_ = false;
        lock.unlock();
        Result r = decode(job.path);
        lock.lock();
        if (!busyForgotten_) {
            try {
                Result& slot = ready_[job.key];
                SDL_FreeSurface(slot.surface); // asked twice: the newer one counts
                // Leaves null behind, so the free below touches only a surface that was not kept.
                slot.surface = std::exchange(r.surface, nullptr);
                slot.error = std::move(r.error);
            } catch (const std::bad_alloc&) {
                // Nowhere to keep it: take() decodes it again.
            }
        }
        SDL_FreeSurface(r.surface);
        busy_ = nullptr;
        done_.notify_all();
    }
}

void PictureDecoder::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_one();
    // Joined with mutex_ free, since the worker needs it to finish its last decode. That decode
    // may still store a result, so the results are freed only after the join.
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    slicing_.reset();
    for (auto& [key, r] : ready_) SDL_FreeSurface(r.surface);
    ready_.clear();
}

} // namespace engine::render
