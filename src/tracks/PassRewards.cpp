// The pass track's rewards: boxes to open, coins, gems, power points and the pass
// character. Each records its collection in the tier's save entry and refreshes the tier
// buttons; the buttons' interactable states are the only guard.
#include "engine/Saturate.h"
#include "tracks/RewardGrant.h"
#include "tracks/SkirmPassManager.h"

namespace skirmbox {
namespace {

const char* const kPassCharacter = "Fung";

} // namespace

void SkirmPassManager::record(Track track, engine::SceneObject* panel, const std::string& id, Refresh refresh)
{
    if (panel) panel->show();
    RewardGrant::markCollected(jsonScript->saveSkirmerList.saveSkirmPass, id,
                               track == Track::Free ? &SaveSkirmPass::openFreeAward : &SaveSkirmPass::openBuyAward);
    jsonScript->Save();
    if (refresh == Refresh::Yes) CheackItem();
}

void SkirmPassManager::OpenBox(const std::string& id) { record(Track::Free, &box.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenBoxBuy(const std::string& id) { record(Track::Bought, &box.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenBigBox(const std::string& id) { record(Track::Free, &bigBox.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenBigBoxBuy(const std::string& id) { record(Track::Bought, &bigBox.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenMegaBoxFree(const std::string& id) { record(Track::Free, &megabox.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenMegaBoxBuy(const std::string& id) { record(Track::Bought, &megabox.get(), id, Refresh::Yes); }
void SkirmPassManager::OpenItemFree(const std::string& id) { record(Track::Free, nullptr, id, Refresh::No); }
void SkirmPassManager::OpenItemBuy(const std::string& id) { record(Track::Bought, nullptr, id, Refresh::No); }

void SkirmPassManager::DropSkirmer(const std::string& id)
{
    skirmer->show();
    // The pass character is a bought-track reward; the panel carries it as authored.
    SaveSkirmPass* tier = RewardGrant::firstEntry(jsonScript->saveSkirmerList.saveSkirmPass, id);
    RewardGrant(*jsonScript, *player).character(kPassCharacter, tier ? &tier->openBuyAward : nullptr);
    CheackItem();
}

void SkirmPassManager::CountMoney(std::int32_t count)
{
    coins->show();
    countMoney->text = std::to_string(count);
    engine::addTo(jsonScript->saveSkirmerList.coins, count);
    CheackItem();
}

void SkirmPassManager::CountGems(std::int32_t count)
{
    gems->show();
    countGems->text = std::to_string(count);
    engine::addTo(jsonScript->saveSkirmerList.gems, count);
    CheackItem();
}

void SkirmPassManager::CountPowerPoint(std::int32_t countd)
{
    PointDrop->show();
    const PointsReward reward = RewardGrant(*jsonScript, *player).powerPoints(countd, platform().random);
    namePower->text = reward.receiver.name;
    icon->sprite = reward.receiver.MiniImage;
    if (reward.paidAsCoins) {
        // The coins panel lies over the power-point panel; neither shows an earlier amount.
        CoinsDrop->show();
        countPP->text.clear();
        countMoney->text = std::to_string(countd);
    } else {
        countPP->text = std::to_string(countd);
    }
    CheackItem();
}

} // namespace skirmbox
