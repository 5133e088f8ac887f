#pragma once
// What owning "the whole collection" means for runs of one box kind. Boxes draw characters
// of Rare to Chromatic only, and a box kind only the rarities its chances let it draw;
// Common and Chromatic_ characters come from the starting save or as rewards given by id.
// Runs that only open boxes can therefore never own all the content's characters unless
// the save already does, so a run counts as complete when it owns every character it
// could own from that box kind alone: those owned at the start and every other of a
// rarity the box can draw. The others are out of reach and named as such.
#include "boxes/Box.h"
#include "state/Rarity.h"
#include "state/Skirmer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skirmbox {

class CollectionGoal {
public:
    // `all` and `owned` as the player profile holds them: a slot of `all` is null once its
    // character is owned.
    CollectionGoal(const Box& box, const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned);

    // Whether an opening of the box can give a new character of this rarity: only when an
    // iteration can miss the coins-and-points chance, and only for a rarity with a weight
    // (or the first, Legendary, when every weight is zero: the weighted pick then always
    // lands on it).
    bool draws(Rarity rarity) const { return (drawn_ >> static_cast<unsigned>(rarity)) & 1u; }
    // Whether a character won by an opening brings the run nearer to its end.
    bool counts(const Skirmer& won) const { return draws(won.rarity); }

    std::size_t characters() const { return ownedAtStart_ + toFind_; } // owned at the end of a complete run
    std::size_t ownedAtStart() const { return ownedAtStart_; }
    std::size_t toFind() const { return toFind_; }
    std::size_t outOfReach() const { return outOfReach_; } // not owned, and never given by this box
    std::size_t total() const { return characters() + outOfReach_; }
    // The rarities of the characters out of reach, each once, in rarity order.
    const std::vector<Rarity>& outOfReachRarities() const { return outOfReachRarities_; }

private:
    std::uint32_t drawn_ = 0; // one bit per Rarity value
    std::size_t ownedAtStart_ = 0;
    std::size_t toFind_ = 0;
    std::size_t outOfReach_ = 0;
    std::vector<Rarity> outOfReachRarities_;
};

} // namespace skirmbox
