#include "boxes/CollectionGoal.h"

#include <algorithm>
#include <array>

namespace skirmbox {

CollectionGoal::CollectionGoal(const Box& box, const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned)
    : ownedAtStart_(owned.size())
{
    // The shared real of an iteration lies in [0, 100]: above the coins-and-points chance
    // (and so into the character roll) only when that chance is below 100.
    const bool rollsCharacters = box.RandomIteration > 0 && box.CoinsAndPPChance < 100.0f;
    if (rollsCharacters) {
        // The roll's weights, in the order of its weighted pick.
        const std::array<std::pair<Rarity, float>, 6> weights = {{{Rarity::Legendary, box.LegendarySkirmerChance},
                                                                  {Rarity::Mythical, box.MythicalSkirmerChance},
                                                                  {Rarity::Epic, box.EpicSkirmerChance},
                                                                  {Rarity::Chromatic, box.ChromaticSkirmerChance},
                                                                  {Rarity::SuperRare, box.SuperRareSkirmerChance},
                                                                  {Rarity::Rare, box.RareSkirmerChance}}};
        bool anyWeight = false;
        for (const auto& [rarity, weight] : weights) {
            if (weight > 0) {
                drawn_ |= 1u << static_cast<unsigned>(rarity);
                anyWeight = true;
            }
        }
        if (!anyWeight) drawn_ |= 1u << static_cast<unsigned>(Rarity::Legendary);
    }
    for (const Skirmer* slot : all) {
        if (!slot) continue;
        // A slot still set whose character is owned all the same (given by a reward) is
        // not there to find.
        if (std::find(owned.begin(), owned.end(), slot) != owned.end()) continue;
        if (draws(slot->rarity)) {
            ++toFind_;
        } else {
            ++outOfReach_;
            outOfReachRarities_.push_back(slot->rarity);
        }
    }
    std::sort(outOfReachRarities_.begin(), outOfReachRarities_.end());
    outOfReachRarities_.erase(std::unique(outOfReachRarities_.begin(), outOfReachRarities_.end()), outOfReachRarities_.end());
}

} // namespace skirmbox
