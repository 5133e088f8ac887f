#include "tracks/TrophyManager.h"

#include "engine/Checked.h"
#include "engine/Saturate.h"
#include "tracks/RewardGrant.h"

namespace skirmbox {

TrophyManager::TrophyManager() : TrophyRoadRows("TrophyManager")
{
    expose("SliderCount", &TrophyManager::SliderCount);
    expose("SearchSaveAward", &TrophyManager::SearchSaveAward);
    expose("CountTrophy", &TrophyManager::CountTrophy);
    expose("OpenBox", &TrophyManager::OpenBox);
    expose("OpenBigBox", &TrophyManager::OpenBigBox);
    expose("OpenMegaBox", &TrophyManager::OpenMegaBox);
    expose("DropSkirmer", &TrophyManager::DropSkirmer);
    expose("DropMoney", &TrophyManager::DropMoney);
    expose("CountMoney", &TrophyManager::CountMoney);
    expose("DropPowerPoint", &TrophyManager::DropPowerPoint);
    expose("CountPowerPoint", &TrophyManager::CountPowerPoint);
}

void TrophyManager::onShown()
{
    SliderCount();
    SearchSaveAward();
    CountTrophy();
}

void TrophyManager::SliderCount()
{
    const float count = static_cast<float>(player->trophy);
    for (std::size_t i = 0; i < sliderRoad.size(); ++i) {
        engine::Slider& slider = *sliderRoad[i];
        TrophyAward& slot = engine::at(trophyAward, static_cast<long long>(i), "TrophyManager.trophyAward");
        if (slider.min() > count) {
            slot.Reat->hide();
        } else if (slider.max() < count) {
            slider.setValue(slider.max());
            slot.Reat->hide();
        } else {
            slider.setValue(count);
            slot.Reat->show();
            slot.CountReat->text = std::to_string(player->trophy);
            return;
        }
    }
}

void TrophyManager::SearchSaveAward()
{
    for (TrophyAward& slot : trophyAward) {
        for (const SaveTrophyRoad& entry : jsonScript->saveSkirmerList.saveTrophyRoads) {
            if (entry.idAward != slot.idAward) continue;
            if (entry.haveAward) {
                slot.Award->interactable = false;
                slot.GetAward->show();
            } else {
                slot.Award->interactable = true;
            }
        }
    }
}

void TrophyManager::CountTrophy()
{
    for (TrophyAward& slot : trophyAward) {
        slot.WriteTextReat->text = std::to_string(slot.TextReat);
        for (const SaveTrophyRoad& entry : jsonScript->saveSkirmerList.saveTrophyRoads) {
            if (entry.idAward != slot.idAward) continue;
            const bool collectable = player->trophy >= slot.CountOnRoad && !entry.haveAward;
            slot.Award->interactable = collectable;
            slot.IHaveAward = collectable;
        }
    }
}

void TrophyManager::record(engine::SceneObject* panel, const std::string& id)
{
    if (panel) panel->show();
    if (RewardGrant::markCollected(jsonScript->saveSkirmerList.saveTrophyRoads, id, &SaveTrophyRoad::haveAward)) jsonScript->Save();
    closeSlot(id);
}

void TrophyManager::closeSlot(const std::string& id)
{
    for (TrophyAward& slot : trophyAward) {
        if (slot.idAward != id) continue;
        slot.Award->interactable = false;
        slot.GetAward->show();
        return;
    }
}

void TrophyManager::OpenBox(const std::string& id) { record(&box.get(), id); }
void TrophyManager::OpenBigBox(const std::string& id) { record(&bigBox.get(), id); }
void TrophyManager::OpenMegaBox(const std::string& id) { record(&megabox.get(), id); }
void TrophyManager::DropMoney(const std::string& id) { record(&CoinsDrop.get(), id); }
void TrophyManager::DropPowerPoint(const std::string& id) { record(nullptr, id); }

void TrophyManager::DropSkirmer(const std::string& id)
{
    skirmer->show();
    SaveTrophyRoad* road = RewardGrant::firstEntry(jsonScript->saveSkirmerList.saveTrophyRoads, id);
    if (Skirmer* character = RewardGrant(*jsonScript, *player).character(id, road ? &road->haveAward : nullptr)) {
        SkirmerImage->sprite = character->Image;
        SkirmerName->text = character->name;
        SkirmerType->text = character->Role;
        Description->text = character->Description;
    }
    closeSlot(id);
}

void TrophyManager::CountMoney(std::int32_t count)
{
    countMoney->text = std::to_string(count);
    engine::addTo(jsonScript->saveSkirmerList.coins, count);
    jsonScript->Save();
}

void TrophyManager::CountPowerPoint(std::int32_t countd)
{
    const PointsReward reward = RewardGrant(*jsonScript, *player).powerPoints(countd, platform().random);
    drop = !reward.paidAsCoins;
    if (reward.paidAsCoins) {
        CoinsDrop->show();
        countMoney->text = std::to_string(countd);
        return;
    }
    PointDrop->show();
    icon->sprite = reward.receiver.MiniImage;
    skirmerName->text = reward.receiver.name;
    countPP->text = std::to_string(countd);
}

void TrophyManager::inspect(engine::Fields& f)
{
    f.add("jsonScript", jsonScript).add("trophyAward", trophyAward).add("sliderRoad", sliderRoad).add("player", player);
    f.add("box", box).add("bigBox", bigBox).add("megabox", megabox).add("skirmer", skirmer).add("CoinsDrop", CoinsDrop);
    f.add("PointDrop", PointDrop).add("countMoney", countMoney).add("drop", drop).add("SkirmerImage", SkirmerImage);
    f.add("SkirmerType", SkirmerType).add("SkirmerName", SkirmerName).add("Description", Description).add("icon", icon);
    f.add("countPP", countPP).add("skirmerName", skirmerName);
}

} // namespace skirmbox
