// What the scene shows in answer to the player's taps beyond the game's own state: prices
// dimmed while they cannot be paid and shaken when refused, the count of rewards waiting on
// the ways into the road and the pass, the marks of where each track reward stands, the
// chosen character's mark, the exchange's balances, and Enter in the name field.
#include "TestPlatform.h"
#include "engine/InputRouter.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <string>

namespace skirmbox {
namespace {

class TapAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.start();
        for (const char* firstRun : {"Loading", "PolicyPanel", "NamePanel"})
            object(firstRun)->hide();
        object("MainMenu")->show();
        frame();
    }
    engine::SceneObject* object(const std::string& name) { return game.scene().root().find(name); }
    template <class T>
    T& as(const std::string& name)
    {
        auto* found = dynamic_cast<T*>(object(name));
        if (!found) throw std::runtime_error("no " + name);
        return *found;
    }
    SaveSkirmerList& save() const { return static_cast<JSONScript&>(*game.instances().at("jsonScript")).saveSkirmerList; }
    void frame()
    {
        now += 1.0 / 60;
        game.scene().runUntil(engine::secondsToTicks(now));
    }
    engine::FingerTap tap(const std::string& name)
    {
        const engine::FingerTap met = game.scene().input().tapObject(*object(name));
        frame();
        return met;
    }
    void open(const std::string& screenName)
    {
        object("MainMenu")->hide();
        object(screenName)->show();
        frame();
    }

    testing::TestPlatform p;
    Content content = headless::builtInContent();
    GameScene game{p.platform, content};
    double now = 0;
};

// Each price, with a balance short of it and one that covers it: dimmed and shaken by a
// refused tap in the first case, neither in the second (the purchase goes through).
TEST_F(TapAnswersTest, APriceTheBalanceCannotCoverIsDimmedAndShakesWhenTapped)
{
    struct Case {
        const char* screen;
        const char* buyer;
        const char* price;
        std::int32_t SaveSkirmerList::*balance;
        std::int32_t cost;
    } cases[] = {
        {"MainMenu", "BigBoxButton", "LookBigBoxButtonPrice", &SaveSkirmerList::coins, 150},
        {"MainMenu", "MegaBoxButton", "LookMegaBoxButtonPrice", &SaveSkirmerList::gems, 80},
        {"Shop", "Offer0", "OfferPrice0", &SaveSkirmerList::coins, 300},
        {"Shop", "Offer2", "OfferPrice2", &SaveSkirmerList::gems, 20},
        {"PassTrack", "PassBuy", "PassPrice", &SaveSkirmerList::gems, 169},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyer);
        for (const bool short_ : {true, false}) {
            SCOPED_TRACE(short_ ? "short" : "covered");
            for (const char* screen : {"MainMenu", "Shop", "PassTrack", "PassPurchase"}) object(screen)->hide();
            for (const BoxKind& kind : content.boxKinds) object(kind.screen)->hide(); // a box bought opens its screen
            object(c.screen)->show();
            if (std::string(c.buyer) == "PassBuy") object("PassPurchase")->show();
            save().*c.balance = short_ ? c.cost - 1 : c.cost;
            frame();
            auto& price = as<engine::TextLabel>(c.price);
            EXPECT_EQ(price.text.find(std::to_string(c.cost)), 0u) << price.text;
            EXPECT_EQ(price.color == engine::Color::white(), !short_);
            const unsigned before = price.refusals;
            EXPECT_EQ(tap(c.buyer), engine::FingerTap::Ran);
            EXPECT_EQ(price.refusals, before + (short_ ? 1u : 0u));
            EXPECT_EQ(save().*c.balance, short_ ? c.cost - 1 : 0);
        }
    }
}

TEST_F(TapAnswersTest, AnUpgradeRefusedForWantOfPointsShakesItsPrice)
{
    open("Collection");
    save().coins = 1000;
    save().saveSkirmers[0].PowerPoints = 5;
    ASSERT_EQ(tap("Card0"), engine::FingerTap::Ran);
    auto& cost = as<engine::TextLabel>("CharacterCost");
    EXPECT_EQ(cost.color, engine::Color::white()); // the coins are there; the points are not
    ASSERT_EQ(tap("CharacterUpgrade"), engine::FingerTap::Ran);
    EXPECT_EQ(cost.refusals, 1u);
    EXPECT_EQ(save().saveSkirmers[0].LvlSkirmer, 1);
}

