#pragma once
// One box kind's content: the amounts of its drops and the chances of its rolls. Read only.
#include "engine/Inspect.h"

#include <cstdint>
#include <string>

namespace skirmbox {

struct IntPair {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;

    void inspect(engine::Fields& f) { f.add("minimum", minimum).add("maximum", maximum); }
};

struct Box {
    std::string name;
    IntPair CoinsAmount; // drawn in [minimum, maximum)
    IntPair PPAmount;    // drawn in [minimum, maximum)
    IntPair GemsAmount;  // drawn in [minimum, maximum]
    std::int32_t RandomIteration = 0;
    std::int32_t MaxPowerPoint = 0;
    float CoinsAndPPChance = 0;
    float RareSkirmerChance = 0;
    float SuperRareSkirmerChance = 0;
    float EpicSkirmerChance = 0;
    float MythicalSkirmerChance = 0;
    float LegendarySkirmerChance = 0;
    float ChromaticSkirmerChance = 0;
    float StarPowerChance = 0;
    float GadgetChance = 0;
    float GemsChance = 0;

    void inspect(engine::Fields& f)
    {
        f.add("name", name).add("CoinsAmount", CoinsAmount).add("PPAmount", PPAmount).add("GemsAmount", GemsAmount);
        f.add("RandomIteration", RandomIteration).add("MaxPowerPoint", MaxPowerPoint).add("CoinsAndPPChance", CoinsAndPPChance);
        f.add("RareSkirmerChance", RareSkirmerChance).add("SuperRareSkirmerChance", SuperRareSkirmerChance);
        f.add("EpicSkirmerChance", EpicSkirmerChance).add("MythicalSkirmerChance", MythicalSkirmerChance);
        f.add("LegendarySkirmerChance", LegendarySkirmerChance).add("ChromaticSkirmerChance", ChromaticSkirmerChance);
        f.add("StarPowerChance", StarPowerChance).add("GadgetChance", GadgetChance).add("GemsChance", GemsChance);
    }
};

} // namespace skirmbox
