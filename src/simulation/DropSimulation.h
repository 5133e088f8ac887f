#pragma once
// Openings run off to the side: a copy of the characters' working fields, the owned list
// and the save record, on which the game's own roll and reveal bookings run with a random
// source of their own. The game's state and the random source of real openings are never
// touched. The odds screen and the balance simulator are made of it.
#include "boxes/Box.h"
#include "boxes/OpeningSummary.h"
#include "engine/Random.h"
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace skirmbox {

class DropSimulation {
public:
    // `all` and `owned` as the player profile holds them; the copy starts as a box screen
    // being shown would leave the records: saved levels and flags copied onto them.
    DropSimulation(const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned, const SaveSkirmerList& save);

    // One opening of the box kind on the copy, which keeps what it gave (a player's next
    // opening after it starts from there).
    OpeningSummary open(const Box& box, engine::Random& random);
    // The copy as it was made. An opening changes only the characters' levels, power-point
    // totals and obtained star powers and gadgets, the owned list, the balances and the
    // entries' power points and obtained flags: those are what is put back.
    void reset();
    // The same after a single opening from the copy as made, putting back only what that
    // opening touched: the characters its summary names, the balances and the owned list.
    void undo(const OpeningSummary& opening);
    // One opening from the copy as it was made, which is left as it was: what the odds of
    // the state as it stands are made of.
    OpeningSummary openFromStart(const Box& box, engine::Random& random);

    std::size_t ownedCount() const { return owned_.size(); }
    std::size_t characterCount() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<Skirmer>> records_;
    std::vector<Skirmer*> all_;
    std::vector<Skirmer*> owned_;
    SaveSkirmerList save_;
    // Where each character's entries lie in the save record's list, found once: the list
    // keeps its length and order, and comparing every entry's id at every booking was
    // most of an opening's time.
    std::unordered_map<const Skirmer*, std::vector<std::size_t>> entriesOf_;

    void restore(const Skirmer* character);

    std::unordered_map<const Skirmer*, std::size_t> recordIndex_;
    std::vector<Skirmer> startRecords_;
    std::vector<Skirmer*> startOwned_;
    SaveSkirmerList startSave_;
};

} // namespace skirmbox
