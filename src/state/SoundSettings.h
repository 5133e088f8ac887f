#pragma once
// What the player profile needs of the sound settings at start: apply the saved switch.
#include "engine/Component.h"

namespace skirmbox {

class SoundSettings : public engine::Component {
public:
    using engine::Component::Component;
    virtual void PlayMusic() = 0;
};

} // namespace skirmbox
