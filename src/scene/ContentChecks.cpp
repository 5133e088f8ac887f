// Second pass over the content: the invariants the game relies on, each failure named by
// its place. Runs only on what the first pass could read.
#include "collection/PowerLevelTable.h"
#include "engine/FloatText.h"
#include "engine/JsonRead.h"
#include "scene/Content.h"

#include <algorithm>
#include <map>
#include <set>

namespace skirmbox {
namespace {

using engine::ArgKind;
using engine::JsonRead;

// What an operation takes: its argument's kind and, for an integer, the range it lies in.
struct Takes {
    ArgKind kind;
    std::int32_t low = 0, high = 0;
    const char* what = "";
};
using Operations = std::map<std::string, Takes>;

// A float in its shortest form, as an author would have written it: 38.3, 1000001, 3e+38.
std::string number(float value)
{
    return engine::shortestFloatText(value);
}

constexpr std::size_t kSkirmerCount = 54;
constexpr std::size_t kPassTiers = 70;
constexpr std::int32_t kPassEnd = 34500;
constexpr std::int32_t kLastTierWidth = 600;
constexpr std::int32_t kFirstTierEnd = 75;
const char* const kPassCharacter = "Fung";

// Any one amount the content gives or charges: coins, gems, power points, trophies, tokens,
// a price. Summed over a box's every iteration it stays far from the 32-bit limits where
// balances stop, and it is a whole number that a float (sliders, weights) holds exactly.
constexpr std::int32_t kMaxAmount = 1'000'000;
// An opening's iterations are rolled at once, and the odds screen rolls thousands of
// openings: a hundred iterations keep both quick.
constexpr std::int32_t kMaxIterations = 100;
// A rarity weight. Six of them, each a whole number up to this, add up exactly in a float,
// and no sum of them comes near overflowing.
constexpr std::int32_t kMaxWeight = 1'000'000;
// A character's level: 10 stands for the highest upgrade, 9, with a star power.
constexpr std::int32_t kMaxLevel = kHighestUpgradeLevel + 1;

// A string argument is an id: any text the operation looks up.
const Takes kId{ArgKind::String};
const Takes kAmount{ArgKind::Int, 0, kMaxAmount, "an amount"};
// Buying takes the price off a balance: the bindings add it, so it is written negative.
const Takes kPrice{ArgKind::Int, -kMaxAmount, 0, "a price"};

const Operations kRoadOperations = {
    {"OpenBox", kId},     {"OpenBigBox", kId}, {"OpenMegaBox", kId},        {"DropSkirmer", kId},
    {"DropMoney", kId},   {"CountMoney", kAmount}, {"DropPowerPoint", kId}, {"CountPowerPoint", kAmount},
};
const Operations kPassOperations = {
    {"OpenBox", kId},        {"OpenBoxBuy", kId},      {"OpenBigBox", kId},       {"OpenBigBoxBuy", kId},
    {"OpenMegaBoxFree", kId}, {"OpenMegaBoxBuy", kId}, {"OpenItemFree", kId},     {"OpenItemBuy", kId},
    {"DropSkirmer", kId},    {"CountMoney", kAmount},  {"CountGems", kAmount},    {"CountPowerPoint", kAmount},
};
const Operations kShopOperations = {{"BuyGems", kPrice}, {"BuyCoins", kPrice}};
const Operations kMainMenuOperations = {{"OpenBigBox", kPrice}, {"OpenMegaBox", kPrice}};

// The box kinds that operations open by name; the table may hold more, each on its screen.
const std::pair<const char*, const char*> kNamedBoxKinds[] = {
    {"box", "the trophy road's and the pass's OpenBox and the advert's free box"},
    {"bigBox", "OpenBigBox of the main menu, the trophy road and the pass"},
    {"megabox", "OpenMegaBox of the main menu and the trophy road, and the pass's OpenMegaBoxFree"},
};

class Checker {
public:
    explicit Checker(std::vector<std::string>& problems) : problems_(problems) {}