TEST_F(TapAnswersTest, TheBadgesCountTheRewardsWaitingAndHideAtNone)
{
    auto& road = as<engine::TextLabel>("LookTrophyRoadButtonWaiting");
    auto& pass = as<engine::TextLabel>("LookPassButtonWaiting");
    EXPECT_FALSE(road.shown());
    EXPECT_FALSE(pass.shown());

    save().trophySave = 30; // the stops at 10 and 25
    save().SaveToken = 75;  // the first tier's free reward; the bought one waits for the pass
    frame();
    EXPECT_TRUE(road.shown());
    EXPECT_EQ(road.text, "2");
    EXPECT_EQ(pass.text, "1");
    save().IsBuyPass = true;
    frame();
    EXPECT_EQ(pass.text, "2");

    open("TrophyRoad");
    ASSERT_EQ(tap("Award0"), engine::FingerTap::Ran);
    object("TrophyRoad")->hide();
    object("MainMenu")->show();
    frame();
    EXPECT_EQ(road.text, "1");
    save().trophySave = 0;
    frame();
    EXPECT_FALSE(road.shown());
}

// One look on both tracks: a padlock out of reach, a check once claimed, neither between.
TEST_F(TapAnswersTest, BothTracksMarkWhereARewardStandsAlike)
{
    save().trophySave = 10;
    frame(); // the player's count of trophies follows the record at every frame
    open("TrophyRoad");
    EXPECT_FALSE(object("LookRoadLock0")->shown());
    EXPECT_FALSE(object("GetAward0")->shown());
    EXPECT_TRUE(object("LookRoadLock1")->shown());
    ASSERT_EQ(tap("Award0"), engine::FingerTap::Ran);
    EXPECT_FALSE(object("LookRoadLock0")->shown());
    EXPECT_TRUE(object("GetAward0")->shown());

    object("TrophyRoad")->hide();
    save().SaveToken = 75;
    open("PassTrack");
    EXPECT_FALSE(object("LookFreeLock0")->shown());
    EXPECT_FALSE(object("LookFreeClaimed0")->shown());
    EXPECT_TRUE(object("LookFreeLock1")->shown());
    EXPECT_TRUE(object("BuyLock0")->shown()); // the pass is not bought: the game's own padlock
    EXPECT_FALSE(object("LookBuyLock0")->shown());
    ASSERT_EQ(tap("FreeReward0"), engine::FingerTap::Ran);
    EXPECT_TRUE(object("LookFreeClaimed0")->shown());
    EXPECT_FALSE(object("LookFreeLock0")->shown());
}

TEST_F(TapAnswersTest, ChoosingACharacterMarksItOnItsCard)
{
    save().saveSkirmers[1].IGetSkirmer = true;
    game.scene().root().find("MainMenu")->hide();
    object("Collection")->show();
    frame();
    ASSERT_EQ(tap("Card1"), engine::FingerTap::Ran);
    auto& mark = *object("CharacterChosen");
    EXPECT_FALSE(mark.shown());
    ASSERT_EQ(tap("CharacterChoose"), engine::FingerTap::Ran);
    EXPECT_TRUE(mark.shown());
    ASSERT_EQ(tap("CharacterBack"), engine::FingerTap::Ran);
    ASSERT_EQ(tap("Card0"), engine::FingerTap::Ran);
    EXPECT_FALSE(mark.shown());
}

TEST_F(TapAnswersTest, TheExchangeShowsBothBalancesAsTheyAreAfterATrade)
{
    save().coins = 1000;
    save().gems = 5;
    open("Shop");
    auto& coins = as<engine::TextLabel>("LookBalanceCoins");
    auto& gems = as<engine::TextLabel>("LookBalanceGems");
    EXPECT_EQ(coins.text, "1000");
    EXPECT_EQ(gems.text, "5");
    ASSERT_EQ(tap("Offer0"), engine::FingerTap::Ran);
    EXPECT_EQ(coins.text, "700");
    EXPECT_EQ(gems.text, "35");
}

TEST_F(TapAnswersTest, EnterInTheNameFieldSubmitsItAsLetsGoDoes)
{
    for (const char* name : {"MainMenu", "NamePanel"}) object(name)->show();
    frame();
    auto& field = as<engine::InputField>("NameInput");
    engine::InputRouter& input = game.scene().input();
    input.focus(&field);
    input.typeText("Robin");
    EXPECT_TRUE(input.enter());
    frame();
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(save().NamePlayer, "Robin");
    EXPECT_FALSE(object("NamePanel")->shown());
    EXPECT_FALSE(input.enter()); // nothing focused: nothing to submit
}

} // namespace
} // namespace skirmbox
