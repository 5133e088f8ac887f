#include "tracks/SkirmPassManager.h"

#include "engine/FloatText.h"
#include "engine/Saturate.h"

#include <cmath>

namespace skirmbox {
namespace {

constexpr std::int32_t kTrackEnd = 34500;
constexpr std::int32_t kFirstTierEnd = 75;
const char* const kEndCount = "600 / 600";
const char* const kLastLevel = "70";

// Whole values without a fraction, others in their shortest form.
std::string decimal(float value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    return engine::shortestFloatText(value);
}

} // namespace

SkirmPassManager::SkirmPassManager() : engine::Component("SkirmPassManager")
{
    expose("CheackSlider", &SkirmPassManager::CheackSlider);
    expose("CheackItem", &SkirmPassManager::CheackItem);
    expose("BuySkirmPass", &SkirmPassManager::BuySkirmPass);
    expose("OpenBox", &SkirmPassManager::OpenBox);
    expose("OpenBoxBuy", &SkirmPassManager::OpenBoxBuy);
    expose("OpenBigBox", &SkirmPassManager::OpenBigBox);
    expose("OpenBigBoxBuy", &SkirmPassManager::OpenBigBoxBuy);
    expose("OpenMegaBoxFree", &SkirmPassManager::OpenMegaBoxFree);
    expose("OpenMegaBoxBuy", &SkirmPassManager::OpenMegaBoxBuy);
    expose("OpenItemFree", &SkirmPassManager::OpenItemFree);
    expose("OpenItemBuy", &SkirmPassManager::OpenItemBuy);
    expose("DropSkirmer", &SkirmPassManager::DropSkirmer);
    expose("CountMoney", &SkirmPassManager::CountMoney);
    expose("CountGems", &SkirmPassManager::CountGems);
    expose("CountPowerPoint", &SkirmPassManager::CountPowerPoint);
}

void SkirmPassManager::onShown()
{
    CheackSlider();
    CheackItem();
}

void SkirmPassManager::CheackSlider()
{
    const std::int32_t saved = jsonScript->saveSkirmerList.SaveToken;
    const float tokens = static_cast<float>(saved);
    for (const auto& ref : sliderPass) {
        engine::Slider& tier = *ref;
        if (tier.max() <= tokens) {
            tier.setValue(tier.max());
        } else if (tokens >= tier.min() - 1) {
            tier.setValue((tier.max() + tier.min()) * 0.5f);
            sliderCount->setMin(tier.min());
            sliderCount->setMax(tier.max());
            sliderMainCount->setMin(sliderCount->min());
            sliderMainCount->setMax(sliderCount->max());
            sliderCount->setValue(tokens);
            sliderMainCount->setValue(sliderCount->value());
            const float extra = saved < kFirstTierEnd ? 0.0f : 1.0f;
            countToken->text = decimal(tokens - tier.min() + extra) + " / " + decimal(sliderCount->max() - sliderCount->min() + extra);
            countMainToken->text = countToken->text;
        } else {
            tier.setValue(0);
        }
        if (saved >= kTrackEnd) {
            countToken->text = kEndCount;
            countMainToken->text = countToken->text;
            sliderCount->setValue(sliderCount->max());
            sliderMainCount->setValue(sliderMainCount->max());
        }
    }
}

void SkirmPassManager::CheackItem()
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    for (SkirmPassItem& tier : skirmPassItems) {
        for (SaveSkirmPass& entry : save.saveSkirmPass) {
            if (save.IsBuyPass) {
                tier.isOpenBuy->hide();
                activeSkirmPass->hide();
            }
            if (save.SaveToken < tier.countToken || entry.idAward != tier.idItem) continue;
            entry.haveAward = true;
            tier.buttonItemFree->interactable = true;
            tier.countLvl->color = engine::Color::white();
            lvlText->text = std::to_string(static_cast<long long>(tier.lvlSkirmPass) + 1);
            lvlMainText->text = lvlText->text;
            if (save.SaveToken >= kTrackEnd) {
                lvlText->text = kLastLevel;
                lvlMainText->text = lvlText->text;
            }
            if (save.IsBuyPass) tier.buttonItemBuy->interactable = true;
            if (entry.openFreeAward) {
                tier.buttonItemFree->sprite = tier.freeItemOpen;
                tier.buttonItemFree->interactable = false;
            }
            if (save.IsBuyPass && entry.openBuyAward) {
                tier.buttonItemBuy->sprite = tier.BuyItemOpen;
                tier.buttonItemBuy->interactable = false;
            }
        }
    }
    jsonScript->Save();
}

void SkirmPassManager::BuySkirmPass()
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    const bool paid = static_cast<long long>(save.gems) - kPassPrice >= 0;
    if (onPurchase) onPurchase(paid);
    if (!paid) return;
    save.gems = engine::subSat(save.gems, kPassPrice);
    save.IsBuyPass = true;
    CheackItem();
    panelBP->hide();
    resurs->show();
    CheackSlider();
    jsonScript->Save();
}

void SkirmPassManager::inspect(engine::Fields& f)
{
    f.add("skirmPassItems", skirmPassItems).add("sliderPass", sliderPass).add("jsonScript", jsonScript);
    f.add("notFullColor", notFullColor).add("lvlText", lvlText).add("sliderCount", sliderCount).add("countToken", countToken);
    f.add("activeSkirmPass", activeSkirmPass).add("player", player).add("sliderMainCount", sliderMainCount);
    f.add("countMainToken", countMainToken).add("lvlMainText", lvlMainText).add("box", box).add("bigBox", bigBox);
    f.add("megabox", megabox).add("skirmer", skirmer).add("CoinsDrop", CoinsDrop).add("PointDrop", PointDrop);
    f.add("namePower", namePower).add("icon", icon).add("countPP", countPP).add("countMoney", countMoney);
    f.add("countGems", countGems).add("coins", coins).add("gems", gems).add("panelBP", panelBP).add("resurs", resurs);
}

} // namespace skirmbox