    void fail(const std::string& place, const std::string& message) { problems_.push_back(place + ": " + message); }

    void count(const std::string& place, std::size_t expected, std::size_t found)
    {
        if (expected != found) fail(place, "expected " + std::to_string(expected) + ", found " + std::to_string(found));
    }

    void id(const std::string& place, const std::string& value)
    {
        const bool fine = !value.empty() && std::all_of(value.begin(), value.end(), [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        });
        if (!fine) fail(place, "an id is made of letters, digits, _ and -, found \"" + value + "\"");
    }

    void unique(std::set<std::string>& seen, const std::string& place, const std::string& value)
    {
        if (!seen.insert(value).second) fail(place, "\"" + value + "\" is used twice");
    }

    void present(const std::string& place, const std::string& name)
    {
        if (name.empty()) fail(place, "missing (empty)");
    }

    void unit(const std::string& place, float value)
    {
        if (!(value >= 0 && value <= 1)) fail(place, "expected a value in 0..1, found " + std::to_string(value));
    }

    void percent(const std::string& place, float value)
    {
        if (!(value >= 0 && value <= 100)) fail(place, "expected a percentage in 0..100, found " + std::to_string(value));
    }

    void within(const std::string& place, std::int32_t value, std::int32_t low, std::int32_t high, const char* what = "a whole number")
    {
        if (value < low || value > high)
            fail(place, std::string("expected ") + what + " in " + std::to_string(low) + ".." + std::to_string(high) + ", found " +
                            std::to_string(value));
    }

    void weight(const std::string& place, float value)
    {
        if (!(value >= 0 && value <= static_cast<float>(kMaxWeight)))
            fail(place, "expected a weight in 0.." + std::to_string(kMaxWeight) + ", found " + number(value));
    }

    void amounts(const std::string& place, const IntPair& pair)
    {
        if (pair.minimum < 0 || pair.minimum > pair.maximum || pair.maximum > kMaxAmount)
            fail(place, "expected 0 <= minimum <= maximum <= " + std::to_string(kMaxAmount) + ", found [" + std::to_string(pair.minimum) +
                            ", " + std::to_string(pair.maximum) + "]");
    }

