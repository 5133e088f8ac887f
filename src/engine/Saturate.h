#pragma once
// Amounts are 32-bit signed; sums and differences stop at the limits instead of wrapping.
#include <cstdint>
#include <limits>

namespace engine {

constexpr std::int32_t saturate(long long value)
{
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

constexpr std::int32_t addSat(std::int32_t a, std::int32_t b)
{
    return saturate(static_cast<long long>(a) + b);
}

constexpr std::int32_t subSat(std::int32_t a, std::int32_t b)
{
    return saturate(static_cast<long long>(a) - b);
}

// Adds in place and returns the new value: `addTo(save.coins, n)`.
constexpr std::int32_t addTo(std::int32_t& target, std::int32_t amount)
{
    target = addSat(target, amount);
    return target;
}

} // namespace engine
