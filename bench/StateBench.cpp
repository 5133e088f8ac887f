// The save store's costs beside their baselines: a save (serialise and durable replace)
// beside the bare durable write of the same bytes, a load, and the collection's refresh
// with all 54 characters owned.
#include "bench/TempDir.h"
#include "collection/SkirmersManager.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <benchmark/benchmark.h>

namespace {

using skirmbox::JSONScript;
using skirmbox::headless::HeadlessGame;

void Save(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    for (auto _ : state) game.store().Save();
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

void BareDurableWrite(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    const std::string text = skirmbox::writeSave(game.store().saveSkirmerList);
    for (auto _ : state) game.dataDir().replace(JSONScript::kFileName, text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BareDurableWrite)->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    for (auto _ : state) game.store().Load();
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

void CollectionRefreshAllOwned(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    for (auto& entry : game.store().saveSkirmerList.saveSkirmers) entry.IGetSkirmer = true;
    game.store().Save();
    HeadlessGame owner(dir.path()); // a start that owns everyone
    auto& collection = static_cast<skirmbox::SkirmersManager&>(*owner.scene().instances().at("skirmersManager"));
    owner.dataDir().setWrites(engine::DataDir::Writes::Discarded);
    for (auto _ : state) {
        collection.object().hide();
        collection.object().show(); // the refresh runs on every showing
    }
}
BENCHMARK(CollectionRefreshAllOwned)->Unit(benchmark::kMicrosecond);

} // namespace
