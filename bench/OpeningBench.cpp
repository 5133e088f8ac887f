// Opening a mega box end to end (the roll and every reveal tap, each save written durably
// to a real directory) against durably writing the same save file as many times with
// nothing else: the game's own work should add little to the disk's.
#include "boxes/BoxController.h"
#include "engine/Platform.h"
#include "frontend/headless/ScriptPlatform.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace skirmbox;

struct Game {
    std::filesystem::path dir;
    engine::Log log;
    engine::Dispatcher dispatcher{log};
    engine::Scheduler scheduler{dispatcher};
    engine::Random random;
    std::unique_ptr<engine::DataDir> dataDir;
    std::unique_ptr<engine::Preferences> preferences;
    headless::ScriptAudio audio{[](const std::string&) {}};
    headless::ScriptAdverts adverts{[](const std::string&) {}};
    headless::ScriptBrowser browser{[](const std::string&) {}};
    std::unique_ptr<engine::Platform> platform;
    Content content;
    std::unique_ptr<GameScene> scene;

    Game()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "skirmbox-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        dataDir = std::make_unique<engine::DataDir>(dir);
        preferences = std::make_unique<engine::Preferences>(*dataDir, log);
        platform = std::make_unique<engine::Platform>(
            engine::Platform{log, dispatcher, scheduler, random, *preferences, *dataDir, audio, adverts, browser});
        engine::JsonError error;
        std::vector<std::string> problems;
        content = readContent(*engine::parseJson(builtInContentText(), kContentMaxDepth, error), problems);
        scene = std::make_unique<GameScene>(*platform, content);
        scene->start();
        store().saveSkirmerList.IsAccept = true;
    }
    ~Game()
    {
        scene.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    JSONScript& store() { return static_cast<JSONScript&>(*scene->instances().at("jsonScript")); }
    BoxController& megaBox() { return static_cast<BoxController&>(*scene->instances().at("boxController.megabox")); }

    void openOnce()
    {
        BoxController& box = megaBox();
        box.OpenBox();
        do box.ShowNextDrop();
        while (box.RewardObj->active());
    }
};

// Saves per opening as the opening benchmark measured them, for the baseline after it.
double g_savesPerOpening = 0;

void MegaBoxOpening(benchmark::State& state)
{
    Game game;
    game.megaBox().object().show();
    const std::uint64_t before = game.store().saveCount();
    for (auto _ : state) game.openOnce();
    const double saves = static_cast<double>(game.store().saveCount() - before);
    g_savesPerOpening = saves / static_cast<double>(state.iterations());
    state.counters["saves_per_opening"] = g_savesPerOpening;
}
BENCHMARK(MegaBoxOpening)->Unit(benchmark::kMicrosecond);

// As many durable writes of the same save file per iteration as an opening makes on
// average (carrying the fraction over), with nothing else.
void DurableSavesOnly(benchmark::State& state)
{
    Game game;
    const std::string text = writeSave(game.store().saveSkirmerList);
    double owed = 0;
    std::uint64_t writes = 0;
    for (auto _ : state) {
        owed += g_savesPerOpening;
        for (; owed >= 1; owed -= 1, ++writes) game.dataDir->replace(JSONScript::kFileName, text);
    }
    state.counters["saves_per_opening"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
}
BENCHMARK(DurableSavesOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
