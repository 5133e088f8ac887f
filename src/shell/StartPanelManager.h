#pragma once
// The first-run panels: the policy to accept and the name to enter, each shown until it
// has been done once.
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"

#include <cstddef>

namespace skirmbox {

class StartPanelManager : public engine::Component {
public:
    // The longest name the name field takes: room for a name, and a save that stays small.
    static constexpr std::size_t kMaxNameChars = 24;

    StartPanelManager();

    engine::Ref<JSONScript> jsonScript{"StartPanelManager.jsonScript"};
    engine::Ref<engine::SceneObject> panelPolit{"StartPanelManager.panelPolit"};
    engine::Ref<engine::InputField> textName{"StartPanelManager.textName"};
    engine::Ref<engine::TextLabel> Name{"StartPanelManager.Name"};
    engine::Ref<engine::SceneObject> panelName{"StartPanelManager.panelName"};

    void start() override;
    void AcceptPolitical();
    // Takes the name exactly as typed: not trimmed, and it may be empty.
    void PastName();

    void inspect(engine::Fields& f) override;
};

} // namespace skirmbox
