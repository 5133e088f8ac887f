#pragma once
// Everything the roll of one opening reads and changes, gathered so that the box screen
// and the odds and balance simulations run the very same roll on their own state.
#include "boxes/Box.h"
#include "boxes/Drop.h"
#include "engine/Random.h"
#include "state/Skirmer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace skirmbox {

struct RollState {
    std::vector<Skirmer*>& owned;     // the owned list; a new character is appended
    const std::vector<Skirmer*>& all; // every character; a slot is null once owned at start
    std::int32_t& coins;              // the save record's balances, credited at once
    std::int32_t& gems;
    DropRecord& drop;
    bool& HaveStarpower;
    bool& HaveGadget;
    bool& AddPowerpoint;
    engine::Random& random;
};

// The box's iterations, each drawing from the random source in the fixed order: the star
// power's and the gadget's integers, the shared real, then what it leads to.
void rollOpening(const Box& box, RollState& state);

// The rarities a box's character roll picks among, in the order of its weighted pick, with
// each one's weight.
struct CharacterWeights {
    std::array<Rarity, 6> rarities;
    std::array<float, 6> weights;
};
CharacterWeights characterWeights(const Box& box);

// A weighted pick of an index; raises the run-time error "-комп" when none is chosen.
std::int32_t randomIndex(std::span<const float> proportions, engine::Random& random);
void pickNewSkirmer(Rarity rarity, RollState& state);
// An owned character other than the pending new one, or null when there is no other.
Skirmer* randomOwnedSkirmer(RollState& state);

} // namespace skirmbox
