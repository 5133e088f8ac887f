#include "boxes/Bookings.h"

namespace skirmbox {
void syncFromSave(const std::vector<Skirmer*>& owned, const std::vector<SaveSkirmer>& entries)
{
    for (Skirmer* c : owned) {
        for (const SaveSkirmer& e : entries) {
            if (c->id == e.idSkirmer) {
                c->Level = e.LvlSkirmer;
                if (e.LvlSkirmer >= 8) {
                    c->setPowerPoints(engine::addSat(e.PowerPoints, kPointsToLevel8));
                    if (e.LvlSkirmer >= 9) c->setPowerPoints(Skirmer::kMaxPowerPoints);
                }
            }
            for (StarPower& s : c->Starpowers()) {
                if (s.idStarPower == e.idStarPower) s.Have = e.FisrtStarPower;
                else if (s.idStarPower == e.idStarPower2) s.Have = e.SecondStarPower;
            }
            for (Gadget& g : c->Gadget()) {
                if (g.idGadget == e.idGadget) g.Have = e.FisrtGadgetDrop;
                else if (g.idGadget == e.idGadget2) g.Have = e.SecondGadgetDrop;
            }
        }
    }
}

} // namespace skirmbox
