#pragma once
// Time in ticks of 1/60000 s: a frame (1/60 s) and every delay the game uses (0.6 s, 1 s,
// 2 s) are whole numbers of ticks, so a call due at 2.0 s runs at 2.0 s and never at 1.99.
#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;
constexpr Ticks kTicksPerSecond = 60000;
constexpr Ticks kFrameTicks = kTicksPerSecond / 60;

inline Ticks secondsToTicks(double seconds)
{
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

inline double ticksToSeconds(Ticks ticks)
{
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

} // namespace engine
