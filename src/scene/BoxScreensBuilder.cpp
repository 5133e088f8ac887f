// The box screens, one per kind of the content's boxKinds, set up by the kind's entry of
// boxScreens: the closed box to tap, the opening animation, and the reward view with one
// view per kind of drop and the items-left counter.
#include "boxes/BoxController.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/MobAdsInitialize.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "tracks/SkirmPassManager.h"
#include "tracks/TrophyManager.h"

#include <algorithm>

namespace skirmbox {

using namespace build;

namespace {

engine::Panel& view(engine::SceneObject& parent, const std::string& name)
{
    engine::Panel& p = panel(parent, name, {0, 0, 1080, 1920}, false);
    p.style.role = "reveal";
    return p;
}

// A view's picture floats gently while the view waits for the tap (the window's motion).
engine::Image& floating(engine::Image& picture)
{
    look::addRole(picture.style, "float");
    return picture;
}

// The gadget and the star power views are laid out alike.
struct ItemView {
    engine::Panel* panel;
    engine::Image* icon;
    engine::TextLabel* name;
    engine::Image* skirmerImage;
    engine::TextLabel* skirmerName;
    engine::TextLabel* description;
};

// Their backdrops are bright: the texts on them lie on a shade of their own.
engine::TextLabel& shaded(engine::TextLabel& text)
{
    text.style.fill = look::hex(0x120a33, 0.6f);
    text.style.corner = std::min(text.layout.h / 2, 40.0f);
    return text;
}

ItemView itemView(engine::SceneObject& parent, const std::string& prefix)
{
    engine::Panel& p = view(parent, prefix);
    return {&p,
            &floating(image(p, prefix + "Image", {390, 380, 300, 300})),
            &shaded(label(p, prefix + "Name", {140, 720, 800, 110}, "", 72)),
            &image(p, prefix + "SkirmerImage", {440, 880, 200, 200}),
            &shaded(label(p, prefix + "SkirmerName", {240, 1100, 600, 80}, "", 48)),
            &shaded(label(p, prefix + "Description", {140, 1200, 800, 260}, "", 36))};
}

} // namespace

void GameScene::buildBoxScreens()
{
    for (const BoxKind& kind : content_.boxKinds) {
        const std::string& prefix = kind.screen;
        engine::Panel& boxScreen = screen(scene_.root(), kind.screen, false, look::blueVioletFor(kind.screen));
        boxScreens_[kind.name] = &boxScreen;
        auto& box = scene_.attach<BoxController>(boxScreen);
        name("boxController." + kind.name, box);

        const BoxScreenSettings& settings = content_.boxScreens.at(kind.name);
        box.countBox = settings.countBox;
        box.trophyDrop = settings.trophyDrop;
        box.countToken = settings.countToken;
        box.awardShop = settings.awardShop;
        box.AllBoxes = content_.boxes;
        box.Colors = content_.colors;
        box.ChromicalBackground = {"bg/chromatic"};
        box.StandartPanel = {"panel/standard"};
        box.ChromaticPanel = {"panel/chromatic"};
        box.jsonScript = jsonScript_;
        box.player = player_;
        box.refreshTrophyRoad.set(trophyManager_, [](TrophyManager& road) {
            road.SliderCount();
            road.SearchSaveAward();
            road.CountTrophy();
        });
        box.refreshPass.set(skirmPassManager_, [](SkirmPassManager& pass) {
            pass.CheackSlider();
            pass.CheackItem();
        });
        box.showAdvert.set(adverts_, [](MobAdsInitialize& ads, const std::string& placement) {
            ads.startRoutine(ads.panelAds(placement));
        });

        box.Background = &image(boxScreen, prefix + "Background", {0, 0, 1080, 1920}, content_.colors.BackgroundColor.name);
        // The backdrops its reveal stages put on it, and none (a plain colour).
        const RarityColors& colors = content_.colors;
        box.Background->mayShow = {colors.BackgroundColorCoin, colors.GemsColor, colors.StarPower, colors.Gadget, box.ChromicalBackground, {}};
        box.Background->color = content_.colors.ChromaticSkirmerColor;
        box.anim = &make<engine::Animator>(boxScreen, prefix + "Animator", {240, 560, 600, 600});
        box.anim->sprite = {kind.closedPicture};

        engine::Panel& items = panel(boxScreen, prefix + "Items", {0, 0, 1080, 1920});
        box.itemParents = &items;
        look::title(items, prefix + "Title", {150, 60, 780, 110}, kind.title);
        box.rewardShop = &panel(items, prefix + "Offer", {0, 0, 0, 0}, false);

        engine::Button& closed = button(boxScreen, prefix + "ClosedBox", {0, 200, 1080, 1500}, kind.closedPicture);
        closed.bind(box, "OpenOnButton");
        bindSound(closed, "closedBox");
        box.open = &closed;
        label(closed, prefix + "TapHint", {140, 1300, 800, 90}, "Tap to open", 52);
        // No close control: every way onto this screen paid, claimed or watched for the box,
        // and the finish of its opening closes the screen.
        box._openBox = &boxScreen;

        engine::Button& reward = button(boxScreen, prefix + "Reward", {0, 0, 1080, 1920});
        reward.hide();
        reward.bind(box, "ShowNextDrop");
        box.RewardObj = &reward;
        box.ItemsAmountText = &label(reward, prefix + "ItemsLeft", {880, 60, 160, 160}, "0", 72);
        look::pill(box.ItemsAmountText->style, look::hex(0xd92b3e), 160); // what is left to reveal, as a red badge

        engine::Panel& coins = view(reward, prefix + "Coins");
        box.CoinsObj = &coins;
        look::addRole(image(coins, prefix + "CoinsIcon", {340, 500, 400, 400}, "reward/coins").style, "float");
        box.CoinsText = &label(coins, prefix + "CoinsAmount", {190, 960, 700, 160}, "", 110);
        look::addRole(box.CoinsText->style, "count");

        engine::Panel& points = view(reward, prefix + "Points");
        box.PowerPointObj = &points;
        box.PowerPointImage = &image(points, prefix + "PointsImage", {340, 450, 400, 400});
        box.PowerPointName = &label(points, prefix + "PointsName", {90, 900, 900, 100}, "", 64);
        box.PowerPointText = &label(points, prefix + "PointsAmount", {190, 1020, 700, 160}, "", 110);
        look::addRole(box.PowerPointImage->style, "float");
        look::addRole(box.PowerPointText->style, "count");

        engine::Panel& won = view(reward, prefix + "Skirmer");
        box.SkirmerObj = &won;
        look::addRole(won.style, "arrival");
        box.RarityImage = &image(won, prefix + "RarityPanel", {90, 250, 900, 1300}, "panel/standard");
        box.RarityImage->mayShow = {box.ChromaticPanel};
        box.SkirmerImage = &image(won, prefix + "SkirmerImage", {240, 330, 600, 600});
        look::addRole(box.SkirmerImage->style, "float");
        box.SkirmerName = &label(won, prefix + "SkirmerName", {90, 960, 900, 120}, "", 80);
        // In its rarity's colour, on a shade: the chromatic panel behind it is every colour at once.
        box.SkirmerRarityText = &shaded(label(won, prefix + "SkirmerRarity", {290, 1080, 500, 70}, "", 48));
        box.SkirmerType = &label(won, prefix + "SkirmerType", {90, 1160, 900, 70}, "", 44);
        box.Description = &label(won, prefix + "SkirmerDescription", {140, 1250, 800, 260}, "", 36);

        const ItemView gadget = itemView(reward, prefix + "Gadget");
        box.GadgetObj = gadget.panel;
        box.GadgetImage = gadget.icon;
        box.GadgetName = gadget.name;
        box.GadgetSkirmerImage = gadget.skirmerImage;
        box.GadgetSkirmerName = gadget.skirmerName;
        box.GadgetDescription = gadget.description;

        const ItemView power = itemView(reward, prefix + "StarPower");
        box.StarPowerObj = power.panel;
        box.StarPowerImage = power.icon;
        box.StarPowerName = power.name;
        box.StarPowerSkirmerImage = power.skirmerImage;
        box.StarPowerSkirmerName = power.skirmerName;
        box.StarPowerDescription = power.description;

        engine::Panel& gems = view(reward, prefix + "Gems");
        box.GemsObj = &gems;
        look::addRole(image(gems, prefix + "GemsIcon", {340, 500, 400, 400}, "reward/gems").style, "float");
        box.GemsText = &label(gems, prefix + "GemsAmount", {190, 960, 700, 160}, "", 110);
        look::addRole(box.GemsText->style, "count");

        // Fast opening: the skip control on the reveal, and the summary it ends on.
        engine::Button& skip = button(reward, prefix + "Skip", {760, 1730, 280, 150}, "button/skip");
        skip.bind(box, "SkipReveal");
        bindSound(skip, "navigation");
        label(skip, prefix + "SkipLabel", {0, 0, 280, 136}, "Skip", 52).style.role = "title ink";
        box.SkipButton = &skip;
        // The summary outlives the screen, which the finish closes: it lies over the screen
        // the player returns to.
        engine::Panel& summary = rewardScreen(prefix + "Summary", look::blueVioletFor(prefix + "Summary"));
        label(summary, prefix + "SummaryTitle", {60, 240, 960, 110}, "This box gave", 72);
        box.SummaryText = &label(summary, prefix + "SummaryText", {90, 400, 900, 1000}, "", 48);
        // Twelve places in two columns, each a card with its icon and its line.
        constexpr int kSummaryRows = 6;
        for (int i = 0; i < 2 * kSummaryRows; ++i) {
            const float x = 60 + 490 * static_cast<float>(i % 2), y = 400 + 165 * static_cast<float>(i / 2);
            const std::string n = prefix + "SummarySlot" + std::to_string(i);
            SummarySlot& slot = box.SummarySlots.emplace_back();
            slot.card = &image(summary, n, {x, y, 470, 150}, "panel/standard");
            slot.icon = &image(*slot.card, n + "Icon", {12, 10, 130, 130});
            engine::TextLabel& line = label(*slot.card, n + "Text", {156, 0, 300, 150}, "", 38);
            line.style.align = engine::TextAlign::Left;
            line.style.bold = true;
            slot.text = &line;
            slot.card->hide();
        }
        box.SummaryObj = &summary;
    }
    // The kinds the named operations open (the content checks that the table holds them).
    player_->_big = boxScreens_.at("bigBox");
    player_->_mega = boxScreens_.at("megabox");
    trophyManager_->box = boxScreens_.at("box");
    trophyManager_->bigBox = boxScreens_.at("bigBox");
    trophyManager_->megabox = boxScreens_.at("megabox");
    skirmPassManager_->box = boxScreens_.at("box");
    skirmPassManager_->bigBox = boxScreens_.at("bigBox");
    skirmPassManager_->megabox = boxScreens_.at("megabox");
}

} // namespace skirmbox
