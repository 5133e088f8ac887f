// The roll of an opening: the booking of trophies and tokens, then the box's iterations,
// each drawing from the random source in a fixed order so that scripted draws replay it.
#include "boxes/BoxController.h"
#include "boxes/RollState.h"
#include "engine/Checked.h"
#include "engine/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace skirmbox {

void BoxController::OpenBox()
{
    openingDue_ = false;
    itemParents->hide();
    showReward = engine::addSat(showReward, 1);
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    engine::addTo(save.trophySave, trophyDrop);
    engine::addTo(save.SaveToken, countToken);
    jsonScript->Save();
    player->trophy = save.trophySave;
    refreshTrophyRoad();
    const Box& box = engine::at(AllBoxes, countBox, "BoxController.AllBoxes");
    // The luck of an opening is weighed against the odds it was opened with.
    expected_ = expectedOpening(box.name);
    RollState state = rollState();
    rollOpening(box, state);
    opening_ = OpeningSummary::of(box.name, Drop::pending);
    // The burst shows the best of what the box holds: a new character's rarity.
    if (Drop::NewSkirmer) anim->light = Colors.skirmerColor(Drop::NewSkirmer->rarity);
    countItems();
    nameWhatTheStagesShow();
    showOpeningView();
}

RollState BoxController::rollState()
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    return {player->PlayerSkirmers, player->AllSkirmers, save.coins, save.gems, Drop::pending,
            HaveStarpower, HaveGadget, AddPowerpoint, platform().random};
}

namespace {

// One of the characters that pass `test`, drawn uniformly: they are counted, then walked
// to, rather than gathered into a list, so that a roll allocates nothing. The draw (one
// integer in [0, count) when any passes, none otherwise) and the pick are a gathered
// list's. Null when none passes.
template <class Test>
Skirmer* pickOne(const std::vector<Skirmer*>& characters, Test test, engine::Random& random)
{
    std::int32_t count = 0;
    for (const Skirmer* c : characters) count += test(c) ? 1 : 0;
    if (count == 0) return nullptr;
    std::int32_t k = random.range(0, count);
    for (Skirmer* c : characters)
        if (test(c) && k-- == 0) return c;
    return nullptr;
}

void rollStarPower(RollState& state);
void rollGadget(RollState& state);
void rollPowerPoints(const Box& box, RollState& state);
void rollCharacter(const Box& box, RollState& state);

void rollIteration(const Box& box, RollState& state)
{
    engine::Random& random = state.random;
    DropRecord& drop = state.drop;
    const bool anyOwned = !state.owned.empty();

    const std::int32_t a = random.range(1, 101);
    if (box.StarPowerChance >= static_cast<float>(a) && anyOwned && !state.HaveStarpower) rollStarPower(state);
    const std::int32_t b = random.range(1, 101);
    if (box.GadgetChance >= static_cast<float>(b) && anyOwned && !state.HaveGadget) rollGadget(state);

    const float r = random.range(0.0f, 100.0f);
    if (r <= box.GemsChance) {
        const std::int32_t n = random.range(box.GemsAmount.minimum, engine::addSat(box.GemsAmount.maximum, 1));
        engine::addTo(state.gems, n);
        engine::addTo(drop.GemsAmount, n);
    }
    if (r <= box.CoinsAndPPChance) {
        if (random.range(0, 2) == 0) {
            const std::int32_t n = random.range(box.CoinsAmount.minimum, box.CoinsAmount.maximum);
            engine::addTo(state.coins, n);
            engine::addTo(drop.CoinsAmount, n);
        } else if (anyOwned) {
            rollPowerPoints(box, state);
        }
    } else if (!drop.NewSkirmer) {
        rollCharacter(box, state);
    }
}


void rollStarPower(RollState& state)
{
    Skirmer* pick = pickOne(state.owned, [](const Skirmer* owned) {
        const auto& powers = owned->Starpowers();
        return owned->Level >= 9 && std::any_of(powers.begin(), powers.end(), [](const StarPower& s) { return !s.Have; });
    }, state.random);
    if (!pick) return;
    for (StarPower& power : pick->Starpowers()) {
        if (power.Have) continue;
        power.Have = true;
        pick->Level = 10;
        state.HaveStarpower = true;
        state.drop.starpower = {&power, pick};
        return;
    }
}

void rollGadget(RollState& state)
{
    Skirmer* pick = pickOne(state.owned, [](const Skirmer* owned) {
        const auto& gadgets = owned->Gadget();
        return owned->Level >= 7 && std::any_of(gadgets.begin(), gadgets.end(), [](const Gadget& g) { return !g.Have; });
    }, state.random);
    if (!pick) return;
    for (Gadget& gadget : pick->Gadget()) {
        if (gadget.Have) continue;
        gadget.Have = true;
        state.HaveGadget = true;
        state.drop.Gadget = {&gadget, pick};
        return;
    }
}

void rollPowerPoints(const Box& box, RollState& state)
{
    engine::Random& random = state.random;
    DropRecord& drop = state.drop;
    if (!state.AddPowerpoint) {
        const auto owned = static_cast<std::int32_t>(state.owned.size());
        const std::int32_t k = std::min(box.MaxPowerPoint, owned);
        for (std::int32_t i = 0; i < k; ++i) {
            Skirmer* c = randomOwnedSkirmer(state);
            const std::int32_t n = std::clamp(random.range(box.PPAmount.minimum, box.PPAmount.maximum), 0, Skirmer::kMaxPowerPoints);
            const bool duplicate = !c || c->PowerPoints() == Skirmer::kMaxPowerPoints ||
                                   std::any_of(drop.PowerPoints.begin(), drop.PowerPoints.end(),
                                               [c](const PowerPoint& e) { return e.skirmer == c; });
            if (duplicate) {
                engine::addTo(state.coins, n);
                engine::addTo(drop.CoinsAmount, n);
            } else {
                drop.PowerPoints.push_back({c, n});
                c->setPowerPoints(engine::addSat(c->PowerPoints(), n));
            }
        }
        state.AddPowerpoint = true;
        return;
    }
    if (drop.PowerPoints.empty()) return;
    PowerPoint& entry = drop.PowerPoints[static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(drop.PowerPoints.size())))];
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

