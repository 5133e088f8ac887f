// The collection: the grid of 54 cards in content order and the character card view.
#include "collection/ChosenMark.h"
#include "collection/SkirmersManager.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <algorithm>

namespace skirmbox {

using namespace build;

namespace {

// Three cards and four gaps take 3 * 320 + 4 * 26 = 1064 of the 1080 design width. A wider card, a
// larger gap or a fourth column would run off the right edge, since the grid scrolls only
// vertically.
constexpr int kColumns = 3;
constexpr float kCardWidth = 320, kCardHeight = 460, kGap = 26;

} // namespace

void GameScene::buildCollection()
{
    engine::Panel& collection = screen(scene_.root(), "Collection", false, look::hex(0x1c1c6e));
    // Everything built below hands its object to this manager, so it is attached before the first
    // widget. The main picture is taken from the player at once, so the player's _mainSprite must
    // be set before this builder runs.
    auto& manager = scene_.attach<SkirmersManager>(collection);
    name("skirmersManager", manager);
    manager.jsonScript = jsonScript_;
    manager.player = player_;
    manager.sliderColor = {0.99f, 0.76f, 0.22f, 1};
    manager._mainSkirmer = &player_->_mainSprite.get();
    entryButton(collection, "CollectionButton", "icon/collection", "Collection");

    // The grid and the character view are sibling panels over the same rectangle. The grid starts
    // shown and the view hidden; they are meant to be swapped, not stacked.
    engine::Panel& grid = panel(collection, "Grid", {0, 0, 1080, 1920});
    manager._skirmers = &grid;
    look::title(grid, "CollectionTitle", {150, 60, 780, 110}, "Collection");
    manager.countSkirmers = &label(grid, "CollectionCount", {700, 170, 340, 80}, "0/54", 52);
    closeButton(collection, &grid);
    engine::Panel& cards = panel(grid, "Cards", {0, 270, 1080, 1650});
    // With 54 cards there are 18 rows: the last starts at 26 + 17 * 486 = 8288 and ends at 8748,
    // far past the 1650 visible here, so the panel has to scroll.
    cards.style.scrollsY = true;
    for (std::size_t i = 0; i < skirmers_.size(); ++i) {
        const Skirmer& s = *skirmers_[i];
        const std::string n = std::to_string(i);
        // The remainder picks the column and the integer division the row. Card 4 is column 1, row
        // 1, so x = 26 + 346 = 372 and y = 26 + 486 = 512.
        const float x = kGap + (kCardWidth + kGap) * static_cast<float>(i % kColumns);
        const float y = kGap + (kCardHeight + kGap) * static_cast<float>(i / kColumns);
        engine::Button& face = button(cards, "Card" + n, {x, y, kCardWidth, kCardHeight}, s.panelColor.name);
        // The tap carries the character's id, not its place in the grid, so OpenCard does not
        // depend on the order of the cards.
        face.bind(manager, "OpenCard", s.id);
        bindSound(face, "navigation");

        Card card;
        card.Id = s.id;
        // The open and closed faces fill the same rectangle of one button. This one starts hidden
        // and the closed one shown, so a card looks locked until the two are switched.
        engine::Panel& open = panel(face, "CardOpen" + n, {0, 0, kCardWidth, kCardHeight}, false);
        card.OpenSkirmers = &open;
        image(open, "CardPortrait" + n, {40, 40, 240, 240}, s.MiniImage.name);
        // The cards' faces go from dark to light with the rarity: texts on them sit in a dark well.
        look::pill(label(open, "CardName" + n, {20, 292, 280, 60}, s.name, 40).style, look::kWell, 60);
        card.powerValue = &label(open, "CardLevel" + n, {10, 10, 90, 90}, "1", 56);
        look::pill(card.powerValue->style, look::kWell, 90);
        card.powerValue->style.bold = true;
        card.slider = &image(open, "CardBar" + n, {20, 370, 280, 50}, "bar/progress");
        card.slider->setFill(0);
        // The count sits in a well of its own: the bar behind it is light where it is filled.
        card.textSlider = &label(*card.slider, "CardBarText" + n, {80, 3, 120, 44}, "", 30);
        look::pill(card.textSlider->style, look::kWell, 44);
        // The star badge sits inside this panel and both start hidden, so both must be shown
        // before the badge appears. The gadget badge hangs directly on the open face and needs
        // only its own switch.
        engine::Panel& stars = panel(open, "CardStarPanel" + n, {220, 10, 90, 180}, false);
        card.StarPanel = &stars;
        engine::Panel& starBadge = panel(stars, "CardStarBadge" + n, {0, 0, 90, 90}, false);
        card.StarPower = &starBadge;
        card.StartPowerIcon = &image(starBadge, "CardStarIcon" + n, {10, 0, 70, 70});
        card._textStarPower = &label(starBadge, "CardStarCount" + n, {0, 60, 90, 30}, "", 24);
        engine::Panel& gadgetBadge = panel(open, "CardGadgetBadge" + n, {220, 190, 90, 90}, false);
        card.Gadget = &gadgetBadge;
        card.GadgetIcon = &image(gadgetBadge, "CardGadgetIcon" + n, {10, 0, 70, 70});
        card._textGadget = &label(gadgetBadge, "CardGadgetCount" + n, {0, 60, 90, 30}, "", 24);

        engine::Panel& closed = panel(face, "CardClosed" + n, {0, 0, kCardWidth, kCardHeight});
        card.CloseSkirmers = &closed;
        image(closed, "CardSilhouette" + n, {40, 40, 240, 240}, "silhouette/" + s.id);
        look::pill(label(closed, "CardClosedName" + n, {20, 292, 280, 60}, s.name, 40).style, look::kWell, 60);
        // Cards are pushed in the order of skirmers_, so both lists share an index. The card holds
        // pointers to widgets the scene keeps, so moving it leaves them valid.
        manager.cards.push_back(std::move(card));
    }

    engine::Panel& view = panel(collection, "CharacterView", {0, 0, 1080, 1920}, false);
    manager._view = &view;
    engine::Button& back = button(view, "CharacterBack", {940, 40, 110, 110}, "icon/close");
    back.style.role = "close";
    // Both bindings run on one tap, the view hidden first and the grid shown after. With the
    // "close" role, Escape and the back key take the same path.
    back.bind(switchOf(view), "Hide");
    back.bind(switchOf(grid), "Show");
    bindSound(back, "close");
    manager._skirmerPanel = &image(view, "CharacterPanel", {40, 180, 1000, 1000});
    manager._skirmerSprite = &image(view, "CharacterPortrait", {240, 220, 600, 600});
    manager._skirmerNameText = &look::title(view, "CharacterName", {150, 60, 780, 110});
    manager._skirmerStatusText = &label(view, "CharacterRarity", {60, 840, 480, 70}, "", 44);
    manager._skirmerRoleText = &label(view, "CharacterRole", {540, 840, 480, 70}, "", 44);
    manager._skirmerSuperAttack = &label(view, "CharacterSuper", {60, 920, 960, 70}, "", 40);
    manager._skirmerDescript = &label(view, "CharacterDescription", {110, 1000, 860, 160}, "", 34);
    // These lie on the character's panel, light for some rarities: dark text on a pill.
    for (engine::TextLabel* onPanel : {&manager._skirmerStatusText.get(), &manager._skirmerRoleText.get(),
                                       &manager._skirmerSuperAttack.get(), &manager._skirmerDescript.get()}) {
        onPanel->style.role = "ink";
        onPanel->style.fill = look::hex(0xf6f3ff, 0.92f);
        // The corner is half the height, capped at 28: the 70 high labels would give 35 and the
        // 160 high description 80, so all four end at 28.
        onPanel->style.corner = std::min(onPanel->layout.h / 2, 28.0f);
    }
    // The rarity keeps its enumerator's name; it is drawn as words ("Super Rare").
    look::addRole(manager._skirmerStatusText->style, "words");
    // Added after the loop, because the loop assigns the role outright and would erase it.
    manager._skirmerPowerLvl = &label(view, "CharacterLevel", {60, 200, 140, 140}, "1", 80);
    manager._skirmerPowerLvl->style.role = "ink pop"; // a bought level swells into place
    // Each row pairs a caption with the manager's member that receives its bar, so a further stat
    // needs one more entry here. Rows are 70 apart from 1200; the third ends at 1400, just above
    // the progress meter at 1420.
    const std::pair<const char*, engine::Ref<engine::Image> SkirmersManager::*> stats[] = {
        {"Attack", &SkirmersManager::attackSlider}, {"Health", &SkirmersManager::healthSlider}, {"Practice", &SkirmersManager::practicySlider}};
    for (std::size_t k = 0; k < std::size(stats); ++k) {
        const float y = 1200 + 70 * static_cast<float>(k);
        label(view, std::string("CharacterStatName") + stats[k].first, {60, y, 260, 60}, stats[k].first, 36);
        manager.*stats[k].second = &image(view, std::string("CharacterStat") + stats[k].first, {340, y + 10, 680, 40}, "bar/stat");
    }
    // The power points towards the next level: a meter in a dark well behind the points'
    // icon, so that even full and green ("Upgrade") it reads as a gauge, not as a button.
    engine::Panel& progress = panel(view, "CharacterProgress", {60, 1420, 960, 90});
    look::pill(progress.style, look::kWell, progress.layout.h);
    // The manager gets the whole well, so hiding it takes the icon, the bar and the text along.
    manager._sliderLook = &progress;
    image(progress, "LookCharacterPointsIcon", {-10, -10, 110, 110}, "reward/powerpoints");
    manager._slider = &image(progress, "CharacterBar", {110, 20, 830, 50}, "bar/progress");
    manager._slider->style.role = "ease"; // the points a level took drain away
    // Centred on the 830 wide bar, 305 + 220 + 305, and 5 taller than it at top and bottom.
    manager._skirmerSliderText = &label(*manager._slider, "CharacterBarText", {305, -5, 220, 60}, "", 40);
    look::pill(manager._skirmerSliderText->style, look::kWell, 60);
    engine::Button& upgrade = button(view, "CharacterUpgrade", {560, 1540, 460, 170}, "button/upgrade");
    upgrade.bind(manager, "UpgradeSkirrmer");
    manager._UpgradeButton = &upgrade;
    // The price of the next level in coins, its icon before it.
    image(upgrade, "LookCharacterCostIcon", {50, 30, 110, 110}, "reward/coins");
    manager._skirmerCoinsText = &label(upgrade, "CharacterCost", {170, 40, 250, 90}, "", 56);
    manager._skirmerCoinsText->style.role = "ink pop";
    // (Refused for want of points too: the upgrade shakes it then.)
    priceOn(manager._skirmerCoinsText.get(), nullptr, &SaveSkirmerList::coins, look::hex(0x8a3a1c));
    engine::Button& choose = button(view, "CharacterChoose", {60, 1540, 460, 170}, "button/choose");
    look::caption(choose, "Choose");
    choose.bind(manager, "ChooseSkirmer");
    bindSound(choose, "navigation");
    manager._select = &choose;
    auto& chosen = scene_.attach<ChosenMark>(view);
    chosen.jsonScript = jsonScript_;
    chosen.skirmersManager = &manager;
    // The mark is placed from the button's own width: x = 460 - 90 = 370, so it overhangs the
    // right edge by 20 and the top by 30. Children are not clipped, so it shows whole.
    chosen.mark = &image(choose, "CharacterChosen", {choose.layout.w - 90, -30, 110, 110}, "mark/collected");
    chosen.mark->hide();
    // Each lock shares its rectangle with the panel of the item it stands for. The locks start
    // shown and the item panels hidden; the panels are built later, so they draw over the locks.
    manager._lookedStarPower = &image(view, "CharacterStarPowerLock", {60, 1740, 140, 140}, "mark/lock");
    manager._lookedGadget = &image(view, "CharacterGadgetLock", {220, 1740, 140, 140}, "mark/lock");
    engine::Panel& power = panel(view, "CharacterStarPower", {60, 1740, 140, 140}, false);
    manager._StarPower = &power;
    manager._StarPowerIcon = &image(power, "CharacterStarPowerIcon", {0, 0, 140, 140});
    engine::Panel& gadget = panel(view, "CharacterGadget", {220, 1740, 140, 140}, false);
    manager._Gadget = &gadget;
    manager._GadgetIcon = &image(gadget, "CharacterGadgetIcon", {0, 0, 140, 140});

    // Sound sources draw nothing, so their rectangles stay empty. Voice and upgrade each have
    // their own source.
    manager.playVoice = &make<engine::AudioSource>(view, "VoiceSource", {});
    manager.audioSource = &make<engine::AudioSource>(view, "UpgradeSource", {});
    manager.audioClip = {"sfx/upgrade"};
}

} // namespace skirmbox
