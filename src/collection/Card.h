#pragma once
// One card of the collection grid: its open and closed faces, level, progress bar and
// badges for the star power and gadget.
#include "engine/Inspect.h"
#include "engine/Ref.h"
#include "engine/Widgets.h"

#include <string>

namespace skirmbox {

struct Card {
    template <class T>
    using Ref = engine::Ref<T>;

    Ref<engine::SceneObject> OpenSkirmers{"Card.OpenSkirmers"};
    Ref<engine::SceneObject> CloseSkirmers{"Card.CloseSkirmers"};
    Ref<engine::SceneObject> StarPanel{"Card.StarPanel"};
    Ref<engine::TextLabel> powerValue{"Card.powerValue"};
    std::string Id;
    bool IHaveSkirmer = false;
    Ref<engine::Image> slider{"Card.slider"};
    Ref<engine::TextLabel> textSlider{"Card.textSlider"};
    Ref<engine::Image> StartPowerIcon{"Card.StartPowerIcon"};
    Ref<engine::Image> GadgetIcon{"Card.GadgetIcon"};
    Ref<engine::SceneObject> StarPower{"Card.StarPower"};
    Ref<engine::SceneObject> Gadget{"Card.Gadget"};
    Ref<engine::TextLabel> _textStarPower{"Card._textStarPower"};
    Ref<engine::TextLabel> _textGadget{"Card._textGadget"};

    void inspect(engine::Fields& f)
    {
        f.add("OpenSkirmers", OpenSkirmers).add("CloseSkirmers", CloseSkirmers).add("StarPanel", StarPanel);
        f.add("powerValue", powerValue).add("Id", Id).add("IHaveSkirmer", IHaveSkirmer).add("slider", slider);
        f.add("textSlider", textSlider).add("StartPowerIcon", StartPowerIcon).add("GadgetIcon", GadgetIcon);
        f.add("StarPower", StarPower).add("Gadget", Gadget).add("_textStarPower", _textStarPower).add("_textGadget", _textGadget);
    }
};

} // namespace skirmbox