void rollCharacter(const Box& box, RollState& state)
{
    const CharacterWeights pick = characterWeights(box);
    pickNewSkirmer(pick.rarities[static_cast<std::size_t>(randomIndex(pick.weights, state.random))], state);
}

// The weights' sum as the pick walks them, in order and in float, each weight scaled.
float weightSum(std::span<const float> proportions, float scale)
{
    float total = 0;
    for (const float p : proportions) total += p * scale;
    return total;
}

} // namespace

CharacterWeights characterWeights(const Box& box)
{
    return {{Rarity::Legendary, Rarity::Mythical, Rarity::Epic, Rarity::Chromatic, Rarity::SuperRare, Rarity::Rare},
            {box.LegendarySkirmerChance, box.MythicalSkirmerChance, box.EpicSkirmerChance, box.ChromaticSkirmerChance,
             box.SuperRareSkirmerChance, box.RareSkirmerChance}};
}

void rollOpening(const Box& box, RollState& state)
{
    for (std::int32_t i = 0; i < box.RandomIteration; ++i) rollIteration(box, state);
}

std::int32_t randomIndex(std::span<const float> proportions, engine::Random& random)
{
    // Weights whose sum overflows to infinity would leave no draw inside the range: they are
    // halved together until it is finite, which keeps their proportions exactly. The limit
    // only ever stops the halving for a weight that is infinite itself.
    float scale = 1;
    float total = weightSum(proportions, scale);
    for (int halvings = 0; std::isinf(total) && halvings < 64; ++halvings) {
        scale *= 0.5f;
        total = weightSum(proportions, scale);
    }
    float r = random.range(0.0f, total);
    // The draw is at most the sum, but the subtractions round: a draw at the top of the
    // range can be left a little above the last weight. It belongs to the last entry that
    // has a weight.
    std::optional<std::int32_t> lastWeighted;
    for (std::size_t i = 0; i < proportions.size(); ++i) {
        const float p = proportions[i] * scale;
        if (r <= p) return static_cast<std::int32_t>(i);
        r -= p;
        if (p > 0) lastWeighted = static_cast<std::int32_t>(i);
    }
    if (lastWeighted) return *lastWeighted;
    throw engine::RuntimeError("-комп");
}

void pickNewSkirmer(Rarity rarity, RollState& state)
{
    Skirmer* pick = pickOne(state.all, [rarity](const Skirmer* slot) { return slot && slot->rarity == rarity; }, state.random);
    if (!pick) return;
    if (std::find(state.owned.begin(), state.owned.end(), pick) != state.owned.end()) return;
    state.owned.push_back(pick);
    state.drop.NewSkirmer = pick;
}

Skirmer* randomOwnedSkirmer(RollState& state)
{
    const std::vector<Skirmer*>& owned = state.owned;
    Skirmer* const pending = state.drop.NewSkirmer;
    if (std::all_of(owned.begin(), owned.end(), [pending](const Skirmer* s) { return s == pending; })) return nullptr;
    for (;;) {
        Skirmer* c = owned[static_cast<std::size_t>(state.random.range(0, static_cast<std::int32_t>(owned.size())))];
        if (c != pending) return c;
    }
}

std::int32_t BoxController::GetRandomIndex(const std::vector<float>& proportions)
{
    return randomIndex(proportions, platform().random);
}

void BoxController::GetSkirmer(Rarity rarity)
{
    RollState state = rollState();
    pickNewSkirmer(rarity, state);
}

Skirmer* BoxController::GetRandomSkirmer()
{
    RollState state = rollState();
    return randomOwnedSkirmer(state);
}

} // namespace skirmbox
