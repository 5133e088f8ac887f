// The main menu: the header counters, rank, trophy slider, main character, sound switch and box buttons.
#include "engine/Saturate.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/SettingsManager.h"
#include "state/Player.h"
#include "tracks/MainManager.h"

namespace skirmbox {

using namespace build;

namespace {

// A box button's price, in a counter at its foot. Its binding takes the amount to add, so
// a price is negative there; the negation saturates, since the lowest 32-bit integer has no
// positive counterpart. A box that costs nothing has no tag.
engine::TextLabel* priceTag(engine::Button& button, const std::vector<BindingSpec>& bindings, const std::string& currency)
{
    std::int32_t price = 0;
    for (const BindingSpec& b : bindings)
        if (std::holds_alternative<std::int32_t>(b.arg)) {
            price = engine::subSat(0, std::get<std::int32_t>(b.arg));
            break;
        }
    if (price <= 0) return nullptr;
    const float w = button.layout.w;
    engine::TextLabel& tag =
        look::deco(button, button.name() + "Price", {w * 0.2f, button.layout.h - 70, w * 0.6f, 72}, std::to_string(price), 44, engine::Color::white());
    look::counter(tag, currency);
    return &tag;
}

} // namespace

void GameScene::buildMainMenu()
{
    engine::Panel& menu = screen(scene_.root(), "MainMenu", false, look::hex(0x22166b));
    mainMenu_ = &menu;
    auto& refresher = scene_.attach<MainManager>(menu);
    refresher.player = player_;
    name("mainManager", refresher);
    engine::Panel& header = panel(menu, "Header", {0, 0, 1080, 260});
    header.style.fill = look::kBar;
    player_->_coins = &label(header, "CoinsText", {40, 40, 300, 80}, "0");
    look::counter(player_->_coins.get(), "reward/coins");
    look::addRole(player_->_coins->style, "tally");
    player_->_gems = &label(header, "GemsText", {380, 40, 300, 80}, "0");
    look::counter(player_->_gems.get(), "reward/gems");
    look::addRole(player_->_gems->style, "tally");
    player_->trophyValue = &label(header, "TrophyText", {720, 40, 320, 80}, "0");
    look::counter(player_->trophyValue.get(), "icon/trophy-road");
    player_->_rangImg = &image(header, "RankIcon", {40, 150, 100, 100}, "rank/0");
    player_->sliderMain = &make<engine::Slider>(header, "TrophySlider", {160, 180, 700, 40}, 0.0f, 1.0f);
    player_->awrdMain = &image(header, "NextRewardIcon", {880, 150, 100, 100}, "reward/box");
    player_->_mainSprite = &image(menu, "MainSkirmer", {290, 410, 500, 500}, "portrait/none");
    player_->_mainSprite->style.role = "pop"; // a newly chosen character greets the player

    engine::Button& soundOn = button(menu, "SoundOn", {925, 280, 130, 130}, "icon/sound-on");
    soundOn.bind(*settings_, "MusicSettings", std::string("off"));
    engine::Button& soundOff = button(menu, "SoundOff", {925, 280, 130, 130}, "icon/sound-off");
    soundOff.bind(*settings_, "MusicSettings", std::string("on"));
    settings_->btnOn = &soundOn;
    settings_->btnOff = &soundOff;

    engine::Button& bigBox = button(menu, "BigBoxButton", {380, 1560, 320, 320}, "reward/bigbox");
    bindAll(bigBox, *player_, content_.bigBoxBindings);
    if (engine::TextLabel* price = priceTag(bigBox, content_.bigBoxBindings, "reward/coins")) priceOn(*price, &bigBox, &SaveSkirmerList::coins);
    engine::Button& megaBox = button(menu, "MegaBoxButton", {720, 1560, 320, 320}, "reward/megabox");
    bindAll(megaBox, *player_, content_.megaBoxBindings);
    if (engine::TextLabel* price = priceTag(megaBox, content_.megaBoxBindings, "reward/gems")) priceOn(*price, &megaBox, &SaveSkirmerList::gems);

    navBar_ = &panel(menu, "NavBar", {0, 1120, 1080, 210});
    navBar_->style.fill = look::kNavBar;
}

} // namespace skirmbox
