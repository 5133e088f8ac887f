// The history of openings survives a restart, and a broken history file is kept aside and
// the history started anew without blocking the game.
#include "ShownTexts.h"
#include "TestPlatform.h"
#include "engine/Json.h"
#include "frontend/headless/HeadlessGame.h"
#include "simulation/OddsScreen.h"
#include "history/OpeningHistory.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace skirmbox {
namespace {

OpeningHistory& historyOf(headless::HeadlessGame& game)
{
    return static_cast<OpeningHistory&>(*game.scene().instances().at("openingHistory"));
}

TEST(History, SurvivesARestart)
{
    testing::TempDir temp;
    History before;
    {
        headless::HeadlessGame game(temp.path());
        game.openBox("box");
        game.openBox("megabox");
        game.openBox("megabox");
        before = historyOf(game).history;
        EXPECT_EQ(before.openings["megabox"], 2);
        EXPECT_EQ(before.coins, game.store().saveSkirmerList.coins - 100); // all coins came from boxes
        EXPECT_GT(before.expected.coins, 0);
    }
    headless::HeadlessGame again(temp.path());
    EXPECT_EQ(historyOf(again).history.toJson(), before.toJson());
    historyOf(again).object().show();
    EXPECT_NE(historyOf(again).summaryText->text.find("Mega boxes opened: 2"), std::string::npos);
}

TEST(History, LuckIsWeighedAgainstTheOddsEachOpeningWasOpenedWith)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    auto& odds = static_cast<OddsScreen&>(*game.scene().instances().at("oddsScreen"));
    auto& player = static_cast<Player&>(*game.scene().instances().at("player"));
    const History& history = historyOf(game).history;
    int newCharacters = 0;
    for (int opening = 0; opening < 40 && newCharacters < 2; ++opening) {
        const std::size_t owned = player.PlayerSkirmers.size();
        const ExpectedOpening before = odds.expectedFor("megabox");
        const ExpectedOpening summed = history.expected;
        game.openBox("megabox");
        // A new character changes what the next box can give; this one's luck is still
        // weighed against what it could give when it was opened.
        newCharacters += player.PlayerSkirmers.size() > owned ? 1 : 0;
        EXPECT_NEAR(history.expected.newSkirmers - summed.newSkirmers, before.newSkirmers, 1e-9) << "opening " << opening;
        EXPECT_NEAR(history.expected.coins - summed.coins, before.coins, 1e-6) << "opening " << opening;
        EXPECT_NEAR(history.expected.powerPoints - summed.powerPoints, before.powerPoints, 1e-6) << "opening " << opening;
    }
    EXPECT_EQ(newCharacters, 2);
}

// The cards, read as the player reads them, say what the plain figures say; the luck's
// share stays hidden until an opening gives something to weigh against.
TEST(History, EachCardShowsItsLineOfTheFigures)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    OpeningHistory& history = historyOf(game);
    const auto luckShares = [&] {
        std::vector<bool> shown;
        for (const LuckCard& card : history.luckCards) shown.push_back(card.share->shown());
        return shown;
    };
    history.object().show();
    EXPECT_EQ(luckShares(), std::vector<bool>(4, false));
    for (int i = 0; i < 3; ++i) game.openBox("megabox");
    game.openBox("box");
    history.object().hide();
    history.object().show();
    EXPECT_EQ(luckShares(), std::vector<bool>(4, true));

    for (const engine::TextLabel* plain : {&history.summaryText.get(), &history.foundText.get(), &history.luckText.get()})
        EXPECT_FALSE(plain->shown()) << "the plain figures are for scripts; the player sees the cards";
    const auto read = [](const std::vector<engine::Ref<engine::TextLabel>>& counts) {
        std::vector<std::string> lines;
        for (const auto& count : counts) {
            const std::vector<std::string> shown = testing::shownTexts(*count->parent());
            lines.push_back(shown.size() == 2 ? shown[0] + ": " + shown[1] : "a card of " + std::to_string(shown.size()) + " texts");
        }
        return lines;
    };
    std::vector<std::string> summary = read(history.openingCounts);
    for (std::string& line : read(history.totalCounts)) summary.push_back(line);
    EXPECT_EQ(summary, testing::linesOf(history.summaryText->text));
    EXPECT_NE(history.summaryText->text.find("Mega boxes opened: 3"), std::string::npos);
    EXPECT_EQ(read(history.foundCounts), testing::linesOf(history.foundText->text));

    std::vector<std::string> luck;
    for (const LuckCard& card : history.luckCards) {
        const std::vector<std::string> shown = testing::shownTexts(*card.actual->parent());
        ASSERT_EQ(shown.size(), 4u);
        // "Coins: 635 of 656 expected (97%)" is shown as "Coins", "635", "of 656 expected", "97%".
        luck.push_back(shown[0] + ": " + shown[1] + " " + shown[2] + " (" + shown[3] + ")");
    }
    EXPECT_EQ(luck, testing::linesOf(history.luckText->text));
}

