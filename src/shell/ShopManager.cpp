#include "shell/ShopManager.h"

#include "engine/Saturate.h"

namespace skirmbox {

ShopManager::ShopManager() : engine::Component("ShopManager")
{
    expose("BuyGems", &ShopManager::BuyGems);
    expose("BuyCoins", &ShopManager::BuyCoins);
}

void ShopManager::BuyGems(std::int32_t coin)
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    const bool paid = static_cast<long long>(save.coins) + coin >= 0;
    if (onPurchase) onPurchase(paid);
    if (!paid) return;
    engine::addTo(save.gems, count);
    engine::addTo(save.coins, coin);
}

void ShopManager::BuyCoins(std::int32_t gems)
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    const bool paid = static_cast<long long>(save.gems) + gems >= 0;
    if (onPurchase) onPurchase(paid);
    if (!paid) return;
    engine::addTo(save.coins, count);
    engine::addTo(save.gems, gems);
}

} // namespace skirmbox
