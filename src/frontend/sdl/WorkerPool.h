#pragma once
// A few threads kept waiting for work, so that the window can spread the painting of a big
// picture over the machine's cores without starting threads for each picture.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace skirmbox::sdl {

class WorkerPool {
public:
    // `threads` helpers besides the caller; 0 runs everything on the caller's thread.
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One helper for each core but the caller's, at most `most`.
    static std::size_t helpersForThisMachine(std::size_t most);
    std::size_t threads() const { return threads_.size(); }

    // Runs task(0) ... task(count - 1), on the helpers and the calling thread, and returns
    // when all have ended. If any throws, the first exception is thrown here once all have
    // ended; the tasks not yet begun are not run.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    void serve();
    // Takes and runs tasks of the current batch until none is left.
    void work(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t next_ = 0, count_ = 0, running_ = 0;
    std::exception_ptr failure_;
    bool stopping_ = false;
};

// Whether a w x h picture is worth waking the pool's helpers for (and there is a pool).
bool worthSharing(const WorkerPool* pool, int w, int h);

// Runs rows(first, end) for each band of `bandRows` rows of [0, height): on the pool's threads,
// or on this one with no pool.
void forEachBand(WorkerPool* pool, int height, int bandRows, const std::function<void(int first, int end)>& rows);

} // namespace skirmbox::sdl
