#pragma once
// The balance simulator's work: openings of one box kind on copies of a starting state,
// with the game's own roll and reveal bookings (DropSimulation), split over threads. Each
// thread has a copy of the state and random sources of its own, so nothing is shared but
// the read-only starting state and a progress count; the game's state and the random
// source of real openings are never involved.
//
// Stream k draws from engine::Random(streamSeed(seed, k)); stream 0 uses the seed itself,
// so that a single thread draws exactly what an engine::Random(seed) gives. Plain openings
// run as one stream per thread, each from the state as it stands (as the odds screen's);
// their figures depend on the seed and the thread count only. Runs to completion
// are one stream each, whatever thread runs them, so their figures depend on the seed alone.
#include "boxes/Box.h"
#include "simulation/CollectionGoal.h"
#include "simulation/OpeningTally.h"
#include "simulation/OpeningsNeeded.h"
#include "engine/Random.h"
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skirmbox {

class BalanceSimulator {
public:
    // `all` and `owned` as the player profile holds them. They and `save` are only read,
    // from every thread, and must stay unchanged while a simulation runs.
    BalanceSimulator(const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned, const SaveSkirmerList& save);

    struct Settings {
        std::uint64_t seed = engine::Random::kDefaultSeed;
        unsigned threads = 1; // at least one is used
        // Called on the calling thread about ten times a second while the work goes on,
        // with the openings (plain) or runs (to completion) done so far.
        std::function<void(std::uint64_t done)> onProgress;
    };

    // `count` openings, split as evenly as can be over the threads' streams. A run-time
    // error of the roll on any thread is raised here once every thread has stopped.
    OpeningTally openings(const Box& box, std::uint64_t count, const Settings& settings) const;

    // `runs` independent runs from the starting state, each opening until the goal is met or
    // `maxOpenings` openings were made (the run then counts as unfinished, at the bound).
    OpeningsNeeded untilComplete(const Box& box, const CollectionGoal& goal, std::uint64_t runs,
                                 std::uint64_t maxOpenings, const Settings& settings) const;

    static std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t stream);

private:
    const std::vector<Skirmer*>& all_;
    const std::vector<Skirmer*>& owned_;
    const SaveSkirmerList& save_;
};

} // namespace skirmbox
