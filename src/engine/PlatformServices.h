#pragma once
// The platform services that every front end, tool and test fixture makes the same way,
// and the platform made of them and of the front end's own audio, adverts and browser:
// the log (written to the front end's sink), the dispatch point, the clock and scheduler,
// the random source and the preferences. The data directory and the front end's services
// belong to the front end and must outlive this and every platform it made.
#include "engine/Platform.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class PlatformServices {
public:
    PlatformServices(Log::Sink sink, const DataDir& dataDir, std::uint64_t seed = Random::kDefaultSeed);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    const Log& log() const { return log_; }
    const Dispatcher& dispatcher() const { return dispatcher_; }
    Scheduler& scheduler() { return *scheduler_; }
    const Scheduler& scheduler() const { return *scheduler_; }
    Random& random() { return random_; }
    Preferences& preferences() { return *preferences_; }
    const Preferences& preferences() const { return *preferences_; }
    const DataDir& dataDir() const { return dataDir_; }

    // What a new process of the game starts with: the preferences read afresh from the data
    // directory and a clock at zero with nothing scheduled. Only while no scene runs.
    void restart();

    // The platform over these services and the front end's; it refers to all of them.
    Platform platform(AudioOutput& audio, AdService& adverts, Browser& browser, std::string adsGameId = {});

private:
    Log log_;
    Dispatcher dispatcher_{log_};
    Random random_;
    const DataDir& dataDir_;
    std::optional<Scheduler> scheduler_;
    std::optional<Preferences> preferences_;
};

} // namespace engine
