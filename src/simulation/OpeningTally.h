#pragma once
// Rates and means over many openings: a rate is the share of openings with at least one
// drop of a kind, a mean the average amount per opening. The odds screen, the history's
// expected figures and the balance simulator all count with it.
#include "boxes/OpeningSummary.h"
#include "state/Rarity.h"

#include <array>
#include <cstdint>

namespace skirmbox {

class OpeningTally {
public:
    void add(const OpeningSummary& opening);
    void merge(const OpeningTally& other);

    std::uint64_t openings() const { return openings_; }

    struct Amount {
        double rate = 0;
        double mean = 0;
    };
    Amount coins() const { return amount(coins_); }
    Amount gems() const { return amount(gems_); }
    Amount powerPoints() const { return amount(powerPoints_); }
    double starPowerRate() const { return share(starPowers_); }
    double gadgetRate() const { return share(gadgets_); }
    double newSkirmerRate() const { return share(newSkirmers_); }
    double newSkirmerRate(Rarity rarity) const { return share(byRarity_[static_cast<std::size_t>(rarity)]); }

private:
    struct Counter {
        std::uint64_t openingsWith = 0;
        double total = 0;
    };
    Amount amount(const Counter& c) const { return {share(c.openingsWith), openings_ ? c.total / static_cast<double>(openings_) : 0}; }
    double share(std::uint64_t count) const { return openings_ ? static_cast<double>(count) / static_cast<double>(openings_) : 0; }
    double share(const Counter& c) const { return share(c.openingsWith); }

    std::uint64_t openings_ = 0;
    Counter coins_, gems_, powerPoints_;
    std::uint64_t starPowers_ = 0, gadgets_ = 0, newSkirmers_ = 0;
    std::array<std::uint64_t, 8> byRarity_{};
};

} // namespace skirmbox
