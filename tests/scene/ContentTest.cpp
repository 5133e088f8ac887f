#include "TestPlatform.h"
#include "engine/Json.h"
#include "engine/Widgets.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

using engine::Json;

const Json& builtIn() { return headless::builtInContentDocument(); }

// As the game loads a document: the invariants are checked only on what could be read.
std::vector<std::string> problemsOf(const Json& document)
{
    std::vector<std::string> problems;
    const Content content = readContent(document, problems);
    if (problems.empty()) checkContent(content, problems);
    return problems;
}

std::string listed(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text.empty() ? " (none)" : text;
}

bool has(const std::vector<std::string>& problems, const std::string& expected)
{
    return std::find(problems.begin(), problems.end(), expected) != problems.end();
}

bool hasStarting(const std::vector<std::string>& problems, const std::string& prefix)
{
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
}

std::string idOf(std::size_t character) { return builtIn()["skirmers"][character]["id"].get<std::string>(); }

TEST(Content, TheBuiltInDocumentReadsAndChecksWithoutAProblem)
{
    std::vector<std::string> problems;
    const Content content = readContent(builtIn(), problems);
    EXPECT_TRUE(problems.empty()) << listed(problems);
    checkContent(content, problems);
    EXPECT_TRUE(problems.empty()) << listed(problems);

    EXPECT_EQ(content.skirmers.size(), 54u);
    EXPECT_EQ(content.pass.size(), 70u);
    EXPECT_EQ(content.initialSave.saveSkirmers.size(), content.skirmers.size());
    EXPECT_EQ(content.initialSave.saveTrophyRoads.size(), content.trophyRoad.size());
    // The initial record is what a first run writes: it must survive its own file format.
    std::string problem;
    const auto written = parseSave(writeSave(content.initialSave), problem);
    ASSERT_TRUE(written) << problem;
    EXPECT_EQ(*written, content.initialSave);
}

TEST(Content, ADocumentNestedTooDeepIsRefusedWhileParsing)
{
    Json document = builtIn();
    Json deep = Json::array();
    for (std::size_t i = 0; i < kContentMaxDepth; ++i) deep = Json::array({deep});
    document["policyText"] = deep;
    engine::JsonError error;
    EXPECT_FALSE(engine::parseJson(document.dump(), kContentMaxDepth, error));
    EXPECT_EQ(error.message, "nested deeper than 16 levels");
}

struct BrokenCase {
    const char* what;
    std::function<void(Json&)> edit;
    std::string problem;    // one of the problems, exactly
    bool prefixOnly = false; // `problem` is the start of one of them
};

