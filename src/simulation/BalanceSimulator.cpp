#include "simulation/BalanceSimulator.h"

#include "engine/RuntimeError.h"
#include "engine/Threads.h"
#include "simulation/DropSimulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace skirmbox {
namespace {

// Openings counted locally before they are added to the shared progress count, so that
// threads do not contend for it at every opening.
constexpr std::uint64_t kProgressBatch = 4096;

// Runs `work(thread)` on `threads` threads and waits for all of them, calling `onProgress`
// with the shared count about ten times a second meanwhile. The first exception a thread
// raised is raised again here, after every thread has ended.
void onThreads(unsigned threads, const std::atomic<std::uint64_t>& done, const BalanceSimulator::Settings& settings,
               const std::function<void(unsigned)>& work)
{
    if (!engine::kHasThreads) {
        for (unsigned t = 0; t < threads; ++t) work(t);
        if (settings.onProgress) settings.onProgress(done.load());
        return;
    }
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = threads;
    std::exception_ptr failure;
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            std::exception_ptr raised;
            try {
                work(t);
            } catch (...) {
                raised = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            if (raised && !failure) failure = raised;
            if (--running == 0) finished.notify_all();
        });
    }
    {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            if (!settings.onProgress) continue;
            lock.unlock();
            settings.onProgress(done.load(std::memory_order_relaxed));
            lock.lock();
        }
    }
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
    if (settings.onProgress) settings.onProgress(done.load());
}

} // namespace

BalanceSimulator::BalanceSimulator(const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned, const SaveSkirmerList& save)
    : all_(all), owned_(owned), save_(save)
{
}

std::uint64_t BalanceSimulator::streamSeed(std::uint64_t seed, std::uint64_t stream)
{
    if (stream == 0) return seed;
    // splitmix64's finaliser over the seed and the stream's number: nearby streams (and
    // nearby seeds) get unrelated sources.
    std::uint64_t z = seed + stream * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

OpeningTally BalanceSimulator::openings(const Box& box, std::uint64_t count, const Settings& settings) const
{
    const unsigned threads = std::max(settings.threads, 1u);
    std::vector<OpeningTally> tallies(threads);
    std::atomic<std::uint64_t> done{0};
    onThreads(threads, done, settings, [&](unsigned t) {
        const std::uint64_t mine = count / threads + (t < count % threads ? 1 : 0);
        DropSimulation simulation(all_, owned_, save_);
        engine::Random random(streamSeed(settings.seed, t));
        // Counted apart from the other threads' (their tallies side by side would share cache
        // lines) and handed over at the end.
        OpeningTally tally;
        // Each opening starts from the state as it stands, as the odds screen's do: the
        // figures are those of the player's next box.
        for (std::uint64_t i = 0; i < mine; ++i) {
            tally.add(simulation.openFromStart(box, random));
            if ((i + 1) % kProgressBatch == 0) done.fetch_add(kProgressBatch, std::memory_order_relaxed);
        }
        done.fetch_add(mine % kProgressBatch, std::memory_order_relaxed);
        tallies[t] = tally;
    });
    // Merged in the streams' order, so that the sums come out the same every time.
    OpeningTally total;
    for (const OpeningTally& tally : tallies) total.merge(tally);
    return total;
}

OpeningsNeeded BalanceSimulator::untilComplete(const Box& box, const CollectionGoal& goal, std::uint64_t runs,
                                               std::uint64_t maxOpenings, const Settings& settings) const
{
    const unsigned threads = static_cast<unsigned>(std::clamp<std::uint64_t>(settings.threads, 1, std::max<std::uint64_t>(runs, 1)));
    // (Where a size is 32 bits, more runs than it counts could not be held anyway.)
    if (runs > std::numeric_limits<std::size_t>::max() / sizeof(std::uint64_t))
        throw engine::RuntimeError("simulate: " + std::to_string(runs) + " runs are more than this build can hold");
    std::vector<std::uint64_t> perRun(static_cast<std::size_t>(runs), 0);
    std::atomic<std::uint64_t> unfinished{0}; // runs stopped at the bound, without completing
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    onThreads(threads, done, settings, [&](unsigned) {
        DropSimulation simulation(all_, owned_, save_);
        for (std::uint64_t run = next++; run < runs; run = next++) {
            simulation.reset();
            engine::Random random(streamSeed(settings.seed, run));
            std::size_t found = 0;
            std::uint64_t opened = 0;
            while (found < goal.toFind() && opened < maxOpenings) {
                const OpeningSummary opening = simulation.open(box, random);
                ++opened;
                if (opening.newSkirmer && goal.counts(*opening.newSkirmer)) ++found;
            }
            perRun[static_cast<std::size_t>(run)] = opened;
            if (found < goal.toFind()) unfinished.fetch_add(1, std::memory_order_relaxed);
            done.fetch_add(1, std::memory_order_relaxed);
        }
    });
    return OpeningsNeeded(std::move(perRun), unfinished.load());
}

} // namespace skirmbox
