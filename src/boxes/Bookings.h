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

template <class Save>
void bookPowerPoints(std::vector<SaveSkirmer>& entries, const PowerPoint& entry, Save save)
{
    for (SaveSkirmer& saved : entries) {
        if (saved.idSkirmer != entry.skirmer->id) continue;
        engine::addTo(saved.PowerPoints, entry.PowerPointsAmount);
        save();
    }
}

template <class Save>
void bookNewSkirmer(std::vector<SaveSkirmer>& entries, const Skirmer& character, Save save)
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

// Saved levels, power-point totals and obtained star powers and gadgets onto the owned
// characters' records.
void syncFromSave(const std::vector<Skirmer*>& owned, const std::vector<SaveSkirmer>& entries);

} // namespace skirmbox
