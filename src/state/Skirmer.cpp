#include "state/Skirmer.h"

#include "state/SaveRecord.h"

namespace skirmbox {

void Skirmer::setPowerPoints(std::int32_t value)
{
    powerpoints = value < 0 ? 0 : (value > kMaxPowerPoints ? kMaxPowerPoints : value);
}

void StarPower::inspect(engine::Fields& f)
{
    f.add("sprite", sprite).add("Name", Name).add("Description", Description).add("idStarPower", idStarPower).add("Have", Have);
}

void Gadget::inspect(engine::Fields& f)
{
    f.add("sprite", sprite).add("Name", Name).add("Description", Description).add("idGadget", idGadget).add("Have", Have);
}

void Skirmer::inspect(engine::Fields& f)
{
    f.add("id", id).add("name", name).add("rarity", rarity).add("panelColor", panelColor).add("superName", superName);
    f.add("AttackStat", AttackStat).add("HealthStat", HealthStat).add("PracticyStat", PracticyStat);
    f.add("voiceSkirmer", voiceSkirmer).add("Description", Description).add("Role", Role);
    f.add("powerpoints", powerpoints).add("PowerPoints", powerpoints).add("Level", Level);
    f.add("starpowers", starpowers).add("Starpowers", starpowers).add("gadget", gadget).add("Gadget", gadget);
    f.add("Image", Image).add("MiniImage", MiniImage);
}

void takeOwned(std::vector<Skirmer*>& all, std::vector<Skirmer*>& owned, const std::vector<SaveSkirmer>& entries)
{
    // Save entries outside, slots inside: the owned list comes out in the save's order.
    for (const SaveSkirmer& entry : entries) {
        for (Skirmer*& slot : all) {
            if (slot && entry.IGetSkirmer && slot->id == entry.idSkirmer) {
                owned.push_back(slot);
                slot = nullptr;
            }
        }
    }
}

} // namespace skirmbox
