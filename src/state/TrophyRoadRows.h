#pragma once
// The trophy road's two authored rows, which the player profile reads for the rank icon
// and the main menu's trophy slider: the reward slots in road order, and one road slider
// per slot (slider i leads to slot i). No operation adds, removes or reorders them.
#include "engine/HeldReferences.h"
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "state/TrophyAward.h"

#include <vector>

namespace skirmbox {

class TrophyRoadRows : public engine::Component {
public:
    using engine::Component::Component;

    std::vector<TrophyAward> trophyAward;
    std::vector<engine::Ref<engine::Slider>> sliderRoad;

    void inspect(engine::Fields& f) override { f.add("trophyAward", trophyAward).add("sliderRoad", sliderRoad); }
    void listHeldReferences(engine::HeldReferences& held) const override
    {
        held.records("trophyAward", trophyAward).refs("sliderRoad", sliderRoad);
    }
};

} // namespace skirmbox
