#pragma once
// The sprites and colours of the drop reveal, by rarity and by stage.
#include "engine/Color.h"
#include "engine/Inspect.h"
#include "engine/Sprite.h"
#include "state/Rarity.h"

namespace skirmbox {

struct RarityColors {
    engine::Sprite BackgroundColor;
    engine::Sprite BackgroundColorCoin;
    engine::Color PowerpointColor;
    engine::Sprite GemsColor;
    engine::Sprite StarPower;
    engine::Sprite Gadget;
    engine::Color CommonSkirmerColor;
    engine::Color RareSkirmerColor;
    engine::Color SuperRareSkirmerColor;
    engine::Color EpicSkirmerColor;
    engine::Color MythicalSkirmerColor;
    engine::Color LegendarySkirmerColor;
    engine::Color ChromaticSkirmerColor;
    engine::Color CommonTextColor;
    engine::Color RareTextColor;
    engine::Color SuperRareTextColor;
    engine::Color EpicTextColor;
    engine::Color MythicalTextColor;
    engine::Color LegendaryTextColor;
    engine::Color ChromaticTextColor;

    engine::Color skirmerColor(Rarity rarity) const
    {
        switch (rarity) {
        case Rarity::Common: return CommonSkirmerColor;
        case Rarity::Rare: return RareSkirmerColor;
        case Rarity::SuperRare: return SuperRareSkirmerColor;
        case Rarity::Epic: return EpicSkirmerColor;
        case Rarity::Mythical: return MythicalSkirmerColor;
        case Rarity::Legendary: return LegendarySkirmerColor;
        case Rarity::Chromatic:
        case Rarity::Chromatic_: return ChromaticSkirmerColor;
        }
        return CommonSkirmerColor;
    }

    // The colour of text naming the rarity, light enough to read on the game's dark cards.
    engine::Color textColor(Rarity rarity) const
    {
        switch (rarity) {
        case Rarity::Common: return CommonTextColor;
        case Rarity::Rare: return RareTextColor;
        case Rarity::SuperRare: return SuperRareTextColor;
        case Rarity::Epic: return EpicTextColor;
        case Rarity::Mythical: return MythicalTextColor;
        case Rarity::Legendary: return LegendaryTextColor;
        case Rarity::Chromatic:
        case Rarity::Chromatic_: return ChromaticTextColor;
        }
        return CommonTextColor;
    }

    // Calls `each(name, field)` for every field, in order; content reading and scripts use it.
    template <class Each>
    void forEachSprite(Each each)
    {
        each("BackgroundColor", BackgroundColor);
        each("BackgroundColorCoin", BackgroundColorCoin);
        each("GemsColor", GemsColor);
        each("StarPower", StarPower);
        each("Gadget", Gadget);
    }
    template <class Each>
    void forEachColor(Each each)
    {
        each("PowerpointColor", PowerpointColor);
        each("CommonSkirmerColor", CommonSkirmerColor);
        each("RareSkirmerColor", RareSkirmerColor);
        each("SuperRareSkirmerColor", SuperRareSkirmerColor);
        each("EpicSkirmerColor", EpicSkirmerColor);
        each("MythicalSkirmerColor", MythicalSkirmerColor);
        each("LegendarySkirmerColor", LegendarySkirmerColor);
        each("ChromaticSkirmerColor", ChromaticSkirmerColor);
        each("CommonTextColor", CommonTextColor);
        each("RareTextColor", RareTextColor);
        each("SuperRareTextColor", SuperRareTextColor);
        each("EpicTextColor", EpicTextColor);
        each("MythicalTextColor", MythicalTextColor);
        each("LegendaryTextColor", LegendaryTextColor);
        each("ChromaticTextColor", ChromaticTextColor);
    }
    void inspect(engine::Fields& f)
    {
        forEachSprite([&](const char* name, engine::Sprite& s) { f.add(name, s); });
        forEachColor([&](const char* name, engine::Color& c) { f.add(name, c); });
    }
};

} // namespace skirmbox