    void bindings(const std::string& place, const std::vector<BindingSpec>& specs, const Operations& allowed)
    {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const std::string at = JsonRead::item(place, i);
            const auto found = allowed.find(specs[i].operation);
            if (found == allowed.end()) {
                fail(at, "unknown operation \"" + specs[i].operation + "\"");
            } else if (engine::kindOf(specs[i].arg) != found->second.kind) {
                fail(at, specs[i].operation + " takes " + engine::nameOf(found->second.kind));
            } else if (const auto* n = std::get_if<std::int32_t>(&specs[i].arg)) {
                within(JsonRead::item(at, 1), *n, found->second.low, found->second.high, found->second.what);
            }
        }
    }

private:
    std::vector<std::string>& problems_;
};

void checkSkirmers(Checker& check, const Content& c)
{
    check.count("skirmers", kSkirmerCount, c.skirmers.size());
    std::set<std::string> ids, powers, gadgets;
    std::set<Rarity> rarities;
    for (std::size_t i = 0; i < c.skirmers.size(); ++i) {
        const Skirmer& s = c.skirmers[i];
        const std::string at = JsonRead::item("skirmers", i);
        check.id(at + ".id", s.id);
        check.unique(ids, at + ".id", s.id);
        check.present(at + ".name", s.name);
        check.unit(at + ".AttackStat", s.AttackStat);
        check.unit(at + ".HealthStat", s.HealthStat);
        check.unit(at + ".PracticyStat", s.PracticyStat);
        check.within(at + ".Level", s.Level, 1, kMaxLevel);
        for (const auto& [field, name] : {std::pair{"panelColor", s.panelColor.name}, {"Image", s.Image.name},
                                          {"MiniImage", s.MiniImage.name}, {"voiceSkirmer", s.voiceSkirmer.name}})
            check.present(at + "." + field, name);
        check.count(at + ".starpowers", 2, s.Starpowers().size());
        check.count(at + ".gadget", 2, s.Gadget().size());
        for (std::size_t k = 0; k < s.Starpowers().size(); ++k) {
            const std::string place = JsonRead::item(at + ".starpowers", k);
            check.id(place + ".idStarPower", s.Starpowers()[k].idStarPower);
            check.unique(powers, place + ".idStarPower", s.Starpowers()[k].idStarPower);
            check.present(place + ".sprite", s.Starpowers()[k].sprite.name);
        }
        for (std::size_t k = 0; k < s.Gadget().size(); ++k) {
            const std::string place = JsonRead::item(at + ".gadget", k);
            check.id(place + ".idGadget", s.Gadget()[k].idGadget);
            check.unique(gadgets, place + ".idGadget", s.Gadget()[k].idGadget);
            check.present(place + ".sprite", s.Gadget()[k].sprite.name);
        }
        rarities.insert(s.rarity);
    }
    for (Rarity r = Rarity::Rare; r <= Rarity::Chromatic; r = static_cast<Rarity>(static_cast<int>(r) + 1))
        if (!rarities.contains(r)) check.fail("skirmers", "no character of rarity " + std::string(enumName(r)) + " for boxes to drop");
    const auto fung = std::find_if(c.skirmers.begin(), c.skirmers.end(), [](const Skirmer& s) { return s.id == kPassCharacter; });
    if (fung == c.skirmers.end()) check.fail("skirmers", std::string("no character \"") + kPassCharacter + "\" for the pass");
    else if (fung->rarity != Rarity::Chromatic_) check.fail("skirmers", std::string("\"") + kPassCharacter + "\" must be of rarity Chromatic_");
}

// What the box screen, the history, the odds and the art need of a kind.
void checkBoxKind(Checker& check, const BoxKind& kind, const std::string& at, std::set<std::string>& names, std::set<std::string>& screens)
{
    check.id(at + ".name", kind.name);
    check.unique(names, at + ".name", kind.name);
    check.present(at + ".title", kind.title);
    check.present(at + ".plural", kind.plural);
    // The screen's name prefixes those of its objects, which scripts tap by name; ending in
    // "Screen", it cannot be taken for one of the other screens, none of whose names do.
    check.id(at + ".screen", kind.screen);
    check.unique(screens, at + ".screen", kind.screen);
    if (!kind.screen.ends_with("Screen") || kind.screen == "Screen")
        check.fail(at + ".screen", "expected a name ending in Screen, found \"" + kind.screen + "\"");
    // The window shakes and bursts the closed box it finds by this family.
    if (kind.closedPicture.size() <= 4 || kind.closedPicture.rfind("box/", 0) != 0)
        check.fail(at + ".closedPicture", "expected a picture of the box/ family, found \"" + kind.closedPicture + "\"");
    check.present(at + ".picture", kind.picture);
    if (std::none_of(std::begin(kBoxEmblems), std::end(kBoxEmblems), [&](const char* e) { return kind.palette.emblem == e; }))
        check.fail(at + ".palette.emblem", "unknown emblem \"" + kind.palette.emblem + "\"; expected star, bolt, crown or none");
}

void checkBoxes(Checker& check, const Content& c)
{
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
        const Box& b = c.boxes[i];
        const std::string at = JsonRead::item("boxes", i);
        for (const auto& [field, pair] : {std::pair{"CoinsAmount", b.CoinsAmount}, {"PPAmount", b.PPAmount}, {"GemsAmount", b.GemsAmount}})
            check.amounts(at + "." + field, pair);
        check.within(at + ".RandomIteration", b.RandomIteration, 0, kMaxIterations);
        // How many owned characters one opening gives power points to: there are no more.
        check.within(at + ".MaxPowerPoint", b.MaxPowerPoint, 0, static_cast<std::int32_t>(kSkirmerCount));
        for (const auto& [field, value] : {std::pair{"CoinsAndPPChance", b.CoinsAndPPChance}, {"StarPowerChance", b.StarPowerChance},
                                           {"GadgetChance", b.GadgetChance}, {"GemsChance", b.GemsChance}})
            check.percent(at + "." + field, value);
        for (const auto& [field, value] : {std::pair{"RareSkirmerChance", b.RareSkirmerChance}, {"SuperRareSkirmerChance", b.SuperRareSkirmerChance},
                                           {"EpicSkirmerChance", b.EpicSkirmerChance}, {"MythicalSkirmerChance", b.MythicalSkirmerChance},
                                           {"LegendarySkirmerChance", b.LegendarySkirmerChance}, {"ChromaticSkirmerChance", b.ChromaticSkirmerChance}})
            check.weight(at + "." + field, value);
    }

