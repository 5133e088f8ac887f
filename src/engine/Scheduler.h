#pragma once
// Delayed calls and timed routines on one clock. The clock is virtual in the script runner
// and follows real time in the window; the game cannot tell. Every call runs through the
// dispatch point. Entries belong to an owner (a component): routines stop when their owner
// is hidden or goes, delayed calls only when it goes.
#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Scheduler {
public:
    explicit Scheduler(const Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    Ticks now() const { return now_; }

    void callLater(const void* owner, double seconds, std::string what, std::function<void()> call);
    void startRoutine(const void* owner, Routine routine);
    void stopRoutinesOf(const void* owner);
    // Drops the owner's delayed calls named `what` that have not run yet.
    void cancelCalls(const void* owner, std::string_view what);
    void forget(const void* owner);

    // The due time of the earliest entry, or max() when there is none.
    Ticks nextDue() const;
    // Moves the clock to `time` (never backwards) and runs every entry due by then, in due
    // order, including entries that those entries schedule for no later than `time`.
    void runUntil(Ticks time);
    bool empty() const { return entries_.empty(); }
    // Moves the clock forward without running anything.
    void advanceClock(Ticks time) { now_ = std::max(now_, time); }

private:
    struct Entry {
        const void* owner;
        bool routine;
        std::string what;
        std::function<void()> call;
    };
    struct RoutineState {
        Routine routine;
        std::size_t next = 0;
    };
    using Key = std::pair<Ticks, std::uint64_t>;
    Key schedule(Ticks due, Entry entry);
    void runRoutineStep(const void* owner, const std::shared_ptr<RoutineState>& state);

    const Dispatcher& dispatcher_;
    Ticks now_ = 0;
    std::uint64_t sequence_ = 0;
    std::map<Key, Entry> entries_;
};

} // namespace engine