// Small edits of the built-in document, each breaking one thing the game relies on; the
// problem must name the place so that the author can find it.
TEST(Content, EachBrokenDocumentNamesThePlaceOfItsProblem)
{
    const BrokenCase cases[] = {
        {"a character with one star power", [](Json& d) { d["skirmers"][12]["starpowers"].erase(1); },
         "skirmers[12].starpowers: expected 2, found 1"},
        {"a character with three gadgets",
         [](Json& d) {
             Json extra = d["skirmers"][3]["gadget"][0];
             extra["idGadget"] = "Extra_g3";
             d["skirmers"][3]["gadget"].push_back(extra);
         },
         "skirmers[3].gadget: expected 2, found 3"},
        {"a duplicate character id", [](Json& d) { d["skirmers"][20]["id"] = idOf(19); },
         "skirmers[20].id: \"" + idOf(19) + "\" is used twice"},
        {"a duplicate star power id",
         [](Json& d) { d["skirmers"][9]["starpowers"][1]["idStarPower"] = d["skirmers"][8]["starpowers"][0]["idStarPower"]; },
         "skirmers[9].starpowers[1].idStarPower: \"" + builtIn()["skirmers"][8]["starpowers"][0]["idStarPower"].get<std::string>() +
             "\" is used twice"},
        {"an id with a space", [](Json& d) { d["skirmers"][4]["id"] = "Wo bb"; },
         "skirmers[4].id: an id is made of letters, digits, _ and -, found \"Wo bb\""},
        {"a stat of 1.5", [](Json& d) { d["skirmers"][5]["HealthStat"] = 1.5; },
         "skirmers[5].HealthStat: expected a value in 0..1", true},
        {"a negative stat", [](Json& d) { d["skirmers"][6]["PracticyStat"] = -0.25; },
         "skirmers[6].PracticyStat: expected a value in 0..1", true},
        {"a stat as text", [](Json& d) { d["skirmers"][2]["AttackStat"] = "0.5"; },
         "skirmers[2].AttackStat: expected a number, found \"0.5\""},
        {"a missing portrait", [](Json& d) { d["skirmers"][7]["Image"] = ""; }, "skirmers[7].Image: missing (empty)"},
        {"a missing role", [](Json& d) { d["skirmers"][3].erase("Role"); }, "skirmers[3].Role: missing"},
        {"53 characters",
         [](Json& d) {
             d["skirmers"].erase(30);
             d["initialSave"]["saveSkirmers"].erase(30);
         },
         "skirmers: expected 54, found 53"},
        {"an unknown rarity", [](Json& d) { d["skirmers"][7]["rarity"] = "Shiny"; }, "skirmers[7].rarity: unknown rarity \"Shiny\""},
        {"a rarity given as a number", [](Json& d) { d["skirmers"][7]["rarity"] = 3; },
         "skirmers[7].rarity: expected a string, found 3"},
        {"a rarity in lower case", [](Json& d) { d["skirmers"][7]["rarity"] = "common"; },
         "skirmers[7].rarity: unknown rarity \"common\""},
        {"the pass character of the wrong rarity", [](Json& d) { d["skirmers"][53]["rarity"] = "Legendary"; },
         "skirmers: \"Fung\" must be of rarity Chromatic_"},
        {"a trophy slot whose slider ends off its count", [](Json& d) { d["trophyRoad"][4]["max"] = d["trophyRoad"][4]["CountOnRoad"].get<int>() + 1; },
         "trophyRoad[4].max: expected the slot's CountOnRoad", true},
        {"a trophy count below the slot before",
         [](Json& d) {
             const int before = d["trophyRoad"][5]["CountOnRoad"].get<int>();
             d["trophyRoad"][6]["CountOnRoad"] = before - 1;
             d["trophyRoad"][6]["max"] = before - 1;
         },
         "trophyRoad[6].CountOnRoad: below the slot before it"},
        {"an unknown road operation", [](Json& d) { d["trophyRoad"][0]["bindings"][1][0] = "CountGems"; },
         "trophyRoad[0].bindings[1]: unknown operation \"CountGems\""},
        {"a road binding with text for an amount", [](Json& d) { d["trophyRoad"][0]["bindings"][1][1] = "20"; },
         "trophyRoad[0].bindings[1]: CountMoney takes an integer"},
        {"a road binding with an amount for an id", [](Json& d) { d["trophyRoad"][0]["bindings"][0][1] = 1; },
         "trophyRoad[0].bindings[0]: DropMoney takes a string"},
        {"a main menu binding without its price", [](Json& d) { d["mainMenu"]["bigBoxBindings"][0] = Json::array({"OpenBigBox"}); },
         "mainMenu.bigBoxBindings[0]: OpenBigBox takes an integer"},
        {"an unknown shop operation", [](Json& d) { d["shop"][1]["bindings"][0][0] = "BuyBoxes"; },
         "shop[1].bindings[0]: unknown operation \"BuyBoxes\""},
        {"a binding that is not a pair", [](Json& d) { d["shop"][0]["bindings"][0] = 5; },
         "shop[0].bindings[0]: expected [\"Operation\", argument], found 5"},
        {"a binding with a fraction", [](Json& d) { d["shop"][0]["bindings"][0][1] = 1.5; },
         "shop[0].bindings[0][1]: expected a 32-bit integer, found 1.5"},
        {"a binding with a flag", [](Json& d) { d["shop"][0]["bindings"][0][1] = true; },
         "shop[0].bindings[0][1]: expected a 32-bit integer, found true"},
        {"a pass tier not starting one token after the one before",
         [](Json& d) { d["pass"][10]["min"] = d["pass"][10]["min"].get<int>() + 1; },
         "pass[10].min: expected " + std::to_string(builtIn()["pass"][9]["max"].get<int>() + 1) + ", one token above the tier before"},
        {"a pass tier overlapping the one before",
         [](Json& d) { d["pass"][10]["min"] = d["pass"][9]["max"]; },
         "pass[10].min: expected " + std::to_string(builtIn()["pass"][9]["max"].get<int>() + 1) + ", one token above the tier before"},
        {"a pass with 69 tiers",
         [](Json& d) {
             d["pass"].erase(68);
             d["initialSave"]["saveSkirmPass"].erase(68);
         },
         "pass: expected 70, found 69"},
        {"a pass tier at the wrong level", [](Json& d) { d["pass"][3]["lvlSkirmPass"] = 4; }, "pass[3].lvlSkirmPass: expected 3"},
        {"a pass tier giving the pass character for free",
         [](Json& d) { d["pass"][5]["freeBindings"].push_back(Json::array({"DropSkirmer", "Fung"})); },
         "pass[5].freeBindings: the pass character belongs to the bought track"},
        {"an unknown pass operation", [](Json& d) { d["pass"][2]["buyBindings"][0][0] = "OpenGiantBox"; },
         "pass[2].buyBindings[0]: unknown operation \"OpenGiantBox\""},
        {"a save entry out of step with its character",
         [](Json& d) {
             auto& entries = d["initialSave"]["saveSkirmers"];
             std::swap(entries[3]["idSkirmer"], entries[4]["idSkirmer"]);
         },
         "initialSave.saveSkirmers[3].idSkirmer: expected \"" + idOf(3) + "\", the character at the same place"},
        {"a save entry with the wrong second gadget", [](Json& d) { d["initialSave"]["saveSkirmers"][8]["idGadget2"] = "nothing"; },
         "initialSave.saveSkirmers[8].idGadget2: expected the character's second gadget"},
        {"two main characters", [](Json& d) { d["initialSave"]["saveSkirmers"][1]["ISelectSkirmer"] = true; },
         "initialSave.saveSkirmers: expected one main character, found 2"},
        {"no main character",
         [](Json& d) {
             for (auto& e : d["initialSave"]["saveSkirmers"]) e["ISelectSkirmer"] = false;
         },
         "initialSave.saveSkirmers: expected one main character, found 0"},
        {"a main character not owned",
         [](Json& d) {
             for (auto& e : d["initialSave"]["saveSkirmers"]) e["ISelectSkirmer"] = false;
             d["initialSave"]["saveSkirmers"][20]["ISelectSkirmer"] = true;
         },
         "initialSave.saveSkirmers[20].ISelectSkirmer: the main character must be owned"},
        {"a road entry of the save out of step", [](Json& d) { d["initialSave"]["saveTrophyRoads"][2]["idAward"] = "road_x"; },
         "initialSave.saveTrophyRoads[2].idAward: expected \"" + builtIn()["trophyRoad"][2]["idAward"].get<std::string>() + "\""},
        {"an initial save with a fraction of a coin", [](Json& d) { d["initialSave"]["coins"] = 1.5; },
         "initialSave: coins: expected a 32-bit integer, found 1.5"},
        {"a box screen naming a box kind that does not exist", [](Json& d) { d["boxScreens"]["megabox"]["countBox"] = 3; },
         "boxScreens.megabox.countBox: no box kind 3"},
        {"box kinds short of the box records", [](Json& d) { d["boxKinds"].erase(2); },
         "boxKinds: expected one kind per box record, 3, found 2"},
        {"a box kind out of step with its box record", [](Json& d) { std::swap(d["boxKinds"][1], d["boxKinds"][2]); },
         "boxKinds[1].name: expected \"bigBox\", the name of boxes[1]"},
        {"a box kind without its screen's settings", [](Json& d) { d["boxScreens"].erase("bigBox"); },
         "boxKinds[1].name: no box screen \"bigBox\" in boxScreens"},
        {"a box screen of no box kind", [](Json& d) { d["boxScreens"]["crate"] = d["boxScreens"]["box"]; },
         "boxScreens.crate: no box kind \"crate\" in boxKinds for this screen"},
        {"two box kinds of one name", [](Json& d) { d["boxKinds"][2]["name"] = "bigBox"; }, "boxKinds[2].name: \"bigBox\" is used twice"},
        {"a box kind the named operations open, missing", [](Json& d) { d["boxKinds"][2]["name"] = "gigabox"; },
         "boxKinds: no box kind \"megabox\", opened by name by OpenMegaBox of the main menu and the trophy road, and the pass's OpenMegaBoxFree"},
        {"two box kinds on one screen", [](Json& d) { d["boxKinds"][1]["screen"] = "BoxScreen"; }, "boxKinds[1].screen: \"BoxScreen\" is used twice"},
        {"a box kind's screen named like another screen", [](Json& d) { d["boxKinds"][1]["screen"] = "MainMenu"; },
         "boxKinds[1].screen: expected a name ending in Screen, found \"MainMenu\""},
        {"a box kind without its title", [](Json& d) { d["boxKinds"][1].erase("title"); }, "boxKinds[1].title: missing"},
        {"a box kind whose closed box is not a box picture", [](Json& d) { d["boxKinds"][0]["closedPicture"] = "reward/box"; },
         "boxKinds[0].closedPicture: expected a picture of the box/ family, found \"reward/box\""},
        {"a box kind with an emblem the art does not draw", [](Json& d) { d["boxKinds"][2]["palette"]["emblem"] = "skull"; },
         "boxKinds[2].palette.emblem: unknown emblem \"skull\"; expected star, bolt, crown or none"},
        {"a box kind's colour outside 0..1", [](Json& d) { d["boxKinds"][1]["palette"]["lid"][0] = 2; },
         "boxKinds[1].palette.lid: colour parts lie in 0..1, found [2,0.48235294,1,1]"},
        {"a box kind without its palette", [](Json& d) { d["boxKinds"][0].erase("palette"); }, "boxKinds[0].palette: missing"},
        {"a list that is not an array", [](Json& d) { d["links"] = Json::object(); }, "links: expected an array, found {}"},

        // Numbers the types allow but the game cannot use: an opening that would take
        // hours, a weight sum that overflows, amounts and prices far outside any balance.
        {"a box rolled two billion times", [](Json& d) { d["boxes"][1]["RandomIteration"] = 2147483647; },
         "boxes[1].RandomIteration: expected a whole number in 0..100, found 2147483647"},
        {"a box rolled once too often", [](Json& d) { d["boxes"][0]["RandomIteration"] = 101; },
         "boxes[0].RandomIteration: expected a whole number in 0..100, found 101"},
        {"power points for more characters than there are", [](Json& d) { d["boxes"][2]["MaxPowerPoint"] = 55; },
         "boxes[2].MaxPowerPoint: expected a whole number in 0..54, found 55"},
        {"two weights whose sum is infinite",
         [](Json& d) {
             d["boxes"][2]["LegendarySkirmerChance"] = 3e38;
             d["boxes"][2]["MythicalSkirmerChance"] = 3e38;
         },
         "boxes[2].LegendarySkirmerChance: expected a weight in 0..1000000, found 3e+38"},
        {"a weight just above the largest", [](Json& d) { d["boxes"][1]["RareSkirmerChance"] = 1000001; },
         "boxes[1].RareSkirmerChance: expected a weight in 0..1000000, found 1000001"},
        {"a negative weight", [](Json& d) { d["boxes"][0]["EpicSkirmerChance"] = -1; },
         "boxes[0].EpicSkirmerChance: expected a weight in 0..1000000, found -1"},
        {"an amount beyond any balance", [](Json& d) { d["boxes"][0]["CoinsAmount"] = Json::array({8, 2147483647}); },
         "boxes[0].CoinsAmount: expected 0 <= minimum <= maximum <= 1000000, found [8, 2147483647]"},
        {"amounts out of order", [](Json& d) { d["boxes"][1]["GemsAmount"] = Json::array({6, 2}); },
         "boxes[1].GemsAmount: expected 0 <= minimum <= maximum <= 1000000, found [6, 2]"},
        {"a box screen taking trophies away", [](Json& d) { d["boxScreens"]["box"]["trophyDrop"] = -8; },
         "boxScreens.box.trophyDrop: expected a whole number in 0..1000000, found -8"},
        {"a box screen giving two billion tokens", [](Json& d) { d["boxScreens"]["megabox"]["countToken"] = 2147483647; },
         "boxScreens.megabox.countToken: expected a whole number in 0..1000000, found 2147483647"},
        {"a trophy count beyond the road's range",
         [](Json& d) {
             Json& last = d["trophyRoad"].back();
             last["CountOnRoad"] = 2147483647;
             last["max"] = 2147483647;
         },
         "trophyRoad[" + std::to_string(builtIn()["trophyRoad"].size() - 1) +
             "].CountOnRoad: expected a whole number in 0..1000000, found 2147483647"},
        {"a negative trophy label", [](Json& d) { d["trophyRoad"][3]["TextReat"] = -70; },
         "trophyRoad[3].TextReat: expected a whole number in 0..1000000, found -70"},
        {"the road's first slider starting far below zero", [](Json& d) { d["trophyRoad"][0]["min"] = -3e38; },
         "trophyRoad[0].min: expected 0 or more, found -3e+38"},
        {"a road reward taking coins away", [](Json& d) { d["trophyRoad"][0]["bindings"][1][1] = -20; },
         "trophyRoad[0].bindings[1][1]: expected an amount in 0..1000000, found -20"},
        {"a pass reward of two million gems", [](Json& d) { d["pass"][3]["freeBindings"][1][1] = 2000000; },
         "pass[3].freeBindings[1][1]: expected an amount in 0..1000000, found 2000000"},
        {"an offer of two billion coins", [](Json& d) { d["shop"][2]["count"] = 2147483647; },
         "shop[2].count: expected a whole number in 0..1000000, found 2147483647"},
        {"an offer that pays the buyer", [](Json& d) { d["shop"][0]["bindings"][0][1] = 300; },
         "shop[0].bindings[0][1]: expected a price in -1000000..0, found 300"},
        {"the lowest 32-bit main menu price", [](Json& d) { d["mainMenu"]["bigBoxBindings"][0][1] = -2147483648LL; },
         "mainMenu.bigBoxBindings[0][1]: expected a price in -1000000..0, found -2147483648"},
        {"a main menu price just beyond the largest", [](Json& d) { d["mainMenu"]["megaBoxBindings"][0][1] = -1000001; },
         "mainMenu.megaBoxBindings[0][1]: expected a price in -1000000..0, found -1000001"},
        {"a character above the highest level", [](Json& d) { d["skirmers"][4]["Level"] = 11; },
         "skirmers[4].Level: expected a whole number in 1..10, found 11"},
        {"a character with negative power points", [](Json& d) { d["skirmers"][4]["powerpoints"] = -1; },
         "skirmers[4].powerpoints: expected a whole number in 0..1410, found -1"},
        {"an initial save in debt", [](Json& d) { d["initialSave"]["coins"] = -100; },
         "initialSave.coins: expected a whole number in 0..1000000, found -100"},
        {"an initial save entry at level 0", [](Json& d) { d["initialSave"]["saveSkirmers"][2]["LvlSkirmer"] = 0; },
         "initialSave.saveSkirmers[2].LvlSkirmer: expected a whole number in 1..10, found 0"},
        {"a claim bound to a sound that is not there", [](Json& d) { d["soundBindings"]["claim"] = "rewrd"; },
         "soundBindings.claim: no sound \"rewrd\" in sounds"},
        {"a bound sound renamed away", [](Json& d) { d["sounds"][10]["nameSource"] = "buzz"; },
         "soundBindings.refusedPurchase: no sound \"error\" in sounds"},
        {"a sound binding that is not a name", [](Json& d) { d["soundBindings"]["close"] = 3; }, "soundBindings.close: expected",
         true},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Json document = builtIn();
        c.edit(document);
        const auto problems = problemsOf(document);
        EXPECT_TRUE(c.prefixOnly ? hasStarting(problems, c.problem) : has(problems, c.problem))
            << "expected " << c.problem << "\nfound" << listed(problems);
    }
}

