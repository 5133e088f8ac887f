#pragma once
// Everything the game reaches of the platform, handed to the scene when it is built. The
// front end (window or script runner) owns the services and outlives the scene.
#include "engine/Adverts.h"
#include "engine/AudioOutput.h"
#include "engine/Browser.h"
#include "engine/DataDir.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"

#include <string>

namespace engine {

struct Platform {
    const Log& log;
    const Dispatcher& dispatcher;
    Scheduler& scheduler;
    Random& random;
    Preferences& preferences;
    const DataDir& dataDir;
    AudioOutput& audio;
    AdService& adverts;
    Browser& browser;
    // The advertising service's game identifier: a deployment setting, never logged.
    std::string adsGameId = {};
};

} // namespace engine
