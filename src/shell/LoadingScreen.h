#pragma once
// The loading screen: each time it is shown it counts "25%", then two seconds later
// "100%" and shows the main menu, and 0.6 seconds after that hides itself. It waits for
// time only, never for another component.
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"

namespace skirmbox {

class LoadingScreen : public engine::Component {
public:
    LoadingScreen() : engine::Component("LoadingScreen") {}

    engine::Ref<engine::TextLabel> count{"LoadingScreen.count"};
    engine::Ref<engine::Image> slider{"LoadingScreen.slider"};
    engine::Ref<engine::SceneObject> source{"LoadingScreen.source"};
    engine::Ref<engine::SceneObject> loadScreen{"LoadingScreen.loadScreen"};
    engine::Ref<engine::SceneObject> mainMenu{"LoadingScreen.mainMenu"};

    void onShown() override;
    engine::Routine CountToLoad();

    void inspect(engine::Fields& f) override;
};

} // namespace skirmbox
