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
#include <vector>

namespace skirmbox {

class DropSimulation {
public:
    // `all` and `owned` as the player profile holds them; the copy starts as a box screen
    // being shown would leave the records: saved levels and flags copied onto them.
    DropSimulation(const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned, const SaveSkirmerList& save);

    // One opening of the box kind on the copy, which keeps what it gave.
    OpeningSummary open(const Box& box, engine::Random& random);
    // The copy as it was made.
    void reset();

    std::size_t ownedCount() const { return owned_.size(); }
    std::size_t characterCount() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<Skirmer>> records_;
    std::vector<Skirmer*> all_;
    std::vector<Skirmer*> owned_;
    SaveSkirmerList save_;

    std::vector<Skirmer> startRecords_;
    std::vector<Skirmer*> startOwned_;
    SaveSkirmerList startSave_;
};

} // namespace skirmbox
