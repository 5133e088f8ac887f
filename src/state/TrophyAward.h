#pragma once
// One slot of the trophy road: the trophy count from which its reward can be collected,
// its button, marks and texts, and the icons the main menu shows for it.
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string>

namespace skirmbox {

struct TrophyAward {
    std::int32_t CountOnRoad = 0;
    engine::Ref<engine::Button> Award{"TrophyAward.Award"};
    bool IHaveAward = false;
    std::string idAward;
    engine::Sprite RangImg;
    engine::Sprite AwardIcon;
    engine::Ref<engine::SceneObject> Reat{"TrophyAward.Reat"};
    engine::Ref<engine::TextLabel> CountReat{"TrophyAward.CountReat"};
    std::int32_t TextReat = 0;
    engine::Ref<engine::TextLabel> WriteTextReat{"TrophyAward.WriteTextReat"};
    engine::Ref<engine::SceneObject> GetAward{"TrophyAward.GetAward"};

    void inspect(engine::Fields& f)
    {
        f.add("CountOnRoad", CountOnRoad).add("Award", Award).add("IHaveAward", IHaveAward).add("idAward", idAward);
        f.add("RangImg", RangImg).add("AwardIcon", AwardIcon).add("Reat", Reat).add("CountReat", CountReat);
        f.add("TextReat", TextReat).add("WriteTextReat", WriteTextReat).add("GetAward", GetAward);
    }
};

} // namespace skirmbox
