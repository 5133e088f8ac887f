#pragma once
// The main menu's refresher: each time the main menu is shown it brings the rank icon
// (and the trophy mini slider) up to date.
#include "engine/Component.h"
#include "state/Player.h"

namespace skirmbox {

class MainManager : public engine::Component {
public:
    MainManager() : engine::Component("MainManager") {}

    engine::Ref<Player> player{"MainManager.player"};

    void onShown() override { player->RangIcon(); }
    void inspect(engine::Fields& f) override { f.add("player", player); }
};

} // namespace skirmbox
