#pragma once
// Starts its object's audio source each time the object is shown: the menu music.
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace engine {

class PlayOnShown : public Component {
public:
    PlayOnShown() : Component("PlayOnShown") {}
    Ref<AudioSource> source{"PlayOnShown.source"};
    void onShown() override { source->play(); }
};

} // namespace engine
