#pragma once
// What the skip control's summary shows of an opening, one entry per place, the best
// moments first: each new character, star power and gadget as a card in its rarity's
// colour, the rarest first, then the gems, the coins and the power points, the most first.
#include "boxes/OpeningSummary.h"
#include "engine/Sprite.h"
#include "state/Rarity.h"

#include <optional>
#include <string>
#include <vector>

namespace skirmbox {

struct SummaryEntry {
    engine::Sprite icon;
    std::string text;
    std::optional<Rarity> rarity; // a card of that rarity; none for coins, gems, points
};

std::vector<SummaryEntry> summaryEntries(const OpeningSummary& opening);

// "Super Rare" for SuperRare: the enumerator's name as a player reads it.
std::string rarityTitle(Rarity rarity);

} // namespace skirmbox
