#include "engine/Json.h"
#include "engine/JsonText.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The element lines of the save file with every value zero, false or empty.
const std::string kEmptyPassTier = R"({"idAward":"","haveAward":false,"openFreeAward":false,"openBuyAward":false})";
const std::string kEmptyCharacter =
    R"({"PowerPoints":0,"LvlSkirmer":0,"idSkirmer":"","IGetSkirmer":false,"ISelectSkirmer":false,"idGadget":"",)"
    R"("FisrtGadgetDrop":false,"FisrtGadgetSelect":false,"idGadget2":"","SecondGadgetDrop":false,"SecondGadgetSelect":false,)"
    R"("idStarPower":"","FisrtStarPower":false,"FisrtStarPowerSelect":false,"idStarPower2":"","SecondStarPower":false,)"
    R"("SecondStarPowerSelect":false})";
const std::string kEmptyRoadSlot = R"({"idAward":"","haveAward":false})";

std::string emptyRecordWith(const std::string& pass, const std::string& characters, const std::string& road)
{
    return R"({"saveSkirmPass":[)" + pass + R"(],"SaveToken":0,"IsBuyPass":false,"saveSkirmers":[)" + characters +
           R"(],"saveTrophyRoads":[)" + road +
           R"(],"music":false,"trophySave":0,"coins":0,"gems":0,"coinsSkin":0,"IsAccept":false,"NamePlayer":"","IsNamePanel":false})";
}

SaveSkirmerList oneEmptyElementEach()
{
    SaveSkirmerList r;
    r.saveSkirmPass.resize(1);
    r.saveSkirmers.resize(1);
    r.saveTrophyRoads.resize(1);
    return r;
}

// A record in mid-game where every value is told apart from its neighbours, so that an
// edit of the text below hits exactly the value it names.
SaveSkirmerList midGame()
{
    SaveSkirmerList r;
    r.saveSkirmPass = {{"pass_1", true, false, true}};
    r.SaveToken = 321;
    r.IsBuyPass = true;
    SaveSkirmer pip;
    pip.PowerPoints = 11;
    pip.LvlSkirmer = 3;
    pip.idSkirmer = "Pip";
    pip.IGetSkirmer = true;
    pip.ISelectSkirmer = true;
    pip.idGadget = "Pip_g1";
    pip.idGadget2 = "Pip_g2";
    pip.idStarPower = "Pip_sp1";
    pip.idStarPower2 = "Pip_sp2";
    pip.FisrtGadgetDrop = true;
    SaveSkirmer wobb;
    wobb.PowerPoints = 22;
    wobb.LvlSkirmer = 4;
    wobb.idSkirmer = "Wobb";
    wobb.idGadget = "Wobb_g1";
    wobb.idGadget2 = "Wobb_g2";
    wobb.idStarPower = "Wobb_sp1";
    wobb.idStarPower2 = "Wobb_sp2";
    r.saveSkirmers = {pip, wobb};
    r.saveTrophyRoads = {{"road_1", true}, {"road_2", false}};
    r.music = true;
    r.trophySave = 456;
    r.coins = 789;
    r.gems = 12;
    r.coinsSkin = 3;
    r.IsAccept = true;
    r.NamePlayer = "Ada";
    r.IsNamePanel = true;
    return r;
}

