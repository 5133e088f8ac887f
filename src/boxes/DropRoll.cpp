// The roll of an opening: the booking of trophies and tokens, then the box's iterations,
// each drawing from the random source in a fixed order so that scripted draws replay it.
#include "boxes/BoxController.h"
#include "engine/Checked.h"
#include "engine/Saturate.h"
#include "tracks/TrophyManager.h"

#include <algorithm>

namespace skirmbox {

void BoxController::OpenBox()
{
    itemParents->hide();
    showReward = engine::addSat(showReward, 1);
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    engine::addTo(save.trophySave, trophyDrop);
    engine::addTo(save.SaveToken, countToken);
    jsonScript->Save();
    player->trophy = save.trophySave;
    trophyManager->SliderCount();
    trophyManager->SearchSaveAward();
    trophyManager->CountTrophy();
    const Box& box = engine::at(AllBoxes, countBox, "BoxController.AllBoxes");
    for (std::int32_t i = 0; i < box.RandomIteration; ++i) rollIteration(box);
    countItems();
    showOpeningView();
}

void BoxController::rollIteration(const Box& box)
{
    engine::Random& random = platform().random;
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    const bool anyOwned = !player->PlayerSkirmers.empty();

    const std::int32_t a = random.range(1, 101);
    if (box.StarPowerChance >= static_cast<float>(a) && anyOwned && !HaveStarpower) rollStarPower();
    const std::int32_t b = random.range(1, 101);
    if (box.GadgetChance >= static_cast<float>(b) && anyOwned && !HaveGadget) rollGadget();

    const float r = random.range(0.0f, 100.0f);
    if (r <= box.GemsChance) {
        const std::int32_t n = random.range(box.GemsAmount.minimum, engine::addSat(box.GemsAmount.maximum, 1));
        engine::addTo(save.gems, n);
        engine::addTo(Drop::GemsAmount, n);
    }
    if (r <= box.CoinsAndPPChance) {
        if (random.range(0, 2) == 0) {
            const std::int32_t n = random.range(box.CoinsAmount.minimum, box.CoinsAmount.maximum);
            engine::addTo(save.coins, n);
            engine::addTo(Drop::CoinsAmount, n);
        } else if (anyOwned) {
            rollPowerPoints(box);
        }
    } else if (!Drop::NewSkirmer) {
        rollCharacter(box);
    }
}

void BoxController::rollStarPower()
{
    std::vector<Skirmer*> candidates;
    for (Skirmer* owned : player->PlayerSkirmers) {
        const auto& powers = owned->Starpowers();
        if (owned->Level >= 9 && std::any_of(powers.begin(), powers.end(), [](const StarPower& s) { return !s.Have; }))
            candidates.push_back(owned);
    }
    if (candidates.empty()) return;
    Skirmer* pick = candidates[static_cast<std::size_t>(platform().random.range(0, static_cast<std::int32_t>(candidates.size())))];
    for (StarPower& power : pick->Starpowers()) {
        if (power.Have) continue;
        power.Have = true;
        pick->Level = 10;
        HaveStarpower = true;
        Drop::starpower = {&power, pick};
        return;
    }
}

void BoxController::rollGadget()
{
    std::vector<Skirmer*> candidates;
    for (Skirmer* owned : player->PlayerSkirmers) {
        const auto& gadgets = owned->Gadget();
        if (owned->Level >= 7 && std::any_of(gadgets.begin(), gadgets.end(), [](const Gadget& g) { return !g.Have; }))
            candidates.push_back(owned);
    }
    if (candidates.empty()) return;
    Skirmer* pick = candidates[static_cast<std::size_t>(platform().random.range(0, static_cast<std::int32_t>(candidates.size())))];
    for (Gadget& gadget : pick->Gadget()) {
        if (gadget.Have) continue;
        gadget.Have = true;
        HaveGadget = true;
        Drop::Gadget = {&gadget, pick};
        return;
    }
}

void BoxController::rollPowerPoints(const Box& box)
{
    engine::Random& random = platform().random;
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    if (!AddPowerpoint) {
        const auto owned = static_cast<std::int32_t>(player->PlayerSkirmers.size());
        const std::int32_t k = std::min(box.MaxPowerPoint, owned);
        for (std::int32_t i = 0; i < k; ++i) {
            Skirmer* c = GetRandomSkirmer();
            const std::int32_t n = std::clamp(random.range(box.PPAmount.minimum, box.PPAmount.maximum), 0, Skirmer::kMaxPowerPoints);
            const bool duplicate = !c || c->PowerPoints() == Skirmer::kMaxPowerPoints ||
                                   std::any_of(Drop::PowerPoints.begin(), Drop::PowerPoints.end(),
                                               [c](const PowerPoint& e) { return e.skirmer == c; });
            if (duplicate) {
                engine::addTo(save.coins, n);
                engine::addTo(Drop::CoinsAmount, n);
            } else {
                Drop::PowerPoints.push_back({c, n});
                c->setPowerPoints(engine::addSat(c->PowerPoints(), n));
            }
        }
        AddPowerpoint = true;
        return;
    }
    if (Drop::PowerPoints.empty()) return;
    PowerPoint& entry = Drop::PowerPoints[static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(Drop::PowerPoints.size())))];
    const std::int32_t n = random.range(box.PPAmount.minimum, box.PPAmount.maximum);
    Skirmer& c = *entry.skirmer;
    const std::int32_t p = c.PowerPoints();
    if (static_cast<long long>(p) + n < Skirmer::kMaxPowerPoints) {
        c.setPowerPoints(p + n);
        engine::addTo(entry.PowerPointsAmount, n);
    } else if (p != Skirmer::kMaxPowerPoints) {
        engine::addTo(entry.PowerPointsAmount, Skirmer::kMaxPowerPoints - p);
        c.setPowerPoints(Skirmer::kMaxPowerPoints);
    }
}

