// The main menu: the header counters, rank, trophy slider, main character, sound switch and box buttons.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "shell/SettingsManager.h"
#include "state/Player.h"
#include "tracks/MainManager.h"

namespace skirmbox {

using namespace build;

void GameScene::buildMainMenu()
{
    engine::Panel& menu = screen(scene_.root(), "MainMenu", false);
    mainMenu_ = &menu;
    auto& refresher = scene_.attach<MainManager>(menu);
    refresher.player = player_;
    name("mainManager", refresher);
    engine::Panel& header = panel(menu, "Header", {0, 0, 1080, 260});
    player_->_coins = &label(header, "CoinsText", {40, 40, 300, 80}, "0");
    player_->_gems = &label(header, "GemsText", {380, 40, 300, 80}, "0");
    player_->trophyValue = &label(header, "TrophyText", {720, 40, 320, 80}, "0");
    player_->_rangImg = &image(header, "RankIcon", {40, 150, 100, 100}, "rank/0");
    player_->sliderMain = &make<engine::Slider>(header, "TrophySlider", {160, 180, 700, 40}, 0.0f, 1.0f);
    player_->awrdMain = &image(header, "NextRewardIcon", {880, 150, 100, 100}, "reward/box");
    player_->_mainSprite = &image(menu, "MainSkirmer", {240, 420, 600, 600}, "portrait/none");

    engine::Button& soundOn = button(menu, "SoundOn", {940, 280, 110, 110}, "icon/sound-on");
    soundOn.bind(*settings_, "MusicSettings", std::string("off"));
    engine::Button& soundOff = button(menu, "SoundOff", {940, 280, 110, 110}, "icon/sound-off");
    soundOff.bind(*settings_, "MusicSettings", std::string("on"));
    settings_->btnOn = &soundOn;
    settings_->btnOff = &soundOff;

    engine::Button& bigBox = button(menu, "BigBoxButton", {380, 1500, 320, 320}, "reward/bigbox");
    bindAll(bigBox, *player_, content_.bigBoxBindings);
    engine::Button& megaBox = button(menu, "MegaBoxButton", {720, 1500, 320, 320}, "reward/megabox");
    bindAll(megaBox, *player_, content_.megaBoxBindings);

    navBar_ = &panel(menu, "NavBar", {0, 1260, 1080, 210});
}

} // namespace skirmbox
