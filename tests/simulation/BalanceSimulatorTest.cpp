// The balance simulator's core: the starting state it forms from a save, the goal of runs
// to completion, the streams it splits work into, and the copy it runs on.
#include "TestPlatform.h"
#include "simulation/BalanceSimulator.h"
#include "simulation/CollectionGoal.h"
#include "simulation/DropSimulation.h"
#include "boxes/StartingCollection.h"
#include "engine/Json.h"
#include "frontend/headless/HeadlessGame.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

const Content& builtIn() { return headless::builtInContent(); }

const Box& boxNamed(const std::string& kind)
{
    for (const Box& box : builtIn().boxes)
        if (box.name == kind) return box;
    throw std::runtime_error("no box kind " + kind);
}

// A player some way into the game: the entries in reverse order (so that the owned list's
// order differs from the content's), every fourth character owned, the owned ones at levels
// that let star powers (9) and gadgets (7) drop, one with a star power already.
SaveSkirmerList developedSave()
{
    SaveSkirmerList save = builtIn().initialSave;
    std::reverse(save.saveSkirmers.begin(), save.saveSkirmers.end());
    for (std::size_t i = 0; i < save.saveSkirmers.size(); ++i) {
        SaveSkirmer& entry = save.saveSkirmers[i];
        if (i % 4 != 0) continue;
        entry.IGetSkirmer = true;
        entry.LvlSkirmer = i % 8 == 0 ? 9 : 7;
        entry.PowerPoints = 40;
    }
    save.saveSkirmers[0].FisrtStarPower = true;
    return save;
}

std::vector<std::string> idsOf(const std::vector<Skirmer*>& list)
{
    std::vector<std::string> ids;
    for (const Skirmer* s : list) ids.push_back(s ? s->id : "-");
    return ids;
}

bool sameOpening(const OpeningSummary& a, const OpeningSummary& b)
{
    const auto id = [](const Skirmer* s) { return s ? s->id : std::string(); };
    if (a.coins != b.coins || a.gems != b.gems || id(a.newSkirmer) != id(b.newSkirmer)) return false;
    if (id(a.starPower.Skirmer) != id(b.starPower.Skirmer) || id(a.gadget.skirmer) != id(b.gadget.skirmer)) return false;
    if (a.powerPoints.size() != b.powerPoints.size()) return false;
    for (std::size_t i = 0; i < a.powerPoints.size(); ++i)
        if (id(a.powerPoints[i].skirmer) != id(b.powerPoints[i].skirmer) ||
            a.powerPoints[i].PowerPointsAmount != b.powerPoints[i].PowerPointsAmount)
            return false;
    return true;
}

// The simulator must start where the game would: the lists the profile forms at scene start.
TEST(StartingCollection, FormsTheListsThePlayerProfileFormsAtStart)
{
    for (const SaveSkirmerList& save : {builtIn().initialSave, developedSave()}) {
        testing::TempDir dir;
        {
            headless::HeadlessGame first(dir.path()); // the first run leaves the save marker
        }
        engine::DataDir(dir.path()).replace(JSONScript::kFileName, writeSave(save));
        headless::HeadlessGame game(dir.path());
        const auto& player = static_cast<const Player&>(*game.scene().instances().at("player"));
        const StartingCollection start(builtIn().skirmers, save);
        EXPECT_EQ(idsOf(start.all()), idsOf(player.AllSkirmers));
        EXPECT_EQ(idsOf(start.owned()), idsOf(player.PlayerSkirmers));
    }
}

TEST(CollectionGoal, CountsWhatTheBoxCanGiveBesidesWhatIsOwned)
{
    const StartingCollection fresh(builtIn().skirmers, builtIn().initialSave);
    const CollectionGoal goal(boxNamed("box"), fresh.all(), fresh.owned());
    // 54 characters: 8 Common and 1 Chromatic_ never come from boxes; 2 Common are owned.
    EXPECT_EQ(goal.total(), 54u);
    EXPECT_EQ(goal.ownedAtStart(), 2u);
    EXPECT_EQ(goal.toFind(), 45u);
    EXPECT_EQ(goal.characters(), 47u);
    EXPECT_EQ(goal.outOfReach(), 7u);
    EXPECT_EQ(goal.outOfReachRarities(), (std::vector<Rarity>{Rarity::Common, Rarity::Chromatic_}));

    struct Case {
        const char* what;
        void (*edit)(Box&);
        std::vector<Rarity> drawn;
    };
    const Case cases[] = {
        {"every weight", [](Box&) {}, {Rarity::Rare, Rarity::SuperRare, Rarity::Epic, Rarity::Mythical, Rarity::Legendary, Rarity::Chromatic}},
        {"no Epic weight", [](Box& b) { b.EpicSkirmerChance = 0; }, {Rarity::Rare, Rarity::SuperRare, Rarity::Mythical, Rarity::Legendary, Rarity::Chromatic}},
        {"no weight at all", [](Box& b) {
             b.RareSkirmerChance = b.SuperRareSkirmerChance = b.EpicSkirmerChance = 0;
             b.MythicalSkirmerChance = b.LegendarySkirmerChance = b.ChromaticSkirmerChance = 0;
         }, {Rarity::Legendary}},
        {"coins and points always", [](Box& b) { b.CoinsAndPPChance = 100; }, {}},
        {"no iteration", [](Box& b) { b.RandomIteration = 0; }, {}},
    };
    for (const Case& c : cases) {
        Box box = boxNamed("box");
        c.edit(box);
        const CollectionGoal edited(box, fresh.all(), fresh.owned());
        std::vector<Rarity> drawn;
        for (int r = 0; r <= static_cast<int>(Rarity::Chromatic_); ++r)
            if (edited.draws(static_cast<Rarity>(r))) drawn.push_back(static_cast<Rarity>(r));
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(edited.total(), 54u) << c.what;
    }
}

