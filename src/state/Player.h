#pragma once
// The player profile. At scene start it joins the content and the save: every character
// the save marks as owned moves from the array of all characters into the owned list,
// which all screens share and which afterwards only grows. It keeps the main menu's header
// up to date (coins, gems and trophies every frame; the rank icon, the trophy mini slider
// and the main character's picture when asked) and sells big and mega boxes.
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/Skirmer.h"
#include "state/SoundSettings.h"
#include "state/TrophyRoadRows.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skirmbox {

class Player : public engine::Component {
public:
    Player();

    std::vector<Skirmer*> AllSkirmers;    // a slot is null once its character is owned
    std::vector<Skirmer*> PlayerSkirmers; // owned characters, in the order they were won
    engine::Ref<SoundSettings> settingsManager{"Player.settingsManager"};
    engine::Ref<engine::Image> _rangImg{"Player._rangImg"};
    engine::Ref<TrophyRoadRows> trophyManager{"Player.trophyManager"};
    engine::Ref<engine::TextLabel> _coins{"Player._coins"};
    engine::Ref<engine::TextLabel> _gems{"Player._gems"};
    engine::Ref<JSONScript> jsonScript{"Player.jsonScript"};
    engine::Ref<engine::SceneObject> _mega{"Player._mega"};
    engine::Ref<engine::SceneObject> _big{"Player._big"};
    engine::Ref<engine::TextLabel> trophyValue{"Player.trophyValue"};
    engine::Ref<engine::Slider> sliderMain{"Player.sliderMain"};
    engine::Ref<engine::Image> awrdMain{"Player.awrdMain"};
    engine::Ref<engine::Image> _mainSprite{"Player._mainSprite"};
    std::int32_t trophy = 0;

    void start() override;
    void update() override;

    void RangIcon();
    void SldierMain();
    // Told whether each box bought from the main menu was paid or refused for want of
    // money, so that the scene can sound either; nobody is told while it is unset.
    std::function<void(bool paid)> onPurchase;
    void OpenMegaBox(std::int32_t countGems);
    void OpenBigBox(std::int32_t countCoin);

    void inspect(engine::Fields& f) override;

private:
    void SelectSkirmer();
    // Shows the box screen and adds the price (negative) to the balance it is paid from,
    // unless that would take the balance below 0.
    void buyBox(engine::Ref<engine::SceneObject>& screen, std::int32_t& balance, std::int32_t price);
};

} // namespace skirmbox
