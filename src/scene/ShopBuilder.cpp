// The exchange: the player's coins and gems, and one offer per content offer, each a
// button that trades at its rate.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/BalanceText.h"
#include "shell/ShopManager.h"
#include "state/JSONScript.h"

namespace skirmbox {

using namespace build;

void GameScene::buildShop()
{
    engine::Panel& shop = screen(scene_.root(), "Shop", false, look::hex(0x173a66));
    entryButton(shop, "ShopButton", "icon/shop", "Shop");
    look::title(shop, "ShopTitle", {150, 60, 780, 110}, "Exchange");
    closeButton(shop);
    // What there is to trade with, rolling to the new amounts as a trade is made.
    const std::pair<const char*, std::int32_t SaveSkirmerList::*> balances[] = {{"coins", &SaveSkirmerList::coins}, {"gems", &SaveSkirmerList::gems}};
    for (std::size_t k = 0; k < std::size(balances); ++k) {
        const std::string currency = balances[k].first;
        // The two counters are 380 wide and start at 140 and 560, which leaves 40 between them and
        // 140 at either side of the 1080 screen.
        engine::TextLabel& shown = look::deco(shop, "Balance" + std::string(k == 0 ? "Coins" : "Gems"),
                                              {140 + 420 * static_cast<float>(k), 185, 380, 86}, "0", 48, engine::Color::white(), "tally");
        look::counter(shown, "reward/" + currency);
        auto& text = scene_.attach<BalanceText>(shown);
        text.jsonScript = jsonScript_;
        text.label = &shown;
        // The pointer to member tells this BalanceText which amount of the save record is its own,
        // so one loop serves both currencies.
        text.balance = balances[k].second;
    }
    for (std::size_t i = 0; i < content_.shop.size(); ++i) {
        const OfferContent& authored = content_.shop[i];
        const std::string n = std::to_string(i);
        const float x = i % 2 == 0 ? 60.0f : 560.0f;
        // Offers fill two columns row by row: offer 3 stands at x 560, y 300 + 560 = 860. At 460
        // by 520, they keep 40 between them both ways.
        const float y = 300 + 560 * static_cast<float>(i / 2);
        engine::Button& offer = button(shop, "Offer" + n, {x, y, 460, 520}, "panel/offer");
        // The count is held by the manager, so each offer needs one of its own.
        auto& manager = scene_.attach<ShopManager>(offer);
        manager.count = authored.count;
        manager.jsonScript = jsonScript_;
        bindAll(offer, manager, authored.bindings);
        // The first binding's operation decides the icon, the unit and the currency paid; an offer
        // without bindings is drawn as giving coins.
        const bool givesGems = !authored.bindings.empty() && authored.bindings.front().operation == "BuyGems";
        image(offer, "OfferIcon" + n, {130, 40, 200, 200}, givesGems ? "reward/gems" : "reward/coins");
        label(offer, "OfferAmount" + n, {20, 260, 420, 100}, std::to_string(authored.count) + (givesGems ? " gems" : " coins"), 56);
        // The argument is the amount to add, negative for a cost: -50 on a gems offer reads "50
        // coins". Widening before the negation keeps the lowest 32-bit integer from overflowing.
        // Without an integer argument the text stays empty.
        std::string price;
        if (!authored.bindings.empty() && std::holds_alternative<std::int32_t>(authored.bindings.front().arg))
            price = std::to_string(-static_cast<long long>(std::get<std::int32_t>(authored.bindings.front().arg))) +
                    (givesGems ? " coins" : " gems");
        // The balance passed is the one being spent, the opposite of what the offer gives.
        priceOn(label(offer, "OfferPrice" + n, {20, 380, 420, 100}, price, 44), &offer, givesGems ? &SaveSkirmerList::coins : &SaveSkirmerList::gems);
        // buildSounds casts every entry to ShopManager by reference, which throws for another
        // type, and reaches just the offers added before it runs.
        shop_.push_back(&manager);
    }
}

} // namespace skirmbox
