// The odds screen's cards, read as the player reads them, say what its figures say: each
// card's shown texts together make the figure's line, and each rarity is named in words
// and in the colour of its name.
#include "ShownTexts.h"
#include "TestPlatform.h"
#include "boxes/SummaryEntries.h"
#include "frontend/headless/ContentLoader.h"
#include "frontend/headless/HeadlessGame.h"
#include "simulation/OddsScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skirmbox {
namespace {

using testing::linesOf;
using testing::shownTexts;

TEST(OddsScreen, EachCardShowsItsLineOfTheFigures)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    auto& odds = static_cast<OddsScreen&>(*game.scene().instances().at("oddsScreen"));
    const RarityColors& colours = headless::builtInContent().colors;
    for (const char* kind : {"box", "megabox"}) {
        SCOPED_TRACE(kind);
        odds.ShowOdds(kind);
        // The plain figures are for scripts; the player sees the cards.
        EXPECT_FALSE(odds.figures->shown());
        EXPECT_FALSE(odds.rarities->shown());

        const std::vector<std::string> drops = linesOf(odds.figures->text);
        ASSERT_EQ(drops.size(), std::size(OddsScreen::kDrops));
        ASSERT_EQ(odds.dropCards.size(), drops.size());
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const engine::SceneObject& card = *odds.dropCards[i].chance->parent();
            EXPECT_TRUE(card.shown());
            const std::vector<std::string> shown = shownTexts(card);
            ASSERT_GE(shown.size(), 2u) << drops[i];
            // "Coins: 99.9%, 326 on average" is shown as "Coins", "99.9%", "326 on average".
            std::string read = shown[0] + ": " + shown[1];
            if (shown.size() > 2) read += ", " + shown[2];
            EXPECT_EQ(read, drops[i]);
            EXPECT_EQ(shown.size() == 3, i < 3) << drops[i] << ": only coins, power points and gems come in amounts";
        }

        const std::vector<std::string> rarities = linesOf(odds.rarities->text);
        ASSERT_EQ(rarities.size(), odds.rarityChances.size());
        Rarity r = OddsScreen::kFirstRarity;
        for (std::size_t i = 0; i < rarities.size(); ++i, r = static_cast<Rarity>(static_cast<int>(r) + 1)) {
            const engine::SceneObject& card = *odds.rarityChances[i]->parent();
            const std::vector<std::string> shown = shownTexts(card);
            ASSERT_EQ(shown.size(), 2u) << rarities[i];
            EXPECT_EQ(shown[0], rarityTitle(r));
            EXPECT_EQ(shown[0] + ": " + shown[1], rarities[i]);
            const auto* name = dynamic_cast<const engine::TextLabel*>(card.find("LookOddsRarity" + std::to_string(i) + "Name"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->color, colours.textColor(r)) << shown[0];
        }
        EXPECT_EQ(r, static_cast<Rarity>(static_cast<int>(OddsScreen::kLastRarity) + 1));
    }
    EXPECT_NE(odds.rarities->text.find("Super Rare: "), std::string::npos);
}

} // namespace
} // namespace skirmbox
