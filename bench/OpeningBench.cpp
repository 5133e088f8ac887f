// Opening a mega box end to end (the roll and every reveal tap, each save written durably
// to a real directory) against durably writing the same save file as many times with
// nothing else: the game's own work should add little to the disk's.
#include "bench/TempDir.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using skirmbox::JSONScript;
using skirmbox::headless::HeadlessGame;

// Saves per opening as the opening benchmark measured them, for the baseline after it.
double g_savesPerOpening = 0;

void MegaBoxOpening(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    game.openBox("megabox"); // the first opening works out the luck figures' odds once
    const std::uint64_t before = game.dataDir().replaceCount();
    for (auto _ : state) game.openBox("megabox");
    // Every durable write counts: the save's and the history's.
    g_savesPerOpening = static_cast<double>(game.dataDir().replaceCount() - before) / static_cast<double>(state.iterations());
    state.counters["saves_per_opening"] = g_savesPerOpening;
}
BENCHMARK(MegaBoxOpening)->Unit(benchmark::kMicrosecond);

// As many durable writes of the same save file per iteration as an opening makes on
// average (carrying the fraction over), with nothing else.
void DurableSavesOnly(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    const std::string text = skirmbox::writeSave(game.store().saveSkirmerList);
    double owed = 0;
    std::uint64_t writes = 0;
    for (auto _ : state) {
        owed += g_savesPerOpening;
        for (; owed >= 1; owed -= 1, ++writes) game.dataDir().replace(JSONScript::kFileName, text);
    }
    state.counters["saves_per_opening"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
}
BENCHMARK(DurableSavesOnly)->Unit(benchmark::kMicrosecond);

} // namespace

