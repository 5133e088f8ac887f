#pragma once
// The pass track: 70 tiers reached by tokens, each with a free reward and a reward on the
// track bought once for 169 gems. It shows the token count within the current tier and the
// level, here and on the main menu, opens reached tiers' buttons, sells the pass, and
// collects the tiers' rewards (PassRewards.cpp).
#include "engine/HeldReferences.h"
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "tracks/SkirmPassItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace skirmbox {

class SkirmPassManager : public engine::Component {
public:
    static constexpr std::int32_t kPassPrice = 169;

    SkirmPassManager();

    template <class T>
    using Ref = engine::Ref<T>;

    std::vector<SkirmPassItem> skirmPassItems;
    std::vector<Ref<engine::Slider>> sliderPass;
    Ref<JSONScript> jsonScript{"SkirmPassManager.jsonScript"};
    engine::Color notFullColor;
    Ref<engine::TextLabel> lvlText{"SkirmPassManager.lvlText"};
    Ref<engine::Slider> sliderCount{"SkirmPassManager.sliderCount"};
    Ref<engine::TextLabel> countToken{"SkirmPassManager.countToken"};
    Ref<engine::SceneObject> activeSkirmPass{"SkirmPassManager.activeSkirmPass"};
    Ref<Player> player{"SkirmPassManager.player"};
    Ref<engine::Slider> sliderMainCount{"SkirmPassManager.sliderMainCount"};
    Ref<engine::TextLabel> countMainToken{"SkirmPassManager.countMainToken"};
    Ref<engine::TextLabel> lvlMainText{"SkirmPassManager.lvlMainText"};
    Ref<engine::SceneObject> box{"SkirmPassManager.box"};
    Ref<engine::SceneObject> bigBox{"SkirmPassManager.bigBox"};
    Ref<engine::SceneObject> megabox{"SkirmPassManager.megabox"};
    Ref<engine::SceneObject> skirmer{"SkirmPassManager.skirmer"};
    Ref<engine::SceneObject> CoinsDrop{"SkirmPassManager.CoinsDrop"};
    Ref<engine::SceneObject> PointDrop{"SkirmPassManager.PointDrop"};
    Ref<engine::TextLabel> namePower{"SkirmPassManager.namePower"};
    Ref<engine::Image> icon{"SkirmPassManager.icon"};
    Ref<engine::TextLabel> countPP{"SkirmPassManager.countPP"};
    Ref<engine::TextLabel> countMoney{"SkirmPassManager.countMoney"};
    Ref<engine::TextLabel> countGems{"SkirmPassManager.countGems"};
    Ref<engine::SceneObject> coins{"SkirmPassManager.coins"};
    Ref<engine::SceneObject> gems{"SkirmPassManager.gems"};
    Ref<engine::SceneObject> panelBP{"SkirmPassManager.panelBP"};
    Ref<engine::SceneObject> resurs{"SkirmPassManager.resurs"};

    void onShown() override;
    void CheackSlider();
    void CheackItem();
    void BuySkirmPass();
    // Told whether the pass was paid or refused for want of gems; unset, nobody is.
    std::function<void(bool paid)> onPurchase;

    // Rewards: each records the tier's collection on its track by tier id...
    void OpenBox(const std::string& id);
    void OpenBoxBuy(const std::string& id);
    void OpenBigBox(const std::string& id);
    void OpenBigBoxBuy(const std::string& id);
    void OpenMegaBoxFree(const std::string& id);
    void OpenMegaBoxBuy(const std::string& id);
    void OpenItemFree(const std::string& id);
    void OpenItemBuy(const std::string& id);
    void DropSkirmer(const std::string& id);
    // ...or grants an amount.
    void CountMoney(std::int32_t count);
    void CountGems(std::int32_t count);
    void CountPowerPoint(std::int32_t countd);

    void inspect(engine::Fields& f) override;
    void listHeldReferences(engine::HeldReferences& held) const override
    {
        held.records("skirmPassItems", skirmPassItems).refs("sliderPass", sliderPass);
    }

private:
    enum class Track { Free, Bought };
    enum class Refresh { Yes, No };
    void record(Track track, engine::SceneObject* panel, const std::string& id, Refresh refresh);
};

} // namespace skirmbox
