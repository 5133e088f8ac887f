#include "simulation/CollectionGoal.h"

#include "boxes/RollState.h"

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
        const CharacterWeights pick = characterWeights(box);
        bool anyWeight = false;
        for (std::size_t i = 0; i < pick.rarities.size(); ++i) {
            if (pick.weights[i] > 0) {
                drawn_ |= 1u << static_cast<unsigned>(pick.rarities[i]);
                anyWeight = true;
            }
        }
        // With no weight at all the pick falls on its first rarity.
        if (!anyWeight) drawn_ |= 1u << static_cast<unsigned>(pick.rarities[0]);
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
