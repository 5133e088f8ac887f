#pragma once
// One exchange offer: coins for gems or gems for coins at a rate set with the scene. The
// binding passes the price as a negative number; a balance that would go below 0 refuses
// the trade silently. Neither trade saves: the balances reach the file with the next save.
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "state/JSONScript.h"

#include <cstdint>
#include <functional>

namespace skirmbox {

class ShopManager : public engine::Component {
public:
    ShopManager();

    std::int32_t count = 0;
    engine::Ref<JSONScript> jsonScript{"ShopManager.jsonScript"};

    // Told whether each exchange was paid or refused for want of money; unset, nobody is.
    std::function<void(bool paid)> onPurchase;
    void BuyGems(std::int32_t coin);
    void BuyCoins(std::int32_t gems);

    void inspect(engine::Fields& f) override { f.add("count", count).add("jsonScript", jsonScript); }
};

} // namespace skirmbox
