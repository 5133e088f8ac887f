#pragma once
// The adverts: a rewarded advert after which the player gets a free box, and the
// interstitial advert the box screens start every fifteenth opening. Every advert comes
// after a three-second countdown panel. It listens to the advertising service, which it
// initialises when created with the deployment's game id.
#include "engine/Adverts.h"
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"

#include <string>

namespace skirmbox {

class MobAdsInitialize : public engine::Component, public engine::AdListener {
public:
    static constexpr const char* kRewarded = "Rewarded_Android";
    static constexpr const char* kInterstitial = "Interstitial_Android";

    MobAdsInitialize();
    ~MobAdsInitialize() override;

    engine::Ref<engine::SceneObject> _box{"MobAdsInitialize._box"};
    engine::Ref<engine::SceneObject> _panelAds{"MobAdsInitialize._panelAds"};
    engine::Ref<engine::TextLabel> _textTime{"MobAdsInitialize._textTime"};

    void awake() override;
    void ShowAdsVideo(const std::string& placementId);
    // The countdown for a placement, to be started as a routine on this component.
    engine::Routine panelAds(const std::string& placementId);
    void ShowReward(const std::string& id);
    void ShowInit(const std::string& id);

    void onAdReady(const std::string& placement) override;
    void onAdError(const std::string&) override {}
    void onAdStart(const std::string&) override {}
    void onAdFinish(const std::string& placement, engine::AdResult result) override;

    void inspect(engine::Fields& f) override;

private:
    bool registered_ = false;
};

} // namespace skirmbox