void BoxController::rollCharacter(const Box& box)
{
    static constexpr Rarity kByIndex[] = {Rarity::Legendary, Rarity::Mythical, Rarity::Epic,
                                          Rarity::Chromatic, Rarity::SuperRare, Rarity::Rare};
    const std::vector<float> weights = {box.LegendarySkirmerChance, box.MythicalSkirmerChance, box.EpicSkirmerChance,
                                        box.ChromaticSkirmerChance, box.SuperRareSkirmerChance, box.RareSkirmerChance};
    GetSkirmer(kByIndex[GetRandomIndex(weights)]);
}

std::int32_t BoxController::GetRandomIndex(const std::vector<float>& proportions)
{
    float total = 0;
    for (const float p : proportions) total += p;
    float r = platform().random.range(0.0f, total);
    for (std::size_t i = 0; i < proportions.size(); ++i) {
        if (r <= proportions[i]) return static_cast<std::int32_t>(i);
        r -= proportions[i];
    }
    throw engine::RuntimeError("-комп");
}

void BoxController::GetSkirmer(Rarity rarity)
{
    std::vector<Skirmer*> candidates;
    for (Skirmer* slot : player->AllSkirmers)
        if (slot && slot->rarity == rarity) candidates.push_back(slot);
    if (candidates.empty()) return;
    Skirmer* pick = candidates[static_cast<std::size_t>(platform().random.range(0, static_cast<std::int32_t>(candidates.size())))];
    std::vector<Skirmer*>& owned = player->PlayerSkirmers;
    if (std::find(owned.begin(), owned.end(), pick) != owned.end()) return;
    owned.push_back(pick);
    Drop::NewSkirmer = pick;
}

Skirmer* BoxController::GetRandomSkirmer()
{
    const std::vector<Skirmer*>& owned = player->PlayerSkirmers;
    if (std::all_of(owned.begin(), owned.end(), [](const Skirmer* s) { return s == Drop::NewSkirmer; })) return nullptr;
    for (;;) {
        Skirmer* c = owned[static_cast<std::size_t>(platform().random.range(0, static_cast<std::int32_t>(owned.size())))];
        if (c != Drop::NewSkirmer) return c;
    }
}

} // namespace skirmbox
