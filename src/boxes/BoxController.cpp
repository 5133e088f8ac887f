#include "boxes/BoxController.h"

#include "boxes/Bookings.h"
#include "engine/Checked.h"

#include "engine/Saturate.h"

namespace skirmbox {

BoxController::BoxController() : engine::Component("BoxController")
{
    expose("OpenOnButton", &BoxController::OpenOnButton);
    expose("OpenBox", &BoxController::OpenBox);
    expose("ShowNextDrop", &BoxController::ShowNextDrop);
    expose("SkipReveal", &BoxController::SkipReveal);
    expose("ShowOdds", &BoxController::ShowOdds);
}

void BoxController::onShown() { syncFromSave(player->PlayerSkirmers, jsonScript->saveSkirmerList.saveSkirmers); }

void BoxController::OpenOnButton()
{
    anim->setBool("ItOpen", true);
    anim->light = {0, 0, 0, 0};
    open->hide();
    openingDue_ = true;
    invokeLater("OpenBox", 1.0);
}

void BoxController::onBackground() { settleOpening(); }

void BoxController::onQuit() { settleOpening(); }

void BoxController::settleOpening()
{
    const bool waiting = object().shown() && open->shown() && !opening_ && !RewardObj->active();
    if (!openingDue_ && !waiting && !opening_) return;
    // The app is going away: what is left of the opening is booked without a sound.
    const Hush hush(quiet_);
    if (openingDue_ || waiting) {
        open->hide();
        cancelLater("OpenBox");
        OpenBox();
    }
    SkipReveal();
    jsonScript->Save();
}

void BoxController::ShowOdds()
{
    openOdds(engine::at(AllBoxes, countBox, "BoxController.AllBoxes").name);
}

void BoxController::recover(std::string_view operation)
{
    // An opening that failed part way keeps what it booked, and the screen goes back to
    // the closed box so that the player can open the next one.
    if (operation == "OpenBox") finish();
}

void BoxController::inspect(engine::Fields& f)
{
    f.add("_openBox", _openBox).add("trophyDrop", trophyDrop).add("trophyManager", refreshTrophyRoad).add("adsInit", showAdvert);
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
    f.add("HaveGadget", HaveGadget).add("AddPowerpoint", AddPowerpoint).add("open", open).add("skirmPassManager", refreshPass);
    f.add("countToken", countToken).add("SkipButton", SkipButton).add("SummaryObj", SummaryObj).add("SummaryText", SummaryText)
        .add("SummarySlots", SummarySlots);
    f.add("history", recordOpening).add("odds", openOdds).add("sourceManager", stageSound);
}

} // namespace skirmbox
