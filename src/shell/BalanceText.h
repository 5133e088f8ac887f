#pragma once
// A label that shows one of the player's balances as it is now, brought up to date at every
// frame while it is shown (a trade changes the balance it shows at once).
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"

#include <cstdint>

namespace skirmbox {

class BalanceText : public engine::Component {
public:
    BalanceText() : engine::Component("BalanceText") {}

    engine::Ref<JSONScript> jsonScript{"BalanceText.jsonScript"};
    engine::Ref<engine::TextLabel> label{"BalanceText.label"};
    std::int32_t SaveSkirmerList::*balance = &SaveSkirmerList::coins;

    void onShown() override { update(); } // up to date from the first picture
    void update() override;
};

} // namespace skirmbox
