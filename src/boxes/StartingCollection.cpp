#include "boxes/StartingCollection.h"

namespace skirmbox {

StartingCollection::StartingCollection(const std::vector<Skirmer>& authored, const SaveSkirmerList& save) : save_(save)
{
    for (const Skirmer& s : authored) {
        records_.push_back(std::make_unique<Skirmer>(s));
        all_.push_back(records_.back().get());
    }
    takeOwned(all_, owned_, save_.saveSkirmers); // as the profile does
}

} // namespace skirmbox
