#pragma once
// One line of the history's luck on its card: what the boxes gave, what the odds promised
// and the share of it, as "635", "of 656 expected" and "97%".
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

namespace skirmbox {

struct LuckCard {
    engine::Ref<engine::TextLabel> actual{"LuckCard.actual"};
    engine::Ref<engine::TextLabel> expected{"LuckCard.expected"};
    engine::Ref<engine::TextLabel> share{"LuckCard.share"}; // hidden while nothing was expected

    void inspect(engine::Fields& f) { f.add("actual", actual).add("expected", expected).add("share", share); }
};

} // namespace skirmbox
