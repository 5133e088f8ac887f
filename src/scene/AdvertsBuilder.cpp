// The adverts: the service component, the countdown panel over every screen, and the
// main menu's offer of a free box for watching an advert.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/MobAdsInitialize.h"

namespace skirmbox {

using namespace build;

void GameScene::buildAdverts()
{
    engine::Panel& countdown = screen(scene_.root(), "AdCountdown", false, look::hex(0x140b3c));
    countdown.style.blocksTaps = true;
    label(countdown, "AdCountdownTitle", {90, 700, 900, 120}, "An advert starts in", 56);
    adverts_->_panelAds = &countdown;
    adverts_->_textTime = &label(countdown, "AdCountdownTime", {340, 860, 400, 300}, "3", 200);
    adverts_->_box = &boxScreen("box");

    engine::Button& offer = button(mainMenu(), "FreeBoxButton", {40, 1560, 320, 320}, "reward/box-advert");
    offer.bind(*adverts_, "ShowReward", std::string(MobAdsInitialize::kRewarded));
    bindSound(offer, "navigation");
    engine::TextLabel& caption = label(offer, "FreeBoxLabel", {0, 240, 320, 70}, "Free box", 40);
    look::pill(caption.style, look::hex(0x2ebd6b), 70);
    caption.style.role = "ink";
}

} // namespace skirmbox
