// The pass track: the header with the level and the count in the current tier, the row of
// 70 tiers with a free and a bought reward button each, the purchase panel, the reward
// panels, and the pass summary on the main menu.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "tracks/ClaimMarks.h"
#include "tracks/MainManager.h"
#include "tracks/RewardsWaiting.h"
#include "tracks/SkirmPassManager.h"

namespace skirmbox {

using namespace build;

namespace {

// A count of rewards waiting, in a red disc on the corner of the way in to them.
engine::TextLabel& waitingBadge(engine::Button& entry)
{
    // The disc hangs over the corner by the same 14 units on both sides: it starts 14 above the
    // button, and its 84 of width from w - 70 ends 14 past the right edge. The corner radius of 42
    // is half its side, which makes the square round.
    engine::TextLabel& badge = look::deco(entry, entry.name() + "Waiting", {entry.layout.w - 70, -14, 84, 84}, "", 40, engine::Color::white());
    badge.style.fill = look::hex(0xc8203a);
    badge.style.outline = look::kInk;
    badge.style.corner = 42;
    badge.style.bold = true;
    // The text is still empty here, so a badge left visible would be a red disc with no number in
    // it.
    badge.hide();
    return badge;
}

} // namespace

// The save store, the player, the main menu with its registered "mainManager" and the bar carrying
// "TrophyRoadButton" must be built before this runs, since it takes them by pointer or by name.
// buildSounds looks up "skirmPassManager" by name, so it has to run afterwards.
void GameScene::buildPass()
{
    engine::Panel& pass = screen(scene_.root(), "PassTrack", false, look::hex(0x2b1568));
    auto& manager = scene_.attach<SkirmPassManager>(pass);
    skirmPassManager_ = &manager;
    name("skirmPassManager", manager);
    manager.jsonScript = jsonScript_;
    manager.player = player_;
    manager.notFullColor = {0.55f, 0.5f, 0.8f, 1};
    engine::Button& entry = entryButton(pass, "PassButton", "icon/pass", "Pass");
    look::title(pass, "PassTitle", {150, 60, 780, 110}, "Skirm Pass");
    closeButton(pass);

    engine::Panel& header = panel(pass, "PassHeader", {0, 190, 1080, 230});
    manager.lvlText = &label(header, "PassLevel", {40, 20, 180, 180}, "1", 80);
    // The slider's upper end and the "/ 75" in the count beside it are the same starting figure;
    // change them together.
    manager.sliderCount = &make<engine::Slider>(header, "PassProgress", {240, 70, 500, 50}, 0.0f, 75.0f);
    manager.countToken = &label(header, "PassCount", {240, 130, 500, 70}, "0 / 75", 44);
    // On one line, with room on either side of it.
    engine::Button& offer = button(header, "PassOffer", {770, 40, 280, 150}, "button/buy-pass");
    look::caption(offer, "Buy Pass", 0, 46);
    manager.activeSkirmPass = &offer;
    // The owned mark takes exactly the offer button's rectangle, so the two must not be shown
    // together. It starts hidden, which leaves the offer visible until the manager, which holds
    // both, changes that.
    manager.resurs = &image(header, "PassOwned", {770, 40, 280, 150}, "mark/pass-owned");
    manager.resurs->hide();

    engine::Panel& row = panel(pass, "Tiers", {0, 450, 1080, 1400});
    row.style.scrollsX = true;
    constexpr float kTierWidth = 260;
    auto& marks = scene_.attach<ClaimMarks>(pass);
    marks.jsonScript = jsonScript_;
    // Where a reward's padlock or check stands, as on the trophy road: its lower right corner.
    const engine::Rect markAt{kTierWidth - 120, 330, 70, 70};
    // Both rectangles are relative to a reward button, 220 wide and 420 high. The amount is
    // centred: (260 - 40 - 150) / 2 = 35 on either side. The mark runs from 140 to 210 across and
    // from 330 to 400 down, which keeps it inside the corner.
    const engine::Rect amountAt{(kTierWidth - 40 - 150) / 2, 280, 150, 70};
    for (std::size_t i = 0; i < content_.pass.size(); ++i) {
        const PassTierContent& authored = content_.pass[i];
        const std::string n = std::to_string(i);
        // Columns start 260 apart and are 240 wide, so tier 0 begins at 40, tier 1 at 300, with 20
        // between them. 70 tiers reach to about 18200, far past the row's 1080, hence the sideways
        // scrolling.
        const float x = 40 + kTierWidth * static_cast<float>(i);
        engine::Panel& column = panel(row, "Tier" + n, {x, 0, kTierWidth - 20, 1300});
        SkirmPassItem tier;
        tier.countToken = authored.countToken;
        // The authored level counts from zero and is kept that way for the manager; just the
        // badge's number below adds one, so level 0 reads as 1.
        tier.lvlSkirmPass = authored.lvlSkirmPass;
        tier.idItem = authored.idItem;
        tier.freeItemClose = authored.freeItemClose;
        tier.freeItemOpen = authored.freeItemOpen;
        tier.BuyItemClose = authored.BuyItemClose;
        tier.BuyItemOpen = authored.BuyItemOpen;

        engine::Button& bought = button(column, "BuyReward" + n, {10, 40, kTierWidth - 40, 420}, authored.BuyItemClose.name);
        // Both reward buttons of a tier start out refusing taps, so nothing can be claimed before
        // the manager, which gets them through the tier, enables them.
        bought.interactable = false;
        image(bought, "BuyIcon" + n, {30, 110, kTierWidth - 100, kTierWidth - 100}, authored.buyIcon.name);
        bindAll(bought, manager, authored.buyBindings);
        // bindSound puts its binding at the front of the list, so the sound still plays before the
        // claim although it is bound after it.
        bindSound(bought, "claim");
        tier.buttonItemBuy = &bought;
        tier.isOpenBuy = &image(bought, "BuyLock" + n, markAt, "mark/lock");
        look::rewardAmount(bought, authored.buyBindings, amountAt);
        // Each track adds its own entry, identified by the track together with the tier's item id,
        // and carrying the tier's token count. The padlock comes first and the check second, both
        // on the same spot, so the order of the two images matters.
        marks.marks.push_back({ClaimMarks::Track::PassBought, authored.idItem, authored.countToken,
                               &image(bought, "LookBuyLock" + n, markAt, "mark/lock"), &image(bought, "LookBuyClaimed" + n, markAt, "mark/collected")});

        tier.countLvl = &image(column, "TierBadge" + n, {(kTierWidth - 140) / 2, 500, 120, 120}, "badge/level");
        tier.countLvl->color = {0.45f, 0.45f, 0.6f, 1};
        // The medallion turns white once reached: its number is dark on it either way.
        label(*tier.countLvl, "TierNumber" + n, {0, 0, 120, 120}, std::to_string(authored.lvlSkirmPass + 1), 52).style.role = "ink";
        // The bar is 260 wide in a column of 240, so it crosses the gap and ends where the next
        // tier's bar begins: the separate sliders read as one continuous line. Each covers just
        // its own authored range.
        auto& slider = make<engine::Slider>(column, "TierSlider" + n, {0, 650, kTierWidth, 30}, authored.min, authored.max);
        // One slider and one tier are added per pass of the loop, so the same index in sliderPass
        // and skirmPassItems means the same tier. Skipping either for some tier would shift all
        // the later ones.
        manager.sliderPass.emplace_back("SkirmPassManager.sliderPass", &slider);

        engine::Button& free = button(column, "FreeReward" + n, {10, 720, kTierWidth - 40, 420}, authored.freeItemClose.name);
        free.interactable = false;
        image(free, "FreeIcon" + n, {30, 110, kTierWidth - 100, kTierWidth - 100}, authored.freeIcon.name);
        bindAll(free, manager, authored.freeBindings);
        bindSound(free, "claim");
        tier.buttonItemFree = &free;
        look::rewardAmount(free, authored.freeBindings, amountAt);
        marks.marks.push_back({ClaimMarks::Track::PassFree, authored.idItem, authored.countToken,
                               &image(free, "LookFreeLock" + n, markAt, "mark/lock"), &image(free, "LookFreeClaimed" + n, markAt, "mark/collected")});
        // The tier is moved from, so this stays the last use of it in the loop. The widgets it
        // refers to belong to the column and are not affected by the move.
        manager.skirmPassItems.push_back(std::move(tier));
    }

    engine::Panel& purchase = rewardPanel(pass, "PassPurchase", Backing::Card, Dismiss::Close);
    manager.panelBP = &purchase;
    label(purchase, "PassPurchaseTitle", {90, 400, 900, 120}, "Unlock the bought track", 64);
    label(purchase, "PassPurchaseText", {90, 560, 900, 300},
          "Every tier's second reward, the pass character Fung, and more boxes along the way.", 40);
    // The button says what it buys (the pass) and what it costs (gems).
    engine::Button& buy = button(purchase, "PassBuy", {240, 1000, 600, 170}, "button/buy-gems");
    // No role sound is bound to this button: buildSounds gives the manager an onPurchase callback
    // that picks the paid or the refused sound, which isn't known until the purchase has been
    // tried.
    buy.bind(manager, "BuySkirmPass");
    image(buy, "LookPassBuyIcon", {40, 20, 130, 130}, "icon/pass");
    image(buy, "LookPassBuyGems", {220, 35, 100, 100}, "reward/gems");
    engine::TextLabel& price = label(buy, "PassPrice", {320, 0, 230, 155}, std::to_string(SkirmPassManager::kPassPrice), 64);
    price.style.role = "title ink";
    priceOn(price, &buy, &SaveSkirmerList::gems, look::hex(0x1f5233));
    // The offer only opens the purchase panel; gems are spent by the button inside it, so a stray
    // tap on the header costs nothing.
    offer.bind(switchOf(purchase), "Show");
    bindSound(offer, "navigation");

    engine::Panel& won = rewardPanel(pass, "PassSkirmerReward");
    manager.skirmer = &won;
    // If the content has no character of this name, the panel is still built and handed to the
    // manager, but without picture, name or text.
    if (const Skirmer* fung = skirmer("Fung")) {
        image(won, "PassSkirmerImage", {240, 300, 600, 600}, fung->Image.name);
        label(won, "PassSkirmerName", {90, 940, 900, 110}, fung->name, 72);
        label(won, "PassSkirmerText", {90, 1080, 900, 300}, fung->Description, 36);
    }
    engine::Panel& points = rewardPanel(pass, "PassPointsReward");
    manager.PointDrop = &points;
    manager.icon = &image(points, "PassPointsIcon", {390, 450, 300, 300});
    manager.namePower = &label(points, "PassPointsName", {90, 780, 900, 100}, "", 60);
    manager.countPP = &label(points, "PassPointsAmount", {190, 900, 700, 140}, "", 96);
    // The power-point reward that turns into coins shows the coins panel over it (built
    // later, so drawn above), and closing the coins closes both.
    engine::Panel& coins = rewardPanel(pass, "PassCoinsReward");
    manager.coins = &coins;
    // Both fields refer to the same panel, so hiding or showing it through one is seen through the
    // other.
    manager.CoinsDrop = &coins;
    image(coins, "PassCoinsIcon", {390, 500, 300, 300}, "reward/coins");
    manager.countMoney = &label(coins, "PassCoinsAmount", {190, 850, 700, 140}, "", 96);
    // The button is found by its panel's name followed by "OK", so renaming the panel means
    // changing this string too.
    child<engine::Button>(coins, "PassCoinsRewardOK").bind(switchOf(points), "Hide");
    engine::Panel& gems = rewardPanel(pass, "PassGemsReward");
    manager.gems = &gems;
    image(gems, "PassGemsIcon", {390, 500, 300, 300}, "reward/gems");
    manager.countGems = &label(gems, "PassGemsAmount", {190, 850, 700, 140}, "", 96);

    // The pass summary on the main menu.
    engine::Button& summary = button(mainMenu(), "PassSummary", {40, 950, 1000, 140}, "panel/pass-summary");
    summary.bind(switchOf(mainMenu()), "Hide");
    summary.bind(switchOf(pass), "Show");
    // Bound last but placed first: a tap plays the sound, then hides the menu, then shows the
    // pass.
    bindSound(summary, "navigation");
    image(summary, "LookPassSummaryIcon", {14, 14, 112, 112}, "icon/pass"); // what the bar is the progress of
    manager.lvlMainText = &label(summary, "PassSummaryLevel", {130, 20, 100, 100}, "1", 60);
    manager.sliderMainCount = &make<engine::Slider>(summary, "PassSummaryProgress", {240, 50, 500, 40}, 0.0f, 75.0f);
    manager.countMainToken = &label(summary, "PassSummaryCount", {760, 30, 220, 80}, "0 / 75", 40);
    // MainManager was created with the menu, before there was a pass manager, so the link between
    // them is made here.
    instance<MainManager>("mainManager").skirmPassManager = &manager;

    auto& waiting = scene_.attach<RewardsWaiting>(navBar());
    waiting.jsonScript = jsonScript_;
    // The pointer is taken as it stands now, so the trophy road's manager must have been set
    // already.
    waiting.trophyManager = trophyManager_;
    waiting.skirmPassManager = &manager;
    waiting.roadBadge = &waitingBadge(child<engine::Button>(navBar(), "TrophyRoadButton"));
    waiting.passBadge = &waitingBadge(entry);
}

} // namespace skirmbox
