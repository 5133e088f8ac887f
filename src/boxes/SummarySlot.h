#pragma once
// One place on the skip control's summary: a card in the colour of what it holds, its icon
// and its line. The summary has a fixed number of them, filled rarest first.
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

namespace skirmbox {

struct SummarySlot {
    engine::Ref<engine::Image> card{"SummarySlot.card"};
    engine::Ref<engine::Image> icon{"SummarySlot.icon"};
    engine::Ref<engine::TextLabel> text{"SummarySlot.text"};

    void inspect(engine::Fields& f) { f.add("card", card).add("icon", icon).add("text", text); }
};

} // namespace skirmbox
