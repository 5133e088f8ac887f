#include "simulation/OddsScreen.h"

#include "boxes/Bookings.h"
#include "boxes/SummaryEntries.h"
#include "simulation/DropSimulation.h"
#include "engine/Checked.h"
#include "engine/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

namespace skirmbox {
namespace {

std::string percent(double share)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(share > 0 && share < 0.01 ? 2 : 1);
    text << share * 100 << "%";
    return text.str();
}

std::string mean(double value)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(value < 10 ? 1 : 0);
    text << value;
    return text.str();
}

} // namespace

OddsScreen::OddsScreen() : engine::Component("OddsScreen") { expose("ShowOdds", &OddsScreen::ShowOdds); }

const Box& OddsScreen::boxNamed(const std::string& kind) const
{
    for (const Box& box : AllBoxes)
        if (box.name == kind) return box;
    throw engine::RuntimeError("no box kind \"" + kind + "\"");
}

const BoxKind* OddsScreen::kindNamed(const std::string& kind) const
{
    for (const BoxKind& k : kinds)
        if (k.name == kind) return &k;
    return nullptr;
}

OpeningTally OddsScreen::tally(const std::string& kind, std::uint64_t trials, std::uint64_t seed) const
{
    const Box& box = boxNamed(kind);
    DropSimulation simulation(player->AllSkirmers, player->PlayerSkirmers, jsonScript->saveSkirmerList);
    engine::Random random(seed);
    OpeningTally result;
    for (std::uint64_t i = 0; i < trials; ++i) result.add(simulation.openFromStart(box, random));
    return result;
}

void OddsScreen::ShowOdds(const std::string& kind)
{
    const OpeningTally odds = tally(kind, kTrials, kSeed);
    const BoxKind* shown = kindNamed(kind);
    title->text = (shown ? shown->title : kind) + " odds";
    picture->sprite = {shown ? shown->picture : std::string()};
    picture->setActive(shown != nullptr);
    // In the order of kDrops; the mean only for drops that come in amounts.
    const std::pair<double, std::optional<double>> drops[] = {{odds.coins().rate, odds.coins().mean},
                                                              {odds.powerPoints().rate, odds.powerPoints().mean},
                                                              {odds.gems().rate, odds.gems().mean},
                                                              {odds.newSkirmerRate(), std::nullopt},
                                                              {odds.starPowerRate(), std::nullopt},
                                                              {odds.gadgetRate(), std::nullopt}};
    static_assert(std::size(drops) == std::size(kDrops));
    std::string lines;
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        const auto& [rate, average] = drops[i];
        lines += std::string(i ? "\n" : "") + kDrops[i].name + ": " + percent(rate);
        if (average) lines += ", " + mean(*average) + " on average";
        OddsCard& card = engine::at(dropCards, static_cast<long long>(i), "the odds screen's cards");
        card.chance->text = percent(rate);
        card.average->text = average ? mean(*average) + " on average" : "";
    }
    figures->text = lines;
    std::string byRarity;
    std::size_t card = 0;
    for (Rarity r = kFirstRarity; r <= kLastRarity; r = static_cast<Rarity>(static_cast<int>(r) + 1), ++card) {
        byRarity += (r == kFirstRarity ? "" : "\n") + rarityTitle(r) + ": " + percent(odds.newSkirmerRate(r));
        engine::at(rarityChances, static_cast<long long>(card), "the odds screen's rarities")->text = percent(odds.newSkirmerRate(r));
    }
    rarities->text = byRarity;
    duplicates->text = kDuplicates;
    object().show();
}

std::uint64_t OddsScreen::stateDigest(const Box& box) const
{
    // A power-point total matters only where an opening could take it to the maximum: below
    // that, every total gives the same draws and the same amounts.
    const long long mostInOneOpening = static_cast<long long>(std::max(0, box.RandomIteration)) *
                                       std::max(0LL, static_cast<long long>(box.PPAmount.maximum) - 1);
    const bool everyTotalMatters = box.PPAmount.minimum < 0; // a negative draw stops at 0
    const auto total = [&](long long points) -> std::uint64_t {
        points = std::clamp<long long>(points, 0, Skirmer::kMaxPowerPoints);
        return everyTotalMatters || points >= Skirmer::kMaxPowerPoints - mostInOneOpening ? static_cast<std::uint64_t>(points)
                                                                                          : 0xFFFFFFFFull;
    };
    // Levels matter only as far as they allow a gadget (7) or a star power (9).
    const auto level = [](std::int32_t l) -> std::uint64_t { return (l >= 7 ? 1u : 0u) | (l >= 9 ? 2u : 0u); };

    // FNV-1a over the values, each as 64 bits. The simulation copies the saved levels,
    // progress and flags onto the records as a box screen does, so the records' own values
    // and the save's enter alike, each reduced to what the roll can tell apart.
    std::uint64_t digest = 1469598103934665603ull;
    const auto mix = [&digest](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8) digest = (digest ^ (value & 0xFF)) * 1099511628211ull;
    };
    for (const Skirmer* slot : player->AllSkirmers) mix(reinterpret_cast<std::uintptr_t>(slot));
    mix(player->PlayerSkirmers.size());
    for (const Skirmer* owned : player->PlayerSkirmers) {
        mix(reinterpret_cast<std::uintptr_t>(owned));
        if (!owned) continue;
        mix(level(owned->Level));
        mix(total(owned->powerpointsRaw()));
        std::uint64_t obtained = 0;
        for (const StarPower& power : owned->Starpowers()) obtained = obtained << 1 | (power.Have ? 1 : 0);
        for (const Gadget& gadget : owned->Gadget()) obtained = obtained << 1 | (gadget.Have ? 1 : 0);
        mix(obtained);
    }
    for (const SaveSkirmer& e : jsonScript->saveSkirmerList.saveSkirmers) {
        mix(level(e.LvlSkirmer) | (e.LvlSkirmer >= 8 ? 4u : 0u));
        if (e.LvlSkirmer >= 8)
            mix(total(e.LvlSkirmer >= 9 ? Skirmer::kMaxPowerPoints : static_cast<long long>(e.PowerPoints) + kPointsToLevel8));
        mix((e.FisrtStarPower ? 1u : 0u) | (e.SecondStarPower ? 2u : 0u) | (e.FisrtGadgetDrop ? 4u : 0u) |
            (e.SecondGadgetDrop ? 8u : 0u));
    }
    return digest;
}

ExpectedOpening OddsScreen::expectedFor(const std::string& kind)
{
    const std::uint64_t digest = stateDigest(boxNamed(kind));
    auto found = expected_.find(kind);
    if (found != expected_.end() && found->second.first == digest) return found->second.second;
    const OpeningTally odds = tally(kind, kLuckTrials, kSeed);
    const ExpectedOpening average{odds.coins().mean, odds.gems().mean, odds.powerPoints().mean, odds.newSkirmerRate()};
    expected_[kind] = {digest, average};
    return average;
}

void OddsScreen::inspect(engine::Fields& f)
{
    f.add("player", player).add("jsonScript", jsonScript).add("title", title).add("picture", picture).add("figures", figures);
    f.add("rarities", rarities).add("duplicates", duplicates).add("dropCards", dropCards).add("rarityChances", rarityChances);
}

} // namespace skirmbox
