#pragma once
// The main menu's refresher: each time the main menu is shown it brings the rank icon, the
// trophy mini slider and the pass summary up to date.
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "state/Player.h"
#include "tracks/SkirmPassManager.h"

namespace skirmbox {

class MainManager : public engine::Component {
public:
    MainManager() : engine::Component("MainManager") {}

    engine::Ref<Player> player{"MainManager.player"};
    engine::Ref<SkirmPassManager> skirmPassManager{"MainManager.skirmPassManager"};

    void onShown() override
    {
        player->RangIcon();
        skirmPassManager->CheackSlider();
        skirmPassManager->CheackItem();
    }
    void inspect(engine::Fields& f) override { f.add("player", player).add("skirmPassManager", skirmPassManager); }
};

} // namespace skirmbox
