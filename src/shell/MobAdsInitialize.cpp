#include "shell/MobAdsInitialize.h"

namespace skirmbox {

MobAdsInitialize::MobAdsInitialize() : engine::Component("MobAdsInitialize")
{
    expose("ShowAdsVideo", &MobAdsInitialize::ShowAdsVideo);
    expose("ShowReward", &MobAdsInitialize::ShowReward);
    expose("ShowInit", &MobAdsInitialize::ShowInit);
}

MobAdsInitialize::~MobAdsInitialize()
{
    if (registered_) platform().adverts.setListener(nullptr);
}

void MobAdsInitialize::awake()
{
    engine::AdService& adverts = platform().adverts;
    adverts.setListener(this);
    registered_ = true;
    // The game id is a deployment setting (see the README); it is never written to the log.
    adverts.initialize(platform().adsGameId, engine::AdTestMode::Off);
}

void MobAdsInitialize::ShowAdsVideo(const std::string& placementId)
{
    engine::AdService& adverts = platform().adverts;
    if (adverts.isReady()) adverts.show(placementId);
}

engine::Routine MobAdsInitialize::panelAds(const std::string& placementId)
{
    return {"MobAdsInitialize.panelAds",
            {{[this] {
                  _panelAds->show();
                  _textTime->text = "3";
              },
              1.0},
             {[this] { _textTime->text = "2"; }, 1.0},
             {[this] { _textTime->text = "1"; }, 1.0},
             {[this, placementId] {
                  _textTime->text = "0";
                  _panelAds->hide();
                  ShowAdsVideo(placementId);
                  platform().log.write(placementId);
              },
              0}}};
}

void MobAdsInitialize::ShowReward(const std::string& id) { startRoutine(panelAds(id)); }

void MobAdsInitialize::ShowInit(const std::string& id) { startRoutine(panelAds(id)); }

void MobAdsInitialize::onAdReady(const std::string& placement)
{
    if (placement == kRewarded) platform().log.write("Good");
}

void MobAdsInitialize::onAdFinish(const std::string& placement, engine::AdResult result)
{
    if (result == engine::AdResult::Finished && placement == kRewarded) _box->show();
}

void MobAdsInitialize::inspect(engine::Fields& f)
{
    f.add("_box", _box).add("_panelAds", _panelAds).add("_textTime", _textTime);
}

} // namespace skirmbox
