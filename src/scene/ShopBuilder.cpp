// The exchange: one offer per content offer, each a button that trades at its rate.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/ShopManager.h"
#include "state/JSONScript.h"

namespace skirmbox {

using namespace build;

void GameScene::buildShop()
{
    engine::Panel& shop = screen(scene_.root(), "Shop", false, look::hex(0x173a66));
    entryButton(shop, "ShopButton", "icon/shop", "Shop");
    look::title(shop, "ShopTitle", {40, 60, 860, 110}, "Exchange");
    closeButton(shop);
    for (std::size_t i = 0; i < content_.shop.size(); ++i) {
        const OfferContent& authored = content_.shop[i];
        const std::string n = std::to_string(i);
        const float x = i % 2 == 0 ? 60.0f : 560.0f;
        const float y = 300 + 560 * static_cast<float>(i / 2);
        engine::Button& offer = button(shop, "Offer" + n, {x, y, 460, 520}, "panel/offer");
        auto& manager = scene_.attach<ShopManager>(offer);
        manager.count = authored.count;
        manager.jsonScript = jsonScript_;
        bindAll(offer, manager, authored.bindings);
        const bool givesGems = !authored.bindings.empty() && authored.bindings.front().operation == "BuyGems";
        image(offer, "OfferIcon" + n, {130, 40, 200, 200}, givesGems ? "reward/gems" : "reward/coins");
        label(offer, "OfferAmount" + n, {20, 260, 420, 100}, std::to_string(authored.count) + (givesGems ? " gems" : " coins"), 56);
        std::string price;
        if (!authored.bindings.empty() && std::holds_alternative<std::int32_t>(authored.bindings.front().arg))
            price = std::to_string(-static_cast<long long>(std::get<std::int32_t>(authored.bindings.front().arg))) +
                    (givesGems ? " coins" : " gems");
        priceOn(label(offer, "OfferPrice" + n, {20, 380, 420, 100}, price, 44), &offer, givesGems ? &SaveSkirmerList::coins : &SaveSkirmerList::gems);
        shop_.push_back(&manager);
    }
}

} // namespace skirmbox
