#include "boxes/BoxController.h"

#include "engine/Saturate.h"
#include "shell/MobAdsInitialize.h"
#include "tracks/SkirmPassManager.h"
#include "tracks/TrophyManager.h"

namespace skirmbox {

namespace {

// Power points spent to rise from level 1 to level 8, and to level 9: a level-8
// character's total is this plus its saved progress, and one at level 9 or more is full.
constexpr std::int32_t kPointsToLevel8 = 860;

} // namespace

BoxController::BoxController() : engine::Component("BoxController")
{
    expose("OpenOnButton", &BoxController::OpenOnButton);
    expose("OpenBox", &BoxController::OpenBox);
    expose("ShowNextDrop", &BoxController::ShowNextDrop);
}

void BoxController::onShown()
{
    const std::vector<SaveSkirmer>& entries = jsonScript->saveSkirmerList.saveSkirmers;
    for (Skirmer* c : player->PlayerSkirmers) {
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

void BoxController::OpenOnButton()
{
    anim->setBool("ItOpen", true);
    open->hide();
    invokeLater("OpenBox", 1.0);
}

void BoxController::recover(std::string_view operation)
{
    // An opening that failed part way keeps what it booked, and the screen goes back to
    // the closed box so that the player can open the next one.
    if (operation == "OpenBox") finish();
}

void BoxController::inspect(engine::Fields& f)
{
    f.add("_openBox", _openBox).add("trophyDrop", trophyDrop).add("trophyManager", trophyManager).add("adsInit", adsInit);
    f.add("jsonScript", jsonScript).add("awardShop", awardShop).add("awrdPres", awrdPres).add("rewardShop", rewardShop);
    f.add("AllBoxes", AllBoxes).add("player", player).add("RewardObj", RewardObj).add("Background", Background);
    f.add("CoinsObj", CoinsObj).add("CoinsText", CoinsText).add("PowerPointObj", PowerPointObj).add("PowerPointText", PowerPointText);
    f.add("PowerPointName", PowerPointName).add("PowerPointImage", PowerPointImage).add("SkirmerObj", SkirmerObj);
    f.add("SkirmerImage", SkirmerImage).add("RarityImage", RarityImage).add("SkirmerType", SkirmerType).add("SkirmerName", SkirmerName);
    f.add("Description", Description).add("SkirmerRarityText", SkirmerRarityText).add("StarPowerObj", StarPowerObj);
    f.add("StarPowerSkirmerName", StarPowerSkirmerName).add("StarPowerName", StarPowerName).add("StarPowerDescription", StarPowerDescription);
    f.add("StarPowerImage", StarPowerImage).add("StarPowerSkirmerImage", StarPowerSkirmerImage).add("GadgetObj", GadgetObj);
    f.add("GadgetSkirmerName", GadgetSkirmerName).add("GadgetName", GadgetName).add("GadgetDescription", GadgetDescription);
    f.add("GadgetImage", GadgetImage).add("GadgetSkirmerImage", GadgetSkirmerImage).add("GemsObj", GemsObj).add("GemsText", GemsText);
    f.add("ItemsAmountText", ItemsAmountText).add("Colors", Colors).add("ChromicalBackground", ChromicalBackground);
    f.add("StandartPanel", StandartPanel).add("ChromaticPanel", ChromaticPanel).add("ItemsAmount", ItemsAmount);
    f.add("SecondItems", SecondItems).add("CurrentPowerPoint", CurrentPowerPoint).add("itemParents", itemParents);
    f.add("showReward", showReward).add("countBox", countBox).add("anim", anim).add("HaveStarpower", HaveStarpower);
    f.add("HaveGadget", HaveGadget).add("AddPowerpoint", AddPowerpoint).add("open", open).add("skirmPassManager", skirmPassManager);
    f.add("countToken", countToken);
}

} // namespace skirmbox