    // A kind goes with the Box record at its place, and the history and the odds find that
    // record by the kind's name.
    if (c.boxKinds.size() != c.boxes.size())
        check.fail("boxKinds", "expected one kind per box record, " + std::to_string(c.boxes.size()) + ", found " + std::to_string(c.boxKinds.size()));
    std::set<std::string> names, screens;
    for (std::size_t i = 0; i < c.boxKinds.size(); ++i) {
        const BoxKind& kind = c.boxKinds[i];
        const std::string at = JsonRead::item("boxKinds", i);
        checkBoxKind(check, kind, at, names, screens);
        if (i < c.boxes.size() && kind.name != c.boxes[i].name)
            check.fail(at + ".name", "expected \"" + c.boxes[i].name + "\", the name of " + JsonRead::item("boxes", i));
        if (!c.boxScreens.contains(kind.name)) check.fail(at + ".name", "no box screen \"" + kind.name + "\" in boxScreens");
    }
    for (const auto& [name, openedBy] : kNamedBoxKinds)
        if (!c.boxKind(name)) check.fail("boxKinds", std::string("no box kind \"") + name + "\", opened by name by " + openedBy);

    for (const auto& [name, settings] : c.boxScreens) {
        const std::string at = JsonRead::member("boxScreens", name);
        if (!c.boxKind(name)) check.fail(at, "no box kind \"" + name + "\" in boxKinds for this screen");
        if (settings.countBox < 0 || static_cast<std::size_t>(settings.countBox) >= c.boxes.size())
            check.fail(at + ".countBox", "no box kind " + std::to_string(settings.countBox));
        check.within(at + ".trophyDrop", settings.trophyDrop, 0, kMaxAmount);
        check.within(at + ".countToken", settings.countToken, 0, kMaxAmount);
    }
}

void checkRoad(Checker& check, const Content& c)
{
    std::set<std::string> ids;
    for (std::size_t i = 0; i < c.trophyRoad.size(); ++i) {
        const RoadSlotContent& slot = c.trophyRoad[i];
        const std::string at = JsonRead::item("trophyRoad", i);
        check.id(at + ".idAward", slot.idAward);
        check.unique(ids, at + ".idAward", slot.idAward);
        check.present(at + ".RangImg", slot.RangImg.name);
        check.present(at + ".AwardIcon", slot.AwardIcon.name);
        check.within(at + ".CountOnRoad", slot.CountOnRoad, 0, kMaxAmount);
        check.within(at + ".TextReat", slot.TextReat, 0, kMaxAmount);
        // The sliders follow one another up from the first, which starts at 0 or above; the
        // last ends at its count, bounded above.
        if (slot.min < 0) check.fail(at + ".min", "expected 0 or more, found " + number(slot.min));
        if (slot.max != static_cast<float>(slot.CountOnRoad)) check.fail(at + ".max", "expected the slot's CountOnRoad " + std::to_string(slot.CountOnRoad));
        if (slot.min > slot.max) check.fail(at + ".min", "above the slider's maximum");
        if (i > 0) {
            const RoadSlotContent& before = c.trophyRoad[i - 1];
            if (slot.CountOnRoad < before.CountOnRoad) check.fail(at + ".CountOnRoad", "below the slot before it");
            if (slot.min < before.min || slot.min < before.max) check.fail(at + ".min", "below the end of the slider before it");
        }
        check.bindings(at + ".bindings", slot.bindings, kRoadOperations);
        const bool grantsCharacter = std::any_of(slot.bindings.begin(), slot.bindings.end(), [](const BindingSpec& b) { return b.operation == "DropSkirmer"; });
        if (grantsCharacter && std::none_of(c.skirmers.begin(), c.skirmers.end(), [&](const Skirmer& s) { return s.id == slot.idAward; }))
            check.fail(at + ".idAward", "a character slot's id must be a character's id, found \"" + slot.idAward + "\"");
    }
}

