#pragma once
// The whole game in one object, without a window: a platform of stand-ins on a data
// directory, the built-in (or a given) content, and the scene, started. For tools that
// drive the game from code: benchmarks, the crash and soak tests.
#include "engine/PlatformServices.h"
#include "frontend/headless/ScriptPlatform.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <filesystem>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace skirmbox {
class BoxController;
class JSONScript;
}

namespace skirmbox::headless {

class HeadlessGame {
public:
    // Raises std::runtime_error when the content does not read or check.
    explicit HeadlessGame(const std::filesystem::path& dataDir, std::uint64_t seed = engine::Random::kDefaultSeed);
    ~HeadlessGame();

    engine::DataDir& dataDir() { return dataDir_; }
    engine::Random& random() { return services_.random(); }
    GameScene& scene() { return *scene_; }
    // The latest log lines (the oldest go beyond a few thousand, so long runs stay flat).
    const std::deque<std::string>& logLines() const { return logLines_; }

    JSONScript& store() const;
    BoxController& boxScreen(const std::string& kind) const; // "box", "bigBox", "megabox"
    // Shows the box screen (its sync runs), opens one box and taps through every stage,
    // then lets the clock run on long enough for a countdown it started to end (without
    // frames: nothing here draws).
    void openBox(const std::string& kind);

private:
    std::deque<std::string> logLines_;
    engine::DataDir dataDir_;
    engine::PlatformServices services_;
    ScriptAudio audio_{[](const std::string&) {}};
    ScriptAdverts adverts_{[](const std::string&) {}};
    ScriptBrowser browser_{[](const std::string&) {}};
    engine::Platform platform_;
    Content content_;
    std::unique_ptr<GameScene> scene_;
};

} // namespace skirmbox::headless
