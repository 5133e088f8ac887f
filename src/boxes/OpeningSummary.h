#pragma once
// What one opening gave, all of it: the skip control's summary, the history's record and
// the simulations' tally are made from it.
#include "boxes/Drop.h"
#include "state/Skirmer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {

// What an opening of a kind gives on average, for the history's luck figures.
struct ExpectedOpening {
    double coins = 0;
    double gems = 0;
    double powerPoints = 0;
    double newSkirmers = 0;
};

struct OpeningSummary {
    std::string box; // the box kind's name
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::vector<PowerPoint> powerPoints;
    Skirmer* newSkirmer = nullptr;
    DropStarpower starPower;
    DropGadget gadget;

    std::int32_t totalPowerPoints() const
    {
        long long total = 0;
        for (const PowerPoint& p : powerPoints) total += p.PowerPointsAmount;
        return static_cast<std::int32_t>(total);
    }

    static OpeningSummary of(const std::string& box, const DropRecord& drop)
    {
        return {box, drop.CoinsAmount, drop.GemsAmount, drop.PowerPoints, drop.NewSkirmer, drop.starpower, drop.Gadget};
    }
};

} // namespace skirmbox