void checkPass(Checker& check, const Content& c)
{
    check.count("pass", kPassTiers, c.pass.size());
    std::set<std::string> ids;
    int characters = 0;
    for (std::size_t i = 0; i < c.pass.size(); ++i) {
        const PassTierContent& tier = c.pass[i];
        const std::string at = JsonRead::item("pass", i);
        check.id(at + ".idItem", tier.idItem);
        check.unique(ids, at + ".idItem", tier.idItem);
        if (tier.lvlSkirmPass != static_cast<std::int32_t>(i)) check.fail(at + ".lvlSkirmPass", "expected " + std::to_string(i));
        if (tier.max != static_cast<float>(tier.countToken)) check.fail(at + ".max", "expected the tier's countToken " + std::to_string(tier.countToken));
        const float expectedMin = i == 0 ? 0.0f : c.pass[i - 1].max + 1;
        if (tier.min != expectedMin) check.fail(at + ".min", "expected " + std::to_string(static_cast<long long>(expectedMin)) + ", one token above the tier before");
        if (tier.max < tier.min) check.fail(at + ".max", "below the tier's minimum");
        check.bindings(at + ".freeBindings", tier.freeBindings, kPassOperations);
        check.bindings(at + ".buyBindings", tier.buyBindings, kPassOperations);
        for (const BindingSpec& b : tier.buyBindings) characters += b.operation == "DropSkirmer";
        for (const BindingSpec& b : tier.freeBindings)
            if (b.operation == "DropSkirmer") check.fail(at + ".freeBindings", "the pass character belongs to the bought track");
    }
    if (!c.pass.empty()) {
        if (c.pass.front().max != kFirstTierEnd) check.fail("pass[0].max", "expected " + std::to_string(kFirstTierEnd));
        const PassTierContent& last = c.pass.back();
        const std::string at = JsonRead::item("pass", c.pass.size() - 1);
        if (last.max != kPassEnd) check.fail(at + ".max", "the track ends at " + std::to_string(kPassEnd) + " tokens");
        if (last.max - last.min + 1 != kLastTierWidth) check.fail(at, "the last tier is " + std::to_string(kLastTierWidth) + " tokens wide");
    }
    if (characters != 1) check.fail("pass", "expected the pass character on exactly one bought tier, found " + std::to_string(characters));
}

