#pragma once
// A timed routine: steps that run one after another with a wait in seconds after each.
// The first step runs as soon as the routine is started, each later one at its due time.
#include <functional>
#include <vector>

namespace engine {

struct RoutineStep {
    std::function<void()> action;
    double waitAfter = 0; // seconds before the next step
};

struct Routine {
    const char* name = "routine";
    std::vector<RoutineStep> steps;
};

} // namespace engine
