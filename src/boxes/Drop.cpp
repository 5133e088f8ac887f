#include "boxes/Drop.h"

namespace skirmbox {

DropRecord Drop::pending;
std::vector<PowerPoint>& Drop::PowerPoints = Drop::pending.PowerPoints;
DropStarpower& Drop::starpower = Drop::pending.starpower;
DropGadget& Drop::Gadget = Drop::pending.Gadget;
Skirmer*& Drop::NewSkirmer = Drop::pending.NewSkirmer;
NextDrop& Drop::Nextdrop = Drop::pending.Nextdrop;
std::int32_t& Drop::CoinsAmount = Drop::pending.CoinsAmount;
std::int32_t& Drop::GemsAmount = Drop::pending.GemsAmount;

void DropRecord::inspect(engine::Fields& f)
{
    f.add("PowerPoints", PowerPoints).add("starpower", starpower).add("Gadget", Gadget).add("NewSkirmer", NewSkirmer);
    f.add("Nextdrop", Nextdrop).add("CoinsAmount", CoinsAmount).add("GemsAmount", GemsAmount);
}

} // namespace skirmbox
