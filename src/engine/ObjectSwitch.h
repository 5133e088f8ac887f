#pragma once
// Lets a button show or hide an object: attach it to the object and bind "Show" or "Hide".
// The scene's own navigation (open a screen, close a view) is made of these.
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

class ObjectSwitch : public Component {
public:
    ObjectSwitch() : Component("ObjectSwitch")
    {
        expose("Show", &ObjectSwitch::Show);
        expose("Hide", &ObjectSwitch::Hide);
    }
    void Show() { object().show(); }
    void Hide() { object().hide(); }
};

} // namespace engine
