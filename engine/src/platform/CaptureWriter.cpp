/*
 * Queues PNG jobs and hands their results back in the order they were queued. With threads,
 * start() wakes a single worker that encodes outside the lock; without them, writeSome() encodes
 * on the caller's thread in time slices. Both go through writeSlice(), and takeFinished() pops
 * what is done from the front. mutex_ guards the queue, the done flags and stopping_.
 */
#include "platform/CaptureWriter.hpp"

#include <SDL.h>

namespace engine::platform {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

} // namespace

CaptureWriter::~CaptureWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before the surfaces are freed, because the worker reads its job's pixels without the
    // lock. Not joinable when no capture was ever started.
    if (worker_.joinable()) worker_.join();
    // The writers go with their jobs: one not finished removes its half-written file.
    for (auto& job : jobs_) SDL_FreeSurface(job->result.pixels);
}

bool CaptureWriter::writeSlice(Job& job, double budgetMs) {
    if (!job.started) {
        job.started = true;
        job.writer.start(job.result.pixels, job.result.path, PngCompression::Small);
    }
    if (!job.writer.writeSome(budgetMs)) return false;
    job.result.ok = job.writer.ok();
    job.result.error = job.writer.error();
    return true;
}

void CaptureWriter::start(Director::CaptureRequest request, std::string path, SDL_Surface* rgb) {
    auto job = std::make_unique<Job>();
    job->result = {std::move(request), std::move(path), false, {}, rgb};
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!kThreads) return;
    // The worker is created at the first capture, under the lock, so it can't look at the queue
    // until start() returns.
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

void CaptureWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The front job that is not written yet; those before it are waiting to be taken.
        Job* job = nullptr;
        wake_.wait(lock, [&] {
            for (auto& j : jobs_)
                if (!j->done) {
                    job = j.get();
                    break;
                }
            return stopping_ || job;
        });
        // Checked before the job, so stopping drops what is still queued.
        if (stopping_) return;
        // The pointer stays good unlocked: the deque holds unique_ptrs, and takeFinished() pops
        // only done jobs.
        lock.unlock();
        // Only this thread touches a job until it is finished.
        writeSlice(*job, -1);
        lock.lock();
        job->done = true;
        done_.notify_all();
    }
}

void CaptureWriter::writeSome(double budgetMs) {
    if (kThreads) return;
    const std::uint64_t begun = SDL_GetPerformanceCounter();
    const double ticks = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    std::lock_guard lock(mutex_);
    for (auto& job : jobs_) {
        if (job->done) continue;
        const double spent = double(SDL_GetPerformanceCounter() - begun);
        if (spent >= ticks) return;
        // The next job gets what is left: with 6 ms and 2 ms spent, it may use 4 ms.
        job->done = writeSlice(*job, (ticks - spent) * 1000.0 / double(SDL_GetPerformanceFrequency()));
        if (!job->done) return;
    }
}

std::vector<CaptureWriter::Finished> CaptureWriter::takeFinished(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
        if (kThreads) {
            done_.wait(lock, [&] {
                for (auto& j : jobs_)
                    if (!j->done) return false;
                return true;
            });
        } else {
            for (auto& job : jobs_)
                if (!job->done) job->done = writeSlice(*job, -1);
        }
    }
    std::vector<Finished> out;
    // In order: a later capture is not reported before an earlier one.
    while (!jobs_.empty() && jobs_.front()->done) {
        out.push_back(std::move(jobs_.front()->result));
        jobs_.pop_front();
    }
    return out;
}

bool CaptureWriter::isBusy() {
    std::lock_guard lock(mutex_);
    // Written captures that nobody has taken yet count as busy too.
    return !jobs_.empty();
}

} // namespace engine::platform