// An author fixing a document wants every problem at once, not one per attempt.
TEST(Content, EveryProblemIsReportedNotOnlyTheFirst)
{
    Json document = builtIn();
    document["skirmers"][5]["HealthStat"] = 1.5;
    document["skirmers"][20]["id"] = idOf(19);
    document["trophyRoad"][0]["bindings"][1][0] = "CountGems";
    document["initialSave"]["saveSkirmers"][1]["ISelectSkirmer"] = true;
    auto problems = problemsOf(document);
    EXPECT_TRUE(hasStarting(problems, "skirmers[5].HealthStat: expected a value in 0..1")) << listed(problems);
    EXPECT_TRUE(has(problems, "skirmers[20].id: \"" + idOf(19) + "\" is used twice")) << listed(problems);
    EXPECT_TRUE(has(problems, "trophyRoad[0].bindings[1]: unknown operation \"CountGems\"")) << listed(problems);
    EXPECT_TRUE(has(problems, "initialSave.saveSkirmers: expected one main character, found 2")) << listed(problems);

    // Values that cannot be read are all named in the first pass too.
    document = builtIn();
    document["skirmers"][7]["rarity"] = "Shiny";
    document["skirmers"][3].erase("Role");
    document["pass"][4]["countToken"] = 1.5;
    document["initialSave"]["gems"] = "20";
    problems = problemsOf(document);
    EXPECT_TRUE(has(problems, "skirmers[7].rarity: unknown rarity \"Shiny\"")) << listed(problems);
    EXPECT_TRUE(has(problems, "skirmers[3].Role: missing")) << listed(problems);
    EXPECT_TRUE(has(problems, "pass[4].countToken: expected a 32-bit integer, found 1.5")) << listed(problems);
    EXPECT_TRUE(hasStarting(problems, "initialSave: gems: expected a 32-bit integer")) << listed(problems);
}

// The main menu's price tags show the negated argument of the box buttons' bindings. The
// checks refuse prices far from the lowest 32-bit integer, but the scene is made from any
// Content it is given, and negating that integer must not overflow.
TEST(Content, TheLowest32BitMainMenuPriceIsShownWithoutOverflow)
{
    Content content = headless::builtInContent();
    content.bigBoxBindings = {{"OpenBigBox", std::numeric_limits<std::int32_t>::min()}};
    testing::TestPlatform platform;
    GameScene scene(platform.platform, content);
    const auto* tag = dynamic_cast<const engine::TextLabel*>(scene.scene().root().find("LookBigBoxButtonPrice"));
    ASSERT_NE(tag, nullptr) << "no price tag on the big box button";
    EXPECT_EQ(tag->text, "2147483647");
}

TEST(Content, ADocumentThatIsNotAnObjectIsOneProblem)
{
    EXPECT_EQ(problemsOf(Json::array()), (std::vector<std::string>{"the content document: expected an object, found []"}));
    const auto problems = problemsOf(Json::object());
    EXPECT_TRUE(has(problems, "skirmers: missing")) << listed(problems);
    EXPECT_TRUE(has(problems, "initialSave: missing")) << listed(problems);
}

} // namespace
} // namespace skirmbox