TEST(History, ABrokenFileIsKeptAsideAndStartedAnew)
{
    // Whole histories but for one figure: the count of an earlier version of the game
    // that could go below 0, and the same for an amount.
    const std::string negativeCount = R"({"version":1,"openings":{"box":-4},"coins":0,"gems":0,"powerPoints":0,)"
                                      R"("newSkirmers":[],"starPowers":[],"gadgets":[],)"
                                      R"("expected":{"coins":0,"gems":0,"powerPoints":0,"newSkirmers":0}})";
    const std::string negativeCoins = R"({"version":1,"openings":{"box":4},"coins":-60,"gems":0,"powerPoints":0,)"
                                      R"("newSkirmers":[],"starPowers":[],"gadgets":[],)"
                                      R"("expected":{"coins":0,"gems":0,"powerPoints":0,"newSkirmers":0}})";
    for (const std::string& broken : {std::string("{not json"), std::string("[1,2]"), std::string("{\"openings\":{\"box\":1.5}}"),
                                      negativeCount, negativeCoins}) {
        testing::TempDir temp;
        { headless::HeadlessGame firstRun(temp.path()); }
        std::ofstream(temp.path() / OpeningHistory::kFileName) << broken;
        headless::HeadlessGame game(temp.path());
        EXPECT_TRUE(historyOf(game).history.openings.empty()) << broken;
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            keptAside |= entry.path().filename().string().rfind("history.json.unreadable-", 0) == 0;
        EXPECT_TRUE(keptAside) << broken;
        game.openBox("box");
        EXPECT_EQ(historyOf(game).history.openings["box"], 1) << "the game and its history go on";
    }
}

TEST(History, CountsAndAmountsBelowZeroAreNotAHistory)
{
    const engine::Json whole = {{"version", 1},
                                {"openings", {{"box", 3}, {"megabox", 1}}},
                                {"coins", 120},
                                {"gems", 2},
                                {"powerPoints", 40},
                                {"newSkirmers", {"Fung"}},
                                {"starPowers", engine::Json::array()},
                                {"gadgets", engine::Json::array()},
                                {"expected", {{"coins", 110.5}, {"gems", 1.5}, {"powerPoints", 38.25}, {"newSkirmers", 0.75}}}};
    std::string problem;
    ASSERT_TRUE(History::fromJson(whole, problem)) << problem;
    struct Case {
        const char* pointer;
        engine::Json value;
        const char* place;
    };
    const Case cases[] = {
        {"/openings/box", -4, "openings.box"},
        {"/openings/megabox", -2147483648LL, "openings.megabox"},
        {"/coins", -1, "coins"},
        {"/gems", -7, "gems"},
        {"/powerPoints", -40, "powerPoints"},
        {"/expected/coins", -0.5, "expected.coins"},
        {"/expected/newSkirmers", -1e-9, "expected.newSkirmers"},
    };
    for (const Case& c : cases) {
        engine::Json broken = whole;
        broken[engine::Json::json_pointer(c.pointer)] = c.value;
        problem.clear();
        EXPECT_FALSE(History::fromJson(broken, problem)) << c.pointer;
        EXPECT_EQ(problem.rfind(c.place, 0), 0u) << c.pointer << ": " << problem;
    }
    // Nothing counted yet is a history.
    engine::Json empty = whole;
    empty["openings"] = {{"box", 0}};
    empty["coins"] = 0;
    empty["expected"]["coins"] = 0.0;
    EXPECT_TRUE(History::fromJson(empty, problem)) << problem;
}

} // namespace
} // namespace skirmbox
