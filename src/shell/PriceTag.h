#pragma once
// A price shown beside what it buys, attached to the label that shows it. While the balance
// it is paid from cannot cover it, the label is drawn dimmed. `Answer`, bound on the buying
// button after the purchase, raises the label's refusals (the window shakes it) when that
// purchase was refused: the purchase's outcome is told to `purchaseRefused` by whoever
// hears it. The price is the first number the label shows, so a price that changes with
// what it buys (the next level's) needs nothing more; a label with no number costs nothing
// and is never dimmed.
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"

#include <cstdint>

namespace skirmbox {

class PriceTag : public engine::Component {
public:
    PriceTag();

    engine::Ref<JSONScript> jsonScript{"PriceTag.jsonScript"};
    engine::Ref<engine::TextLabel> label{"PriceTag.label"};
    std::int32_t SaveSkirmerList::*balance = &SaveSkirmerList::coins; // what the price is paid from
    engine::Color affordable = engine::Color::white();
    engine::Color unaffordable{0.62f, 0.58f, 0.78f, 1}; // dimmed

    bool* purchaseRefused = nullptr; // whether the last purchase was refused; read and cleared by Answer

    bool canPay() const;
    void Answer();
    void onShown() override { update(); } // up to date from the first picture
    void update() override;
};

} // namespace skirmbox
