#include "frontend/headless/HeadlessGame.h"

#include "boxes/BoxController.h"
#include "boxes/Drop.h"
#include "frontend/headless/ContentLoader.h"
#include "state/JSONScript.h"

#include <stdexcept>

namespace skirmbox::headless {

namespace {
constexpr std::size_t kKeptLogLines = 4096;
}

HeadlessGame::HeadlessGame(const std::filesystem::path& dataDir, std::uint64_t seed)
    : dataDir_(dataDir), services_(
                             [this](std::string_view line) {
                                 logLines_.emplace_back(line);
                                 if (logLines_.size() > kKeptLogLines) logLines_.pop_front();
                             },
                             dataDir_, seed),
      platform_(services_.platform(audio_, adverts_, browser_))
{
    content_ = builtInContent();
    Drop::resetProcessState();
    scene_ = std::make_unique<GameScene>(platform_, content_);
    scene_->start();
}

HeadlessGame::~HeadlessGame()
{
    scene_.reset();
    adverts_.setListener(nullptr);
}

JSONScript& HeadlessGame::store() const { return static_cast<JSONScript&>(*scene_->instances().at("jsonScript")); }

BoxController& HeadlessGame::boxScreen(const std::string& kind) const
{
    return static_cast<BoxController&>(*scene_->instances().at("boxController." + kind));
}

void HeadlessGame::openBox(const std::string& kind)
{
    BoxController& box = boxScreen(kind);
    box.object().show();
    box.dispatch("open a box", "OpenBox");
    do box.dispatch("reveal", "ShowNextDrop");
    while (box.RewardObj->active());
    constexpr double kCountdownSeconds = 3.5;
    engine::Scheduler& scheduler = services_.scheduler();
    scheduler.runUntil(scheduler.now() + engine::secondsToTicks(kCountdownSeconds));
}

} // namespace skirmbox::headless
