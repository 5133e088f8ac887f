#include "engine/PlatformServices.h"

namespace engine {

PlatformServices::PlatformServices(Log::Sink sink, const DataDir& dataDir, std::uint64_t seed)
    : log_(std::move(sink)), random_(seed), dataDir_(dataDir)
{
    restart();
}

void PlatformServices::restart()
{
    scheduler_.emplace(dispatcher_);
    preferences_.emplace(dataDir_, log_);
}

Platform PlatformServices::platform(AudioOutput& audio, AdService& adverts, Browser& browser, std::string adsGameId)
{
    return Platform{log_, dispatcher_, *scheduler_, random_, *preferences_, dataDir_, audio, adverts, browser, std::move(adsGameId)};
}

} // namespace engine
