#include "boxes/Drop.h"

namespace skirmbox {

std::vector<PowerPoint> Drop::PowerPoints;
DropStarpower Drop::starpower;
DropGadget Drop::Gadget;
Skirmer* Drop::NewSkirmer = nullptr;
NextDrop Drop::Nextdrop = NextDrop::PowerPoints;
std::int32_t Drop::CoinsAmount = 0;
std::int32_t Drop::GemsAmount = 0;

void Drop::resetProcessState()
{
    PowerPoints.clear();
    starpower = {};
    Gadget = {};
    NewSkirmer = nullptr;
    Nextdrop = NextDrop::PowerPoints;
    CoinsAmount = 0;
    GemsAmount = 0;
}

void Drop::inspect(engine::Fields& f)
{
    f.add("PowerPoints", PowerPoints).add("starpower", starpower).add("Gadget", Gadget).add("NewSkirmer", NewSkirmer);
    f.add("Nextdrop", Nextdrop).add("CoinsAmount", CoinsAmount).add("GemsAmount", GemsAmount);
}

} // namespace skirmbox
