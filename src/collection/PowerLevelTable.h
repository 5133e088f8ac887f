#pragma once
// What buying the next power level costs: power points and coins, by level. Levels 1 to 8
// have a row; 9 is the highest that upgrades reach, and 10 stands for 9 with a star power.
#include <array>
#include <cstdint>
#include <optional>

namespace skirmbox {

struct PowerLevelCost {
    std::int32_t points; // power points the next level needs
    std::int32_t coins;  // its price in coins, stored as a negative number
};

constexpr std::array<PowerLevelCost, 8> kPowerLevelTable = {{
    {20, -20}, {30, -35}, {50, -75}, {80, -140}, {130, -290}, {210, -480}, {340, -800}, {550, -1250},
}};

constexpr std::int32_t kHighestUpgradeLevel = 9;

constexpr std::optional<PowerLevelCost> powerLevelCost(std::int32_t level)
{
    if (level < 1 || level > static_cast<std::int32_t>(kPowerLevelTable.size())) return std::nullopt;
    return kPowerLevelTable[static_cast<std::size_t>(level - 1)];
}

} // namespace skirmbox