void checkInitialSave(Checker& check, const Content& c)
{
    const SaveSkirmerList& save = c.initialSave;
    check.count("initialSave.saveSkirmers", c.skirmers.size(), save.saveSkirmers.size());
    for (const auto& [field, value] : {std::pair{"coins", save.coins}, {"gems", save.gems}, {"trophySave", save.trophySave},
                                       {"SaveToken", save.SaveToken}, {"coinsSkin", save.coinsSkin}})
        check.within(std::string("initialSave.") + field, value, 0, kMaxAmount);
    int owned = 0, main = 0;
    for (std::size_t i = 0; i < save.saveSkirmers.size() && i < c.skirmers.size(); ++i) {
        const SaveSkirmer& e = save.saveSkirmers[i];
        const Skirmer& s = c.skirmers[i];
        const std::string at = JsonRead::item("initialSave.saveSkirmers", i);
        check.within(at + ".LvlSkirmer", e.LvlSkirmer, 1, kMaxLevel);
        check.within(at + ".PowerPoints", e.PowerPoints, 0, Skirmer::kMaxPowerPoints);
        if (e.idSkirmer != s.id) check.fail(at + ".idSkirmer", "expected \"" + s.id + "\", the character at the same place");
        const auto idOf = [](const auto& list, std::size_t k, auto member) { return k < list.size() ? list[k].*member : std::string(); };
        if (e.idStarPower != idOf(s.Starpowers(), 0, &StarPower::idStarPower)) check.fail(at + ".idStarPower", "expected the character's first star power");
        if (e.idStarPower2 != idOf(s.Starpowers(), 1, &StarPower::idStarPower)) check.fail(at + ".idStarPower2", "expected the character's second star power");
        if (e.idGadget != idOf(s.Gadget(), 0, &Gadget::idGadget)) check.fail(at + ".idGadget", "expected the character's first gadget");
        if (e.idGadget2 != idOf(s.Gadget(), 1, &Gadget::idGadget)) check.fail(at + ".idGadget2", "expected the character's second gadget");
        owned += e.IGetSkirmer;
        if (e.ISelectSkirmer) {
            ++main;
            if (!e.IGetSkirmer) check.fail(at + ".ISelectSkirmer", "the main character must be owned");
        }
    }
    if (owned == 0) check.fail("initialSave.saveSkirmers", "no starting character");
    if (main != 1) check.fail("initialSave.saveSkirmers", "expected one main character, found " + std::to_string(main));
    check.count("initialSave.saveTrophyRoads", c.trophyRoad.size(), save.saveTrophyRoads.size());
    for (std::size_t i = 0; i < save.saveTrophyRoads.size() && i < c.trophyRoad.size(); ++i)
        if (save.saveTrophyRoads[i].idAward != c.trophyRoad[i].idAward)
            check.fail(JsonRead::item("initialSave.saveTrophyRoads", i) + ".idAward", "expected \"" + c.trophyRoad[i].idAward + "\"");
    check.count("initialSave.saveSkirmPass", c.pass.size(), save.saveSkirmPass.size());
    for (std::size_t i = 0; i < save.saveSkirmPass.size() && i < c.pass.size(); ++i)
        if (save.saveSkirmPass[i].idAward != c.pass[i].idItem)
            check.fail(JsonRead::item("initialSave.saveSkirmPass", i) + ".idAward", "expected \"" + c.pass[i].idItem + "\"");
}

} // namespace

void checkContent(const Content& c, std::vector<std::string>& problems)
{
    Checker check(problems);
    checkSkirmers(check, c);
    checkBoxes(check, c);
    checkRoad(check, c);
    checkPass(check, c);
    checkInitialSave(check, c);
    for (std::size_t i = 0; i < c.shop.size(); ++i) {
        check.within(JsonRead::item("shop", i) + ".count", c.shop[i].count, 0, kMaxAmount);
        check.bindings(JsonRead::item("shop", i) + ".bindings", c.shop[i].bindings, kShopOperations);
    }
    check.bindings("mainMenu.bigBoxBindings", c.bigBoxBindings, kMainMenuOperations);
    check.bindings("mainMenu.megaBoxBindings", c.megaBoxBindings, kMainMenuOperations);
    for (std::size_t i = 0; i < c.links.size(); ++i) check.present(JsonRead::item("links", i) + ".url", c.links[i]);
    for (std::size_t i = 0; i < c.sounds.size(); ++i) {
        check.present(JsonRead::item("sounds", i) + ".nameSource", c.sounds[i].nameSource);
        check.present(JsonRead::item("sounds", i) + ".audioClip", c.sounds[i].audioClip.name);
    }
    for (const auto& binding : c.soundBindings) {
        const std::string& name = binding.second;
        const bool known = std::any_of(c.sounds.begin(), c.sounds.end(), [&name](const Source& s) { return s.nameSource == name; });
        if (!known) check.fail(JsonRead::member("soundBindings", binding.first), "no sound \"" + name + "\" in sounds");
    }
}

} // namespace skirmbox
