#pragma once
// What the reveal books into the save record for each stage, and the copy of saved
// progress onto the character records that a box screen makes when shown. `save` is
// called after each entry that changed, as the reveal writes the file each time.
#include "boxes/Drop.h"
#include "engine/Saturate.h"
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <vector>

namespace skirmbox {

// `entries` is the save record's list of entries, or any range over it that holds every
// entry of the character: the simulations pass only those, found once, so that an opening
// does not compare the id of every entry. The booking is the same either way.
template <class Entries, class Save>
void bookPowerPoints(Entries&& entries, const PowerPoint& entry, Save save)
{
    for (SaveSkirmer& saved : entries) {
        if (saved.idSkirmer != entry.skirmer->id) continue;
        engine::addTo(saved.PowerPoints, entry.PowerPointsAmount);
        save();
    }
}

// `entries` as for bookPowerPoints.
template <class Entries, class Save>
void bookNewSkirmer(Entries&& entries, const Skirmer& character, Save save)
{
    for (SaveSkirmer& saved : entries) {
        if (saved.idSkirmer != character.id) continue;
        saved.IGetSkirmer = true;
        save();
    }
}

// Every obtained gadget of the character is booked, matched by the gadget's id alone.
template <class Save>
void bookGadgets(std::vector<SaveSkirmer>& entries, const Skirmer& character, Save save)
{
    for (SaveSkirmer& saved : entries) {
        bool changed = false;
        for (const Gadget& gadget : character.Gadget()) {
            if (gadget.idGadget == saved.idGadget) {
                if (gadget.Have) changed = saved.FisrtGadgetDrop = true;
            } else if (gadget.idGadget == saved.idGadget2 && gadget.Have) {
                changed = saved.SecondGadgetDrop = true;
            }
        }
        if (changed) save();
    }
}

template <class Save>
void bookStarPowers(std::vector<SaveSkirmer>& entries, const Skirmer& character, Save save)
{
    for (SaveSkirmer& saved : entries) {
        bool changed = false;
        for (const StarPower& power : character.Starpowers()) {
            if (power.idStarPower == saved.idStarPower) {
                if (power.Have) changed = saved.FisrtStarPower = true;
            } else if (power.idStarPower == saved.idStarPower2 && power.Have) {
                changed = saved.SecondStarPower = true;
            }
        }
        if (changed) save();
    }
}

// Power points spent to rise from level 1 to level 8: a level-8 character's total is this
// plus its saved progress, and one at level 9 or more is full.
inline constexpr std::int32_t kPointsToLevel8 = 860;

// Saved levels, power-point totals and obtained star powers and gadgets onto the owned
// characters' records.
void syncFromSave(const std::vector<Skirmer*>& owned, const std::vector<SaveSkirmer>& entries);

} // namespace skirmbox
