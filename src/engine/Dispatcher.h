#pragma once
// The one place where a run-time error is caught. Every entry into game code (a tap, a
// frame, a delayed call, a routine step, an advert notification, a lifecycle step) runs
// through `run`: an error ends that entry with one "error: ..." log line, and whatever it
// had already changed stays. Game code never catches.
#include "engine/Log.h"

#include <functional>
#include <string_view>

namespace engine {

class Dispatcher {
public:
    explicit Dispatcher(const Log& log) : log_(log) {}

    // Returns false when the entry ended with an error.
    bool run(std::string_view what, const std::function<void()>& entry) const;

private:
    const Log& log_;
};

} // namespace engine
