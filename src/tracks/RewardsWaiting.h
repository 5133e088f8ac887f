#pragma once
// The badges on the way into the trophy road and the pass: how many of their rewards the
// player has reached and not yet claimed, hidden when there are none. Counted from the
// save record at every frame while the badges are shown, so that a claim, a trophy or a
// bought pass shows at once.
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "tracks/SkirmPassManager.h"
#include "tracks/TrophyManager.h"

namespace skirmbox {

class RewardsWaiting : public engine::Component {
public:
    RewardsWaiting() : engine::Component("RewardsWaiting") {}

    engine::Ref<JSONScript> jsonScript{"RewardsWaiting.jsonScript"};
    engine::Ref<TrophyManager> trophyManager{"RewardsWaiting.trophyManager"};
    engine::Ref<SkirmPassManager> skirmPassManager{"RewardsWaiting.skirmPassManager"};
    engine::Ref<engine::TextLabel> roadBadge{"RewardsWaiting.roadBadge"};
    engine::Ref<engine::TextLabel> passBadge{"RewardsWaiting.passBadge"};

    int onRoad() const;
    int onPass() const;
    void onShown() override { update(); } // up to date from the first picture
    void update() override;
};

} // namespace skirmbox
