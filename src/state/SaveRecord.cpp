#include "state/SaveRecord.h"

#include "engine/Inspect.h"

namespace skirmbox {

void SaveSkirmPass::inspect(engine::Fields& f)
{
    f.add("idAward", idAward).add("haveAward", haveAward).add("openFreeAward", openFreeAward).add("openBuyAward", openBuyAward);
}

void SaveSkirmer::inspect(engine::Fields& f)
{
    f.add("PowerPoints", PowerPoints).add("LvlSkirmer", LvlSkirmer).add("idSkirmer", idSkirmer);
    f.add("IGetSkirmer", IGetSkirmer).add("ISelectSkirmer", ISelectSkirmer);
    f.add("idGadget", idGadget).add("FisrtGadgetDrop", FisrtGadgetDrop).add("FisrtGadgetSelect", FisrtGadgetSelect);
    f.add("idGadget2", idGadget2).add("SecondGadgetDrop", SecondGadgetDrop).add("SecondGadgetSelect", SecondGadgetSelect);
    f.add("idStarPower", idStarPower).add("FisrtStarPower", FisrtStarPower).add("FisrtStarPowerSelect", FisrtStarPowerSelect);
    f.add("idStarPower2", idStarPower2).add("SecondStarPower", SecondStarPower).add("SecondStarPowerSelect", SecondStarPowerSelect);
}

void SaveTrophyRoad::inspect(engine::Fields& f) { f.add("idAward", idAward).add("haveAward", haveAward); }

void SaveSkirmerList::inspect(engine::Fields& f)
{
    f.add("saveSkirmPass", saveSkirmPass).add("SaveToken", SaveToken).add("IsBuyPass", IsBuyPass);
    f.add("saveSkirmers", saveSkirmers).add("saveTrophyRoads", saveTrophyRoads).add("music", music);
    f.add("trophySave", trophySave).add("coins", coins).add("gems", gems).add("coinsSkin", coinsSkin);
    f.add("IsAccept", IsAccept).add("NamePlayer", NamePlayer).add("IsNamePanel", IsNamePanel);
}

} // namespace skirmbox
