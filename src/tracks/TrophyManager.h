#pragma once
// The trophy road screen: its reward slots and road sliders.
#include "state/TrophyRoadRows.h"

namespace skirmbox {

class TrophyManager : public TrophyRoadRows {
public:
    TrophyManager() : TrophyRoadRows("TrophyManager") {}
};

} // namespace skirmbox
