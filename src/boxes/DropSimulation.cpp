#include "boxes/DropSimulation.h"

#include "boxes/Bookings.h"
#include "boxes/RollState.h"

#include <map>

namespace skirmbox {

DropSimulation::DropSimulation(const std::vector<Skirmer*>& all, const std::vector<Skirmer*>& owned, const SaveSkirmerList& save)
    : save_(save)
{
    std::map<const Skirmer*, Skirmer*> copies;
    const auto copyOf = [&](const Skirmer* original) -> Skirmer* {
        if (!original) return nullptr;
        Skirmer*& copy = copies[original];
        if (!copy) {
            records_.push_back(std::make_unique<Skirmer>(*original));
            copy = records_.back().get();
        }
        return copy;
    };
    for (const Skirmer* s : owned) owned_.push_back(copyOf(s));
    for (const Skirmer* s : all) all_.push_back(copyOf(s));
    syncFromSave(owned_, save_.saveSkirmers);
    for (const auto& record : records_) startRecords_.push_back(*record);
    startOwned_ = owned_;
    startSave_ = save_;
}

void DropSimulation::reset()
{
    for (std::size_t i = 0; i < records_.size(); ++i) *records_[i] = startRecords_[i];
    owned_ = startOwned_;
    save_ = startSave_;
}

OpeningSummary DropSimulation::open(const Box& box, engine::Random& random)
{
    DropRecord drop;
    bool haveStarpower = false, haveGadget = false, addPowerpoint = false;
    RollState state{owned_, all_, save_.coins, save_.gems, drop, haveStarpower, haveGadget, addPowerpoint, random};
    rollOpening(box, state);
    // The reveal books what the roll gave, stage by stage; nothing is written anywhere.
    std::vector<SaveSkirmer>& entries = save_.saveSkirmers;
    const auto noSave = [] {};
    for (const PowerPoint& entry : drop.PowerPoints) bookPowerPoints(entries, entry, noSave);
    if (drop.NewSkirmer) bookNewSkirmer(entries, *drop.NewSkirmer, noSave);
    if (haveGadget) bookGadgets(entries, *drop.Gadget.skirmer, noSave);
    if (haveStarpower) bookStarPowers(entries, *drop.starpower.Skirmer, noSave);
    return OpeningSummary::of(box.name, drop);
}

} // namespace skirmbox
