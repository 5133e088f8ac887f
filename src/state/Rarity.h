#pragma once
// How rare a character is. Boxes draw new characters of Rare to Chromatic only; Common and
// Chromatic_ characters come from the starting save or as rewards given by id.
#include <cstdint>
#include <optional>
#include <string_view>

namespace skirmbox {

enum class Rarity : std::int32_t { Common, Rare, SuperRare, Epic, Mythical, Legendary, Chromatic, Chromatic_ };

constexpr std::string_view enumName(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common: return "Common";
    case Rarity::Rare: return "Rare";
    case Rarity::SuperRare: return "SuperRare";
    case Rarity::Epic: return "Epic";
    case Rarity::Mythical: return "Mythical";
    case Rarity::Legendary: return "Legendary";
    case Rarity::Chromatic: return "Chromatic";
    case Rarity::Chromatic_: return "Chromatic_";
    }
    return "?";
}

constexpr std::optional<Rarity> parseRarity(std::string_view name)
{
    for (int i = 0; i <= static_cast<int>(Rarity::Chromatic_); ++i)
        if (enumName(static_cast<Rarity>(i)) == name) return static_cast<Rarity>(i);
    return std::nullopt;
}

} // namespace skirmbox
