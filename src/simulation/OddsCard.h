#pragma once
// One kind of drop on the odds screen: a card with the chance per opening and, for drops
// with an amount, the mean amount. The builder makes one per entry of OddsScreen::kDrops.
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

namespace skirmbox {

struct OddsCard {
    engine::Ref<engine::TextLabel> chance{"OddsCard.chance"};
    engine::Ref<engine::TextLabel> average{"OddsCard.average"}; // empty for drops without an amount

    void inspect(engine::Fields& f) { f.add("chance", chance).add("average", average); }
};

} // namespace skirmbox
