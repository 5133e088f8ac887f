// Skipping the reveal books and saves exactly what tapping through every stage does, and
// the odds screen's figures are the simulation's for the same state and seed.
#include "TestPlatform.h"
#include "simulation/BalanceSimulator.h"
#include "boxes/BoxController.h"
#include "simulation/DropSimulation.h"
#include "simulation/OddsScreen.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace skirmbox {
namespace {

// How the reveal of each opening ends after its first stage.
enum class Ending { TapThrough, Skip, Background, Quit };

std::string saveFileAfter(std::uint64_t seed, Ending ending, int openings = 12)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path(), seed);
    for (int opening = 0; opening < openings; ++opening) {
        BoxController& box = game.boxScreen("megabox");
        box.object().show();
        box.dispatch("open", "OpenBox");
        box.dispatch("tap", "ShowNextDrop"); // one stage by hand
        switch (ending) {
        case Ending::TapThrough:
            while (box.RewardObj->active()) box.dispatch("tap", "ShowNextDrop");
            break;
        case Ending::Skip: box.dispatch("skip", "SkipReveal"); break;
        case Ending::Background: game.scene().scene().background(); break;
        case Ending::Quit: game.scene().scene().quit(); break;
        }
        EXPECT_FALSE(box.object().active()) << "the finish closes the screen";
        if (ending == Ending::Skip || ending == Ending::Background) {
            EXPECT_TRUE(box.SummaryObj->active());
            EXPECT_FALSE(box.SummaryText->text.empty());
            box.SummaryObj->hide();
        }
        EXPECT_EQ(box.showReward, (opening + 1) % 15) << "the opening counts once towards the interstitial advert";
    }
    std::ifstream in(temp.path() / JSONScript::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FastOpening, SkippingBooksWhatTappingBooks)
{
    for (const std::uint64_t seed : {1u, 7u, 42u})
        EXPECT_EQ(saveFileAfter(seed, Ending::Skip), saveFileAfter(seed, Ending::TapThrough)) << "seed " << seed;
}

TEST(FastOpening, TheAppGoingAwayMidRevealBooksWhatTheSkipBooks)
{
    for (const std::uint64_t seed : {1u, 7u}) {
        EXPECT_EQ(saveFileAfter(seed, Ending::Background), saveFileAfter(seed, Ending::Skip)) << "seed " << seed;
        EXPECT_EQ(saveFileAfter(seed, Ending::Quit, 1), saveFileAfter(seed, Ending::Skip, 1)) << "seed " << seed;
    }
}

TEST(Odds, TheScreenShowsTheSimulationOfTheStateAsItStands)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    auto& odds = static_cast<OddsScreen&>(*game.scene().instances().at("oddsScreen"));
    const OpeningTally shown = odds.tally("bigBox", 3000, 9);

    auto& player = static_cast<Player&>(*game.scene().instances().at("player"));
    DropSimulation simulation(player.AllSkirmers, player.PlayerSkirmers, game.store().saveSkirmerList);
    engine::Random random(9);
    OpeningTally direct;
    const auto& boxes = game.boxScreen("bigBox").AllBoxes;
    for (int i = 0; i < 3000; ++i) {
        simulation.reset();
        direct.add(simulation.open(boxes[1], random));
    }
    EXPECT_EQ(shown.coins().mean, direct.coins().mean);
    EXPECT_EQ(shown.newSkirmerRate(), direct.newSkirmerRate());
    EXPECT_EQ(shown.gems().rate, direct.gems().rate);

    // The balance simulator on one thread gives the odds screen's figures.
    BalanceSimulator::Settings settings;
    settings.seed = 9;
    const OpeningTally simulated =
        BalanceSimulator(player.AllSkirmers, player.PlayerSkirmers, game.store().saveSkirmerList).openings(boxes[1], 3000, settings);
    EXPECT_EQ(simulated.coins().mean, shown.coins().mean);
    EXPECT_EQ(simulated.powerPoints().mean, shown.powerPoints().mean);
    EXPECT_EQ(simulated.newSkirmerRate(Rarity::Epic), shown.newSkirmerRate(Rarity::Epic));
    // The real game is untouched: no opening, no draw from its random source.
    EXPECT_EQ(game.store().saveSkirmerList.trophySave, 0);
    engine::Random fresh(engine::Random::kDefaultSeed);
    EXPECT_EQ(game.random().range(0, 1'000'000), fresh.range(0, 1'000'000));
}

// The luck figures' odds are worked out again whenever the roll could tell the state apart,
// and only then.
TEST(Odds, TheLuckOddsFollowWhatTheRollDependsOn)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    auto& odds = static_cast<OddsScreen&>(*game.scene().instances().at("oddsScreen"));
    SaveSkirmerList& save = game.store().saveSkirmerList;
    const auto fresh = [&] { return odds.tally("megabox", OddsScreen::kLuckTrials, OddsScreen::kSeed).coins().mean; };
    const double start = odds.expectedFor("megabox").coins;
    EXPECT_EQ(start, fresh());
    save.coins = 5000; // balances are not what the roll depends on
    EXPECT_EQ(odds.expectedFor("megabox").coins, start);
    save.saveSkirmers[0].LvlSkirmer = 9; // a full character: its power points become coins
    const double full = odds.expectedFor("megabox").coins;
    EXPECT_GT(full, start);
    EXPECT_EQ(full, fresh());
}

} // namespace
} // namespace skirmbox