// Replaces the one occurrence of `from` in `text`; a table row whose edit misses or hits
// twice is a broken row, not a passing one.
std::string edit(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than one " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

TEST(SaveCodec, AnEmptyRecordIsWrittenExactly)
{
    EXPECT_EQ(writeSave({}), emptyRecordWith("", "", ""));
    EXPECT_EQ(writeSave({}),
              R"({"saveSkirmPass":[],"SaveToken":0,"IsBuyPass":false,"saveSkirmers":[],"saveTrophyRoads":[],"music":false,"trophySave":0,"coins":0,"gems":0,"coinsSkin":0,"IsAccept":false,"NamePlayer":"","IsNamePanel":false})");
}

TEST(SaveCodec, EmptyElementsAreWrittenExactlyAndSeparatedByCommas)
{
    EXPECT_EQ(writeSave(oneEmptyElementEach()), emptyRecordWith(kEmptyPassTier, kEmptyCharacter, kEmptyRoadSlot));

    SaveSkirmerList two = oneEmptyElementEach();
    two.saveSkirmPass.resize(2);
    two.saveSkirmers.resize(2);
    two.saveTrophyRoads.resize(2);
    EXPECT_EQ(writeSave(two), emptyRecordWith(kEmptyPassTier + "," + kEmptyPassTier, kEmptyCharacter + "," + kEmptyCharacter,
                                              kEmptyRoadSlot + "," + kEmptyRoadSlot));
}

// One field at a time set away from its default: the text carries it under its own key
// (misspellings included) and reads back into the same field, so two fields whose keys
// were swapped on the way out or in cannot pass.
TEST(SaveCodec, EveryFieldTravelsUnderItsOwnKey)
{
    struct Row {
        const char* written;
        std::function<void(SaveSkirmerList&)> set;
    };
    const Row rows[] = {
        {R"("idAward":"p1")", [](SaveSkirmerList& r) { r.saveSkirmPass[0].idAward = "p1"; }},
        {R"("haveAward":true,"openFreeAward")", [](SaveSkirmerList& r) { r.saveSkirmPass[0].haveAward = true; }},
        {R"("openFreeAward":true)", [](SaveSkirmerList& r) { r.saveSkirmPass[0].openFreeAward = true; }},
        {R"("openBuyAward":true)", [](SaveSkirmerList& r) { r.saveSkirmPass[0].openBuyAward = true; }},
        {R"("SaveToken":41)", [](SaveSkirmerList& r) { r.SaveToken = 41; }},
        {R"("IsBuyPass":true)", [](SaveSkirmerList& r) { r.IsBuyPass = true; }},
        {R"("PowerPoints":42)", [](SaveSkirmerList& r) { r.saveSkirmers[0].PowerPoints = 42; }},
        {R"("LvlSkirmer":43)", [](SaveSkirmerList& r) { r.saveSkirmers[0].LvlSkirmer = 43; }},
        {R"("idSkirmer":"Pip")", [](SaveSkirmerList& r) { r.saveSkirmers[0].idSkirmer = "Pip"; }},
        {R"("IGetSkirmer":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].IGetSkirmer = true; }},
        {R"("ISelectSkirmer":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].ISelectSkirmer = true; }},
        {R"("idGadget":"g1")", [](SaveSkirmerList& r) { r.saveSkirmers[0].idGadget = "g1"; }},
        {R"("FisrtGadgetDrop":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].FisrtGadgetDrop = true; }},
        {R"("FisrtGadgetSelect":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].FisrtGadgetSelect = true; }},
        {R"("idGadget2":"g2")", [](SaveSkirmerList& r) { r.saveSkirmers[0].idGadget2 = "g2"; }},
        {R"("SecondGadgetDrop":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].SecondGadgetDrop = true; }},
        {R"("SecondGadgetSelect":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].SecondGadgetSelect = true; }},
        {R"("idStarPower":"s1")", [](SaveSkirmerList& r) { r.saveSkirmers[0].idStarPower = "s1"; }},
        {R"("FisrtStarPower":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].FisrtStarPower = true; }},
        {R"("FisrtStarPowerSelect":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].FisrtStarPowerSelect = true; }},
        {R"("idStarPower2":"s2")", [](SaveSkirmerList& r) { r.saveSkirmers[0].idStarPower2 = "s2"; }},
        {R"("SecondStarPower":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].SecondStarPower = true; }},
        {R"("SecondStarPowerSelect":true)", [](SaveSkirmerList& r) { r.saveSkirmers[0].SecondStarPowerSelect = true; }},
        {R"("idAward":"r1")", [](SaveSkirmerList& r) { r.saveTrophyRoads[0].idAward = "r1"; }},
        {R"({"idAward":"","haveAward":true})", [](SaveSkirmerList& r) { r.saveTrophyRoads[0].haveAward = true; }},
        {R"("music":true)", [](SaveSkirmerList& r) { r.music = true; }},
        {R"("trophySave":44)", [](SaveSkirmerList& r) { r.trophySave = 44; }},
        {R"("coins":45)", [](SaveSkirmerList& r) { r.coins = 45; }},
        {R"("gems":46)", [](SaveSkirmerList& r) { r.gems = 46; }},
        {R"("coinsSkin":47)", [](SaveSkirmerList& r) { r.coinsSkin = 47; }},
        {R"("IsAccept":true)", [](SaveSkirmerList& r) { r.IsAccept = true; }},
        {R"("NamePlayer":"Ada")", [](SaveSkirmerList& r) { r.NamePlayer = "Ada"; }},
        {R"("IsNamePanel":true)", [](SaveSkirmerList& r) { r.IsNamePanel = true; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        SaveSkirmerList record = oneEmptyElementEach();
        row.set(record);
        const std::string text = writeSave(record);
        EXPECT_NE(text.find(row.written), std::string::npos) << text;
        std::string problem;
        const auto back = parseSave(text, problem);
        ASSERT_TRUE(back) << problem;
        EXPECT_EQ(*back, record);
    }
}

TEST(SaveCodec, NegativeAndExtremeAmountsAreWrittenInDecimalAndReadBack)
{
    SaveSkirmerList record = oneEmptyElementEach();
    record.coins = -5;
    record.gems = kMin;
    record.SaveToken = kMax;
    record.trophySave = -1;
    record.saveSkirmers[0].PowerPoints = -1410;
    record.saveSkirmers[0].LvlSkirmer = kMin;
    const std::string text = writeSave(record);
    for (const char* part : {R"("coins":-5,)", R"("gems":-2147483648,)", R"("SaveToken":2147483647,)", R"("trophySave":-1,)",
                             R"("PowerPoints":-1410,)", R"("LvlSkirmer":-2147483648,)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    std::string problem;
    const auto back = parseSave(text, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, record);
}

TEST(SaveCodec, SavingAgainWithoutAChangeGivesTheSameBytes)
{
    const std::string first = writeSave(midGame());
    std::string problem;
    const auto back = parseSave(first, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, midGame());
    EXPECT_EQ(writeSave(*back), first);
}

// The player types the name freely: quotes, backslashes, control characters and letters
// of any script must come back unchanged, and the file must stay valid JSON.
TEST(SaveCodec, AnAwkwardPlayerNameIsEscapedAndReadBackUnchanged)
{
    SaveSkirmerList record;
    record.NamePlayer = std::string("Zo\xC3\xAB \"Q\" back\\slash\ttab\nline\r\b\f\x01\x1f\x7f "
                                    "\xE9\xAC\xBC\xE7\x81\xAB \xF0\x9F\x8E\xB2 ") +
                        std::string("\0end", 4);
    const std::string text = writeSave(record);
    EXPECT_NE(text.find(std::string(R"("NamePlayer":"Zo)") + "\xC3\xAB" + R"( \"Q\" back\\slash\ttab\nline\r\b\f\u0001\u001f)" +
                        "\x7f \xE9\xAC\xBC\xE7\x81\xAB \xF0\x9F\x8E\xB2 " + R"(\u0000end",)"),
              std::string::npos)
        << text;
    std::string problem;
    const auto back = parseSave(text, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->NamePlayer, record.NamePlayer);

    std::string everyControl;
    for (char c = 0; c < 0x20; ++c) everyControl.push_back(c);
    record.NamePlayer = everyControl;
    const auto controls = parseSave(writeSave(record), problem);
    ASSERT_TRUE(controls) << problem;
    EXPECT_EQ(controls->NamePlayer, everyControl);
}

// Bytes that are not UTF-8 (a name from a broken keyboard, a bad copy) must not make the
// next save unreadable: each becomes U+FFFD and the rest of the name is kept.
TEST(SaveCodec, InvalidUtf8InANameIsWrittenAsValidJson)
{
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Row {
        const char* what;
        std::string bad;
        std::string expected; // empty: only checked to be valid with a replacement in it
    };
    const Row rows[] = {
        {"a byte that never starts a letter", "\xFF", kReplacement},
        {"a lead byte followed by plain text", "\xC3(", kReplacement + "("},
        {"a lone continuation byte", "\x80", kReplacement},
        {"an overlong slash", "\xC0\xAF", ""},
        {"a surrogate half", "\xED\xA0\x80", ""},
        {"beyond the last code point", "\xF4\x90\x80\x80", ""},
        {"a letter cut short at the end", "\xF0\x9F\x8E", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SaveSkirmerList record;
        record.NamePlayer = "Ada" + row.bad + "Lin";
        record.saveSkirmers.resize(1);
        record.saveSkirmers[0].idSkirmer = "Pip" + row.bad;
        const std::string text = writeSave(record);
        EXPECT_TRUE(engine::validUtf8(text));
        std::string problem;
        const auto back = parseSave(text, problem);
        ASSERT_TRUE(back) << problem;
        const std::string& name = back->NamePlayer;
        if (!row.expected.empty()) {
            EXPECT_EQ(name, "Ada" + row.expected + "Lin");
        } else {
            EXPECT_TRUE(startsWith(name, "Ada"));
            EXPECT_EQ(name.substr(name.size() - 3), "Lin");
            EXPECT_NE(name.find(kReplacement), std::string::npos);
        }
        EXPECT_TRUE(engine::validUtf8(back->saveSkirmers[0].idSkirmer));
    }
}

// A save file with anything wrong in it is refused whole, with the place of the first
// problem, so the game keeps its starting record instead of a half-read one.
TEST(SaveCodec, AWrongValueAnywhereRefusesTheRecordAndNamesThePlace)
{
    const std::string good = writeSave(midGame());
    struct Row {
        const char* from;
        const char* to;
        const char* problem; // the start of the message
    };
    const Row rows[] = {
        // missing keys, at the top and inside a list element
        {R"("coins":789,)", "", "coins: missing"},
        {R"("PowerPoints":22,)", "", "saveSkirmers[1].PowerPoints: missing"},
        {R"("openBuyAward":true)", R"("x":1)", "saveSkirmPass[0].openBuyAward: missing"},
        // amounts that are not 32-bit integers
        {R"("PowerPoints":22)", R"("PowerPoints":1.5)", "saveSkirmers[1].PowerPoints: expected a 32-bit integer, found 1.5"},
        {R"("coins":789)", R"("coins":1e3)", "coins: expected a 32-bit integer"},
        {R"("coins":789)", R"("coins":5.0)", "coins: expected a 32-bit integer"},
        {R"("SaveToken":321)", R"("SaveToken":3000000000)", "SaveToken: expected a 32-bit integer, found 3000000000"},
        {R"("SaveToken":321)", R"("SaveToken":2147483648)", "SaveToken: expected a 32-bit integer, found 2147483648"},
        {R"("gems":12)", R"("gems":-2147483649)", "gems: expected a 32-bit integer, found -2147483649"},
        {R"("gems":12)", R"("gems":18446744073709551615)", "gems: expected a 32-bit integer"},
        {R"("LvlSkirmer":4)", R"("LvlSkirmer":true)", "saveSkirmers[1].LvlSkirmer: expected a 32-bit integer, found true"},
        {R"("trophySave":456)", R"("trophySave":"5")", R"(trophySave: expected a 32-bit integer, found "5")"},
        {R"("coinsSkin":3)", R"("coinsSkin":null)", "coinsSkin: expected a 32-bit integer, found null"},
        // flags that are not true or false
        {R"("idAward":"road_2","haveAward":false)", R"("idAward":"road_2","haveAward":0)",
         "saveTrophyRoads[1].haveAward: expected true or false, found 0"},
        {R"("IsAccept":true)", R"("IsAccept":null)", "IsAccept: expected true or false, found null"},
        {R"("music":true)", R"("music":"true")", R"(music: expected true or false, found "true")"},
        {R"("ISelectSkirmer":true)", R"("ISelectSkirmer":1)", "saveSkirmers[0].ISelectSkirmer: expected true or false, found 1"},
        // texts that are not strings
        {R"("NamePlayer":"Ada")", R"("NamePlayer":5)", "NamePlayer: expected a string, found 5"},
        {R"("idSkirmer":"Wobb")", R"("idSkirmer":null)", "saveSkirmers[1].idSkirmer: expected a string, found null"},
        // lists that are not arrays, elements that are not objects
        {R"("saveTrophyRoads":[{"idAward":"road_1","haveAward":true},{"idAward":"road_2","haveAward":false}])",
         R"("saveTrophyRoads":{})", "saveTrophyRoads: expected an array, found {}"},
        {R"("saveSkirmPass":[{"idAward":"pass_1","haveAward":true,"openFreeAward":false,"openBuyAward":true}])",
         R"("saveSkirmPass":"none")", R"(saveSkirmPass: expected an array, found "none")"},
        {R"("saveSkirmPass":[{"idAward":"pass_1","haveAward":true,"openFreeAward":false,"openBuyAward":true}])",
         R"("saveSkirmPass":[5])", "saveSkirmPass[0]: expected an object, found 5"},
        {R"({"idAward":"road_2","haveAward":false})", "[]", "saveTrophyRoads[1]: expected an object, found []"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.to);
        const std::string text = edit(good, row.from, row.to);
        std::string problem;
        EXPECT_FALSE(parseSave(text, problem));
        EXPECT_TRUE(startsWith(problem, row.problem)) << problem;
    }
}

TEST(SaveCodec, TheFirstProblemIsNamedAndTheOthersCounted)
{
    std::string text = edit(writeSave(midGame()), R"("coins":789)", R"("coins":1.5)");
    text = edit(text, R"("gems":12)", R"("gems":false)");
    std::string problem;
    EXPECT_FALSE(parseSave(text, problem));
    EXPECT_EQ(problem, "coins: expected a 32-bit integer, found 1.5 (and 1 more)");

    EXPECT_FALSE(parseSave("[]", problem));
    EXPECT_EQ(problem, "the save record: expected an object, found []");
}

// Files written by other versions of the game may order keys differently or carry keys
// this version does not know; they still load.
TEST(SaveCodec, KeysInAnyOrderAndUnknownKeysAreAccepted)
{
    const engine::Json written = engine::Json::parse(writeSave(midGame()));
    const auto reversed = [](const engine::Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        engine::Json out = engine::Json::object();
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) out[*k] = object.at(*k);
        return out;
    };
    engine::Json shuffled = reversed(written);
    for (const char* list : {"saveSkirmPass", "saveSkirmers", "saveTrophyRoads"})
        for (auto& element : shuffled[list]) {
            element = reversed(element);
            element["comment"] = "from a later version";
            element["weight"] = 1.5;
        }
    shuffled["futureFeature"] = engine::Json::parse(R"({"slots":[1,2,3]})");
    shuffled["futureFlag"] = nullptr;
    const std::string text = shuffled.dump();
    ASSERT_TRUE(startsWith(text, R"({"IsNamePanel":true,)")) << text;

    std::string problem;
    const auto back = parseSave(text, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, midGame());
}

// Text that is not one whole JSON value of a save record's shape is refused while it is
// parsed: nothing deeper than lists of objects, and nothing after the record.
TEST(SaveCodec, TextThatIsNotOneSaveShapedValueIsRefused)
{
    const std::string good = writeSave(midGame());
    struct Row {
        const char* what;
        std::string text;
    };
    const Row rows[] = {
        {"empty", ""},
        {"only spaces", "  \n "},
        {"garbage after the record", good + "x"},
        {"a second record after the first", good + "{}"},
        {"a comma after the record", good + ","},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a value nested inside an element", edit(good, R"("idAward":"pass_1")", R"("idAward":["pass_1"])")},
        {"an unknown key nested inside an element", edit(good, R"("idSkirmer":"Wobb")", R"("idSkirmer":"Wobb","x":{})")},
        {"100000 nested objects unclosed", [] {
             std::string deep;
             for (int i = 0; i < 100000; ++i) deep += R"({"a":)";
             return deep;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string problem;
        EXPECT_FALSE(parseSave(row.text, problem));
        EXPECT_FALSE(problem.empty());
    }
    std::string problem;
    EXPECT_FALSE(parseSave(std::string(100000, '[') + std::string(100000, ']'), problem));
    EXPECT_EQ(problem, "nested deeper than 3 levels");
}

} // namespace
} // namespace skirmbox
