/*
 * Hands out the numbers of one batch at a time to the waiting helpers and to the caller, which
 * works along in run(). The batch lives in fields guarded by the mutex, and work() lets go of the
 * lock only while a task runs. forEachBand() cuts a picture into bands of rows and makes each band
 * a task.
 */
#include "frontend/sdl/WorkerPool.h"

#include "engine/Threads.h"

#include <algorithm>
#include <utility>

namespace skirmbox::sdl {

WorkerPool::WorkerPool(std::size_t threads)
{
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::size_t WorkerPool::helpersForThisMachine(std::size_t most)
{
    if (!engine::kHasThreads) return 0;
    // hardware_concurrency() may return 0 for unknown, which gives no helpers, as one core does.
    const std::size_t cores = std::thread::hardware_concurrency();
    return std::min(most, cores > 1 ? cores - 1 : 0);
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& task)
{
    std::unique_lock lock(mutex_);
    task_ = &task;
    next_ = 0;
    count_ = count;
    failure_ = nullptr;
    wake_.notify_all();
    work(lock);
    // No number is left to take by now, but helpers may still be inside the caller's task, which
    // must outlive them.
    done_.wait(lock, [this] { return running_ == 0; });
    task_ = nullptr;
    count_ = 0;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || next_ < count_; });
        if (stopping_) return;
        work(lock);
    }
}

void WorkerPool::work(std::unique_lock<std::mutex>& lock)
{
    while (next_ < count_) {
        const std::size_t index = next_++;
        const auto* task = task_;
        ++running_;
        lock.unlock();
        std::exception_ptr failed;
        try {
            (*task)(index);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        --running_;
        if (failed && !failure_) {
            failure_ = failed;
            next_ = count_; // what has not begun is left
        }
    }
    if (running_ == 0) done_.notify_all();
}

bool worthSharing(const WorkerPool* pool, int w, int h)
{
    // Below this a picture is done faster than the helpers are woken.
    constexpr long kWorthSharing = 128L * 128L;
    return pool && static_cast<long>(w) * h >= kWorthSharing;
}

void forEachBand(WorkerPool* pool, int height, int bandRows, const std::function<void(int first, int end)>& rows)
{
    bandRows = std::max(1, bandRows);
    // Rounded up so that the last band takes the rest: 100 rows in bands of 32 make 4 bands, the
    // last being rows 96 to 99. Height 0 makes none.
    const int bands = (height + bandRows - 1) / bandRows;
    const auto band = [&](std::size_t i) {
        const int first = static_cast<int>(i) * bandRows;
        rows(first, std::min(height, first + bandRows));
    };
    if (pool) {
        pool->run(static_cast<std::size_t>(bands), band);
    } else {
        for (int i = 0; i < bands; ++i) band(static_cast<std::size_t>(i));
    }
}

} // namespace skirmbox::sdl
