// The balance simulator's speed on the built-in content and its initial save, single
// threaded: a plain run of a million openings of each box kind, as `skirmbox simulate --box
// KIND --openings 1000000` makes them (each from the state as it stands, on one thread), and
// single openings from the starting state, as the odds screen makes them. The figure to read
// is items_per_second: openings per second.
#include "simulation/BalanceSimulator.h"
#include "simulation/DropSimulation.h"
#include "simulation/OpeningTally.h"
#include "boxes/StartingCollection.h"
#include "engine/Json.h"
#include "scene/Content.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace skirmbox;

const Content& builtIn() { return builtInContent(); }

const Box& boxNamed(const std::string& kind)
{
    for (const Box& box : builtIn().boxes)
        if (box.name == kind) return box;
    throw std::runtime_error("no box kind " + kind);
}

constexpr std::uint64_t kOpeningsPerRun = 1'000'000;

void SimulatedOpenings(benchmark::State& state, const std::string& kind)
{
    const Box& box = boxNamed(kind);
    const StartingCollection start(builtIn().skirmers, builtIn().initialSave);
    const BalanceSimulator simulator(start.all(), start.owned(), start.save());
    BalanceSimulator::Settings settings;
    for (auto _ : state) {
        const OpeningTally tally = simulator.openings(box, kOpeningsPerRun, settings);
        benchmark::DoNotOptimize(tally.coins().mean);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kOpeningsPerRun));
}
BENCHMARK_CAPTURE(SimulatedOpenings, box, std::string("box"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SimulatedOpenings, bigBox, std::string("bigBox"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SimulatedOpenings, megabox, std::string("megabox"))->Unit(benchmark::kMillisecond)->UseRealTime();

void OpeningFromStart(benchmark::State& state, const std::string& kind)
{
    const Box& box = boxNamed(kind);
    const StartingCollection start(builtIn().skirmers, builtIn().initialSave);
    DropSimulation simulation(start.all(), start.owned(), start.save());
    engine::Random random;
    OpeningTally tally;
    for (auto _ : state) tally.add(simulation.openFromStart(box, random));
    benchmark::DoNotOptimize(tally.coins().mean);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(OpeningFromStart, box, std::string("box"));
BENCHMARK_CAPTURE(OpeningFromStart, megabox, std::string("megabox"));

} // namespace
