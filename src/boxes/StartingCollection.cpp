#include "boxes/StartingCollection.h"

namespace skirmbox {

StartingCollection::StartingCollection(const std::vector<Skirmer>& authored, const SaveSkirmerList& save) : save_(save)
{
    for (const Skirmer& s : authored) {
        records_.push_back(std::make_unique<Skirmer>(s));
        all_.push_back(records_.back().get());
    }
    // The profile's own walk, kept in its order: save entries outside, slots inside, so
    // that the owned list comes out in the save's order and a repeated entry moves nothing.
    for (const SaveSkirmer& entry : save_.saveSkirmers) {
        for (Skirmer*& slot : all_) {
            if (slot && entry.IGetSkirmer && slot->id == entry.idSkirmer) {
                owned_.push_back(slot);
                slot = nullptr;
            }
        }
    }
}

} // namespace skirmbox
