// The skip control's summary: the best moments first, each drop with its amount.
#include "boxes/SummaryEntries.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

TEST(SummaryEntries, CardsRarestFirstThenGemsCoinsAndThePointsMostFirst)
{
    Skirmer legend, rare, epic, pip;
    legend.name = "Orra";
    legend.rarity = Rarity::Legendary;
    rare.name = "Fizzle";
    rare.rarity = Rarity::Rare;
    epic.name = "Hue";
    epic.rarity = Rarity::Epic;
    pip.name = "Pip";
    StarPower power;
    power.Name = "Bounce";
    Gadget gadget;
    gadget.Name = "Spring";

    OpeningSummary opening;
    opening.coins = 30;
    opening.gems = 4;
    opening.powerPoints = {{&pip, 12}, {&rare, 29}};
    opening.newSkirmer = &legend;
    opening.starPower = {&power, &rare};
    opening.gadget = {&gadget, &epic};

    const std::vector<std::string> expected = {"Orra\nNew Legendary", "Spring\nfor Hue", "Bounce\nfor Fizzle", "+4\ngems",
                                               "+30\ncoins",         "+29\nFizzle",     "+12\nPip"};
    std::vector<std::string> texts;
    for (const SummaryEntry& e : summaryEntries(opening)) texts.push_back(e.text);
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(summaryEntries(OpeningSummary{}).empty());
}

TEST(SummaryEntries, RarityNamesReadAsWords)
{
    EXPECT_EQ(rarityTitle(Rarity::SuperRare), "Super Rare");
    EXPECT_EQ(rarityTitle(Rarity::Chromatic), "Chromatic");
}

} // namespace
} // namespace skirmbox
