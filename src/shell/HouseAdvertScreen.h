#pragma once
// The screen our house adverts play on: the game showing off its own boxes, road and
// characters, with a countdown and a close control. The window's stand-in advertising
// service drives it; in the script runner it never shows.
#include "engine/Adverts.h"
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

#include <string>
#include <vector>

namespace skirmbox {

struct HouseAdvert {
    std::string title;
    std::string line;
    std::string art;                // one big picture, or
    std::vector<std::string> faces; // a row of characters' portraits
};

class HouseAdvertScreen : public engine::Component, public engine::AdvertOverlay {
public:
    HouseAdvertScreen();

    std::vector<HouseAdvert> adverts;
    engine::Ref<engine::Panel> panel{"HouseAdvertScreen.panel"};
    engine::Ref<engine::TextLabel> title{"HouseAdvertScreen.title"};
    engine::Ref<engine::TextLabel> line{"HouseAdvertScreen.line"};
    engine::Ref<engine::Image> art{"HouseAdvertScreen.art"};
    std::vector<engine::Image*> faces; // the most portraits an advert shows
    engine::Ref<engine::TextLabel> countdown{"HouseAdvertScreen.countdown"};

    void present(int advert, int secondsLeft) override;
    void dismiss() override;
    void Close();

    void inspect(engine::Fields& f) override;
};

} // namespace skirmbox
