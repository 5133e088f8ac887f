#pragma once
// The mark on the character card that says the character it shows is the one chosen (the
// main character): shown while the save record says so, brought up to date at every frame
// while the card is shown, so that "Choose" answers at once.
#include "collection/SkirmersManager.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"

namespace skirmbox {

class ChosenMark : public engine::Component {
public:
    ChosenMark() : engine::Component("ChosenMark") {}

    engine::Ref<JSONScript> jsonScript{"ChosenMark.jsonScript"};
    engine::Ref<SkirmersManager> skirmersManager{"ChosenMark.skirmersManager"};
    engine::Ref<engine::SceneObject> mark{"ChosenMark.mark"};

    void onShown() override { update(); } // up to date from the first picture
    void update() override
    {
        bool chosen = false;
        for (const SaveSkirmer& entry : jsonScript->saveSkirmerList.saveSkirmers)
            if (entry.idSkirmer == skirmersManager->ID) chosen = entry.ISelectSkirmer;
        mark->setActive(chosen && skirmersManager->_select->active());
    }
};

} // namespace skirmbox
