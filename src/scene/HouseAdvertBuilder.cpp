// Our own house adverts, over everything: the game showing off its own boxes, road and
// characters while the window's stand-in advertising service plays an advert.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/HouseAdvertScreen.h"

namespace skirmbox {

using namespace build;

using look::hex;

void GameScene::buildHouseAdvert()
{
    engine::Panel& ad = screen(scene_.root(), "HouseAdvert", false, look::blueViolet(0.25f));
    ad.style.blocksTaps = true;
    auto& screen = scene_.attach<HouseAdvertScreen>(ad);
    houseAdvert_ = &screen;
    screen.panel = &ad;
    screen.adverts = {
        {"Open a MEGA BOX!", "The rarest toys of the League hide inside.", "reward/megabox", {}},
        {"Climb the Trophy Road", "Every step pays: coins, boxes and new friends.", "icon/trophy-road", {}},
        {"Meet the whole League", "54 toys to collect. Who will you find next?", "", {"portrait/Fizzle", "portrait/Orra", "portrait/Hue"}},
    };

    image(ad, "HouseAdvertBackdrop", {0, 0, 1080, 1920}, "bg/chromatic");
    engine::Panel& card = panel(ad, "HouseAdvertCard", {90, 380, 900, 1160});
    card.style.fill = hex(0x1d124a, 0.92f);
    card.style.outline = hex(0x1b1236);
    card.style.corner = 48;
    card.style.role = "card";
    engine::TextLabel& tag = label(ad, "HouseAdvertTag", {390, 410, 300, 64}, "HOUSE AD", 34);
    tag.style.bold = true;
    tag.style.fill = hex(0xffc42e);
    tag.style.corner = 30;
    tag.style.role = "ink";

    screen.art = &image(ad, "HouseAdvertArt", {290, 520, 500, 500});
    const engine::Rect spots[] = {{130, 560, 300, 300}, {390, 520, 300, 300}, {650, 560, 300, 300}};
    for (std::size_t i = 0; i < std::size(spots); ++i) screen.faces.push_back(&image(ad, "HouseAdvertFace" + std::to_string(i), spots[i]));
    // The pictures each advert puts there, so that a window can paint them before one plays.
    for (const auto& advert : screen.adverts) {
        if (!advert.art.empty()) screen.art->mayShow.push_back({advert.art});
        for (std::size_t i = 0; i < advert.faces.size() && i < screen.faces.size(); ++i) screen.faces[i]->mayShow.push_back({advert.faces[i]});
    }
    engine::TextLabel& title = label(ad, "HouseAdvertTitle", {130, 1060, 820, 200}, "", 84);
    title.style.role = "title";
    title.color = hex(0xffe14d);
    screen.title = &title;
    screen.line = &label(ad, "HouseAdvertLine", {150, 1270, 780, 160}, "", 44);

    // The countdown, and the close control the player may use at any time.
    engine::TextLabel& count = label(ad, "HouseAdvertCountdown", {60, 80, 130, 130}, "", 72);
    count.style.fill = hex(0x120a33, 0.85f);
    count.style.outline = hex(0xffc42e);
    count.style.corner = 65;
    count.color = hex(0xffe14d);
    screen.countdown = &count;
    engine::Button& close = button(ad, "HouseAdvertClose", {910, 80, 130, 130}, "icon/close");
    close.style.role = "close";
    close.bind(screen, "Close");
    bindSound(close, "close");
}

engine::AdvertOverlay& GameScene::advertOverlay() const { return *houseAdvert_; }

} // namespace skirmbox
