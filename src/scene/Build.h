#pragma once
// Small helpers for authoring the scene: make a child object of a kind with its layout
// rectangle in one line.
#include "engine/Widgets.h"

#include <string>

namespace skirmbox::build {

template <class T, class... Args>
T& make(engine::SceneObject& parent, std::string name, engine::Rect rect, Args&&... args)
{
    T& object = parent.add<T>(std::move(name), std::forward<Args>(args)...);
    object.layout = rect;
    return object;
}

inline engine::Panel& panel(engine::SceneObject& parent, std::string name, engine::Rect rect, bool active = true)
{
    engine::Panel& p = make<engine::Panel>(parent, std::move(name), rect);
    if (!active) p.hide();
    return p;
}

inline engine::TextLabel& label(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string text = {},
                                float fontSize = 40)
{
    engine::TextLabel& l = make<engine::TextLabel>(parent, std::move(name), rect, std::move(text));
    l.style.fontSize = fontSize;
    return l;
}

inline engine::Image& image(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string sprite = {})
{
    return make<engine::Image>(parent, std::move(name), rect, engine::Sprite{std::move(sprite)});
}

inline engine::Button& button(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string sprite = {})
{
    engine::Button& b = make<engine::Button>(parent, std::move(name), rect);
    b.sprite = {std::move(sprite)};
    return b;
}

// A full-screen panel in the 1080 x 1920 design space.
inline engine::Panel& screen(engine::SceneObject& parent, std::string name, bool active)
{
    return panel(parent, std::move(name), {0, 0, 1080, 1920}, active);
}

} // namespace skirmbox::build

namespace skirmbox::build {

// Binds a button to the operations a content document names, in order.
template <class Specs>
void bindAll(engine::Button& button, engine::Component& target, const Specs& specs)
{
    for (const auto& spec : specs) button.bind(target, spec.operation, spec.arg);
}

} // namespace skirmbox::build
