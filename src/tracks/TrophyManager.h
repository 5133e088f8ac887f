#pragma once
// The trophy road screen. Its slots unlock at trophy counts and offer their rewards on
// buttons: a box to open, a character, coins, or power points for a random owned
// character. The three refresh steps run each time the screen is shown and after every
// box opening; collected rewards live in the save record by id, so the road looks the
// same after a restart.
#include "engine/Inspect.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "state/TrophyRoadRows.h"

#include <cstdint>
#include <string>

namespace skirmbox {

class TrophyManager : public TrophyRoadRows {
public:
    TrophyManager();

    engine::Ref<JSONScript> jsonScript{"TrophyManager.jsonScript"};
    engine::Ref<Player> player{"TrophyManager.player"};
    engine::Ref<engine::SceneObject> box{"TrophyManager.box"};
    engine::Ref<engine::SceneObject> bigBox{"TrophyManager.bigBox"};
    engine::Ref<engine::SceneObject> megabox{"TrophyManager.megabox"};
    engine::Ref<engine::SceneObject> skirmer{"TrophyManager.skirmer"};
    engine::Ref<engine::SceneObject> CoinsDrop{"TrophyManager.CoinsDrop"};
    engine::Ref<engine::SceneObject> PointDrop{"TrophyManager.PointDrop"};
    engine::Ref<engine::TextLabel> countMoney{"TrophyManager.countMoney"};
    bool drop = false;
    engine::Ref<engine::Image> SkirmerImage{"TrophyManager.SkirmerImage"};
    engine::Ref<engine::TextLabel> SkirmerType{"TrophyManager.SkirmerType"};
    engine::Ref<engine::TextLabel> SkirmerName{"TrophyManager.SkirmerName"};
    engine::Ref<engine::TextLabel> Description{"TrophyManager.Description"};
    engine::Ref<engine::Image> icon{"TrophyManager.icon"};
    engine::Ref<engine::TextLabel> countPP{"TrophyManager.countPP"};
    engine::Ref<engine::TextLabel> skirmerName{"TrophyManager.skirmerName"};

    void onShown() override;

    void SliderCount();
    void SearchSaveAward();
    void CountTrophy();

    void OpenBox(const std::string& id);
    void OpenBigBox(const std::string& id);
    void OpenMegaBox(const std::string& id);
    void DropSkirmer(const std::string& id);
    void DropMoney(const std::string& id);
    void CountMoney(std::int32_t count);
    void DropPowerPoint(const std::string& id);
    void CountPowerPoint(std::int32_t countd);

    void inspect(engine::Fields& f) override;

private:
    void record(engine::SceneObject* panel, const std::string& id);
    void closeSlot(const std::string& id);
};

} // namespace skirmbox
