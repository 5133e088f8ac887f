#include "simulation/OpeningTally.h"

namespace skirmbox {

void OpeningTally::add(const OpeningSummary& opening)
{
    ++openings_;
    const auto count = [](Counter& c, std::int32_t amount) {
        if (amount != 0) ++c.openingsWith;
        c.total += amount;
    };
    count(coins_, opening.coins);
    count(gems_, opening.gems);
    count(powerPoints_, opening.totalPowerPoints());
    starPowers_ += opening.starPower.Starpower != nullptr;
    gadgets_ += opening.gadget.Gadget != nullptr;
    if (opening.newSkirmer) {
        ++newSkirmers_;
        ++byRarity_[static_cast<std::size_t>(opening.newSkirmer->rarity)];
    }
}

void OpeningTally::merge(const OpeningTally& other)
{
    openings_ += other.openings_;
    for (auto [mine, theirs] : {std::pair{&coins_, &other.coins_}, {&gems_, &other.gems_}, {&powerPoints_, &other.powerPoints_}}) {
        mine->openingsWith += theirs->openingsWith;
        mine->total += theirs->total;
    }
    starPowers_ += other.starPowers_;
    gadgets_ += other.gadgets_;
    newSkirmers_ += other.newSkirmers_;
    for (std::size_t i = 0; i < byRarity_.size(); ++i) byRarity_[i] += other.byRarity_[i];
}

} // namespace skirmbox
