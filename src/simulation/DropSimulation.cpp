#include "simulation/DropSimulation.h"

#include "boxes/Bookings.h"
#include "boxes/RollState.h"

#include <algorithm>
#include <map>
#include <utility>

namespace skirmbox {
namespace {

// The entries at some places of the save record's list, as a range a booking walks.
class EntriesAt {
public:
    EntriesAt(std::vector<SaveSkirmer>& entries, const std::vector<std::size_t>& places) : entries_(entries), places_(places) {}

    class Iterator {
    public:
        Iterator(std::vector<SaveSkirmer>& entries, const std::size_t* place) : entries_(&entries), place_(place) {}
        SaveSkirmer& operator*() const { return (*entries_)[*place_]; }
        Iterator& operator++()
        {
            ++place_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return place_ != other.place_; }

    private:
        std::vector<SaveSkirmer>* entries_;
        const std::size_t* place_;
    };
    Iterator begin() const { return {entries_, places_.data()}; }
    Iterator end() const { return {entries_, places_.data() + places_.size()}; }

private:
    std::vector<SaveSkirmer>& entries_;
    const std::vector<std::size_t>& places_;
};

// What an opening can change of a character's record, put back as it was at the start.
void restoreProgress(Skirmer& record, const Skirmer& start)
{
    if (start.powerpointsRaw() != std::clamp(start.powerpointsRaw(), 0, Skirmer::kMaxPowerPoints)) {
        record = start; // a total outside the held range can only be copied as it is
        return;
    }
    record.Level = start.Level;
    record.setPowerPoints(start.powerpointsRaw());
    for (std::size_t k = 0; k < record.Starpowers().size(); ++k) record.Starpowers()[k].Have = start.Starpowers()[k].Have;
    for (std::size_t k = 0; k < record.Gadget().size(); ++k) record.Gadget()[k].Have = start.Gadget()[k].Have;
}

} // namespace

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
    for (const auto& record : records_) {
        std::vector<std::size_t>& found = entriesOf_[record.get()];
        for (std::size_t i = 0; i < save_.saveSkirmers.size(); ++i)
            if (save_.saveSkirmers[i].idSkirmer == record->id) found.push_back(i);
    }
    for (const auto& record : records_) {
        recordIndex_[record.get()] = startRecords_.size();
        startRecords_.push_back(*record);
    }
    startOwned_ = owned_;
    startSave_ = save_;
}

void DropSimulation::reset()
{
    // Only what an opening can change is put back: copying the records and the save whole,
    // names and texts included, was most of the time of an opening from the start.
    for (std::size_t i = 0; i < records_.size(); ++i) restoreProgress(*records_[i], startRecords_[i]);
    owned_ = startOwned_;
    save_.coins = startSave_.coins;
    save_.gems = startSave_.gems;
    for (std::size_t i = 0; i < save_.saveSkirmers.size(); ++i) {
        SaveSkirmer& entry = save_.saveSkirmers[i];
        const SaveSkirmer& start = startSave_.saveSkirmers[i];
        entry.PowerPoints = start.PowerPoints;
        entry.IGetSkirmer = start.IGetSkirmer;
        entry.FisrtGadgetDrop = start.FisrtGadgetDrop;
        entry.SecondGadgetDrop = start.SecondGadgetDrop;
        entry.FisrtStarPower = start.FisrtStarPower;
        entry.SecondStarPower = start.SecondStarPower;
    }
}

void DropSimulation::restore(const Skirmer* character)
{
    if (!character) return;
    const auto found = recordIndex_.find(character);
    if (found == recordIndex_.end()) return;
    restoreProgress(*records_[found->second], startRecords_[found->second]);
    if (const auto entries = entriesOf_.find(character); entries != entriesOf_.end())
        for (const std::size_t i : entries->second) save_.saveSkirmers[i] = startSave_.saveSkirmers[i];
}

void DropSimulation::undo(const OpeningSummary& opening)
{
    for (const PowerPoint& p : opening.powerPoints) restore(p.skirmer);
    restore(opening.newSkirmer);
    restore(opening.starPower.Skirmer);
    restore(opening.gadget.skirmer);
    // The roll only ever appends to the owned list.
    owned_.resize(startOwned_.size());
    save_.coins = startSave_.coins;
    save_.gems = startSave_.gems;
}

OpeningSummary DropSimulation::openFromStart(const Box& box, engine::Random& random)
{
    OpeningSummary opening = open(box, random);
    undo(opening);
    return opening;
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
    const auto entriesOf = [&](const Skirmer* character) { return EntriesAt(entries, entriesOf_.at(character)); };
    for (const PowerPoint& entry : drop.PowerPoints) bookPowerPoints(entriesOf(entry.skirmer), entry, noSave);
    if (drop.NewSkirmer) bookNewSkirmer(entriesOf(drop.NewSkirmer), *drop.NewSkirmer, noSave);
    if (haveGadget) bookGadgets(entries, *drop.Gadget.skirmer, noSave);
    if (haveStarpower) bookStarPowers(entries, *drop.starpower.Skirmer, noSave);
    // The drop goes with this opening: its entries move into the summary, not copied.
    return {box.name, drop.CoinsAmount, drop.GemsAmount, std::move(drop.PowerPoints), drop.NewSkirmer, drop.starpower, drop.Gadget};
}

} // namespace skirmbox