// One thread draws exactly what a source seeded with the seed gives, as the odds screen's
// own loop does; more threads are fixed for a seed and a thread count.
TEST(BalanceSimulator, StreamsAreFixedBySeedAndThreadCount)
{
    const SaveSkirmerList save = developedSave();
    const StartingCollection start(builtIn().skirmers, save);
    const BalanceSimulator simulator(start.all(), start.owned(), start.save());
    const Box& box = boxNamed("megabox");
    constexpr std::uint64_t kOpenings = 300;

    // Plain openings each start from the state as it stands, as the odds screen's do.
    DropSimulation byHand(start.all(), start.owned(), start.save());
    engine::Random random(77);
    OpeningTally expected;
    for (std::uint64_t i = 0; i < kOpenings; ++i) expected.add(byHand.openFromStart(box, random));

    const auto run = [&](std::uint64_t seed, unsigned threads) {
        BalanceSimulator::Settings settings;
        settings.seed = seed;
        settings.threads = threads;
        return simulator.openings(box, kOpenings, settings);
    };
    const OpeningTally one = run(77, 1);
    EXPECT_EQ(one.coins().mean, expected.coins().mean);
    EXPECT_EQ(one.powerPoints().mean, expected.powerPoints().mean);
    EXPECT_EQ(one.newSkirmerRate(), expected.newSkirmerRate());
    EXPECT_EQ(one.starPowerRate(), expected.starPowerRate());
    EXPECT_GT(one.starPowerRate() + one.gadgetRate(), 0) << "the developed save should let star powers or gadgets drop";

    for (const unsigned threads : {1u, 3u, 7u}) {
        const OpeningTally a = run(77, threads), b = run(77, threads);
        EXPECT_EQ(a.openings(), kOpenings) << threads;
        EXPECT_EQ(a.coins().mean, b.coins().mean) << threads;
        EXPECT_EQ(a.gems().mean, b.gems().mean) << threads;
        EXPECT_EQ(a.newSkirmerRate(), b.newSkirmerRate()) << threads;
    }
    EXPECT_NE(run(77, 3).coins().mean, run(78, 3).coins().mean);
    EXPECT_NE(BalanceSimulator::streamSeed(77, 1), BalanceSimulator::streamSeed(77, 2));
    EXPECT_EQ(BalanceSimulator::streamSeed(77, 0), 77u);
}

TEST(BalanceSimulator, RunsToCompletionAreTheSameForAnyThreadCount)
{
    const StartingCollection start(builtIn().skirmers, builtIn().initialSave);
    const BalanceSimulator simulator(start.all(), start.owned(), start.save());
    const Box& box = boxNamed("megabox");
    const CollectionGoal goal(box, start.all(), start.owned());
    BalanceSimulator::Settings settings;
    settings.seed = 5;
    const OpeningsNeeded single = simulator.untilComplete(box, goal, 12, 1'000'000, settings);
    settings.threads = 5;
    const OpeningsNeeded shared = simulator.untilComplete(box, goal, 12, 1'000'000, settings);
    EXPECT_EQ(single.perRun(), shared.perRun());
    EXPECT_EQ(single.unfinished(), 0u);
    // At most one new character per opening: no run can be shorter than what is to find.
    EXPECT_GE(single.fewest(), goal.toFind());
    EXPECT_LE(single.median(), single.percentile(90));
    EXPECT_LE(single.percentile(90), single.percentile(99));

    const OpeningsNeeded bounded = simulator.untilComplete(box, goal, 4, 10, settings);
    EXPECT_EQ(bounded.unfinished(), 4u);
    EXPECT_EQ(bounded.perRun(), (std::vector<std::uint64_t>(4, 10)));

    // A collection already complete needs no opening at all.
    SaveSkirmerList everything = builtIn().initialSave;
    for (SaveSkirmer& entry : everything.saveSkirmers) entry.IGetSkirmer = true;
    const StartingCollection full(builtIn().skirmers, everything);
    const BalanceSimulator done(full.all(), full.owned(), full.save());
    const CollectionGoal none(box, full.all(), full.owned());
    EXPECT_EQ(none.toFind(), 0u);
    EXPECT_EQ(done.untilComplete(box, none, 3, 1000, settings).perRun(), (std::vector<std::uint64_t>(3, 0)));
}

// reset() puts back only what an opening changes; openings after it must go exactly as
// they go on a fresh copy, star powers, gadgets and power-point totals included.
TEST(DropSimulation, ResetGivesBackTheStartingCopy)
{
    const SaveSkirmerList save = developedSave();
    const StartingCollection start(builtIn().skirmers, save);
    DropSimulation used(start.all(), start.owned(), start.save());
    engine::Random wear(3);
    for (int i = 0; i < 400; ++i) used.open(boxNamed("megabox"), wear);
    EXPECT_GT(used.ownedCount(), start.owned().size());
    used.reset();
    EXPECT_EQ(used.ownedCount(), start.owned().size());

    DropSimulation fresh(start.all(), start.owned(), start.save());
    engine::Random a(11), b(11);
    int special = 0;
    for (int i = 0; i < 400; ++i) {
        const OpeningSummary x = used.open(boxNamed("megabox"), a);
        const OpeningSummary y = fresh.open(boxNamed("megabox"), b);
        ASSERT_TRUE(sameOpening(x, y)) << "opening " << i;
        special += (x.starPower.Skirmer != nullptr) + (x.gadget.skirmer != nullptr);
    }
    EXPECT_GT(special, 0);
}

} // namespace
} // namespace skirmbox
