#include "shell/HouseAdvertScreen.h"

#include <string>

namespace skirmbox {

HouseAdvertScreen::HouseAdvertScreen() : engine::Component("HouseAdvertScreen") { expose("Close", &HouseAdvertScreen::Close); }

void HouseAdvertScreen::present(int advert, int secondsLeft)
{
    if (adverts.empty()) return;
    const HouseAdvert& shown = adverts[static_cast<std::size_t>(advert) % adverts.size()];
    title->text = shown.title;
    line->text = shown.line;
    art->sprite = {shown.art};
    art->setActive(shown.faces.empty());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i]->setActive(i < shown.faces.size());
        if (i < shown.faces.size()) faces[i]->sprite = {shown.faces[i]};
    }
    countdown->text = std::to_string(secondsLeft);
    panel->show();
}

void HouseAdvertScreen::dismiss() { panel->hide(); }

void HouseAdvertScreen::Close()
{
    if (onClose) onClose();
}

void HouseAdvertScreen::inspect(engine::Fields& f)
{
    f.add("panel", panel).add("title", title).add("line", line).add("art", art).add("countdown", countdown);
}

} // namespace skirmbox
