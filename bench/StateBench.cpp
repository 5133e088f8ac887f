// The save store's costs beside their baselines: a save (serialise and durable replace)
// beside the bare durable write of the same bytes, a load, and the collection's refresh
// with all 54 characters owned, and the start's reading of a history file of 100,000 keys
// beside reading its bytes alone and beside the JSON library's own linear parse of them.
#include "bench/TempDir.h"
#include "collection/SkirmersManager.h"
#include "frontend/headless/HeadlessGame.h"
#include "history/OpeningHistory.h"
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
    {
        HeadlessGame game(dir.path());
        for (auto& entry : game.store().saveSkirmerList.saveSkirmers) entry.IGetSkirmer = true;
        game.store().Save();
    }
    HeadlessGame owner(dir.path()); // a start that owns everyone
    auto& collection = static_cast<skirmbox::SkirmersManager&>(*owner.scene().instances().at("skirmersManager"));
    owner.dataDir().setWrites(engine::DataDir::Writes::Discarded);
    for (auto _ : state) {
        collection.object().hide();
        collection.object().show(); // the refresh runs on every showing
    }
}
BENCHMARK(CollectionRefreshAllOwned)->Unit(benchmark::kMicrosecond);

// A history whose openings name 100,000 kinds: what a runaway or hostile file could hold.
std::string historyOfManyKeys()
{
    std::string text = R"({"version":1,"openings":{)";
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"kind" : "\"kind") + std::to_string(i) + "\":1";
    text += R"(},"coins":0,"gems":0,"powerPoints":0,"newSkirmers":[],"starPowers":[],"gadgets":[],)"
            R"("expected":{"coins":0,"gems":0,"powerPoints":0,"newSkirmers":0}})";
    return text;
}

void HistoryLoadManyKeys(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    const std::string text = historyOfManyKeys();
    game.dataDir().replace(skirmbox::OpeningHistory::kFileName, text);
    auto& history = static_cast<skirmbox::OpeningHistory&>(*game.scene().instances().at("openingHistory"));
    for (auto _ : state) {
        history.awake();
        if (history.history.openings.size() != 100000) state.SkipWithError("the history was not read whole");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(HistoryLoadManyKeys)->Unit(benchmark::kMillisecond);

void HistoryReadBytesManyKeys(benchmark::State& state)
{
    skirmbox::bench::TempDir dir;
    HeadlessGame game(dir.path());
    const std::string text = historyOfManyKeys();
    game.dataDir().replace(skirmbox::OpeningHistory::kFileName, text);
    for (auto _ : state) benchmark::DoNotOptimize(game.dataDir().read(skirmbox::OpeningHistory::kFileName));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(HistoryReadBytesManyKeys)->Unit(benchmark::kMillisecond);

// The JSON library's own reading of the same bytes into its unordered document: linear in
// the input, what a linear reader cannot do much better than.
void HistoryLibraryParseManyKeys(benchmark::State& state)
{
    const std::string text = historyOfManyKeys();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(HistoryLibraryParseManyKeys)->Unit(benchmark::kMillisecond);

} // namespace
