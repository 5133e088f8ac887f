#pragma once
// Small helpers for authoring the scene: make a child object of a kind with its layout
// rectangle in one line.
//
// How the window draws what is built here (src/frontend/sdl; the looks the screens share
// are helpers in Look.h, called by each builder where it makes the object):
// - Layout: rectangles in the 1080 x 1920 portrait design space, relative to the parent.
//   A screen is a root-level panel of 1080 x 1920 on a background of its own, swallowing
//   taps meant for what lies under it. Later siblings draw over earlier ones, so
//   build backgrounds first; children draw over their parent and are not clipped, except
//   by a scroll view (a panel with style.scrollsX / scrollsY), whose extent is that of its
//   children plus 60.
// - Sprites are names drawn by code, by family: "portrait/<id>", "mini/<id>",
//   "silhouette/<id>", "panel/<Rarity or any name>", "starpower/<id>", "gadget/<id>",
//   "rank/<n>", "reward/coins|gems|powerpoints|box-advert|starpower|gadget" (the last two
//   any character's), a box kind's "picture" and its "closedPicture" of the "box/" family
//   (both in the kind's palette), "pass/<free|buy>-<open|closed>", "bg/<name>", "mark/<name>",
//   "badge/<name>" (white: tint it with the image colour), "icon/<name>" (a glyph on a
//   disc; a wide button gets a pill with the glyph at its left end), "bar/<name>"
//   (drawn to its fill amount, left to right), "button/<name>" (a pill; its builder gives
//   it a caption, look::caption, unless it holds a label). Unknown names get a generic
//   glyph. An image with no sprite is a block of its colour (a whole-screen one, light rays).
// - Icons and square art are fitted into the shorter side and centred; "panel/", "bg/",
//   "bar/", "button/" and "pass/" fill the whole rectangle.
// - Text: League Spartan for font sizes of 56 and up and for numbers, Lato below (bold
//   with style.bold); it wraps and shrinks to fit its rectangle. Labels keep the colour
//   the game gives them.
// - style.fill / outline / corner draw a rounded background under any object; roles are
//   words in style.role: "close" (the control Escape and the back key press; hide it or
//   make it not interactable while it must not be used), "screen", "card" (a shadow and
//   text padding), "title" (the heavy title face), "headline" (a white title drawn gold),
//   "counter" (a number in a pill, its icon child over the left end), "ink" (dark text on
//   a light pill), "words" (a name such as "SuperRare" drawn as the words "Super Rare"),
//   "segment" (a slider with square ends, joining its neighbours), and for
//   the reveal's motion "arrival" (a view whose portrait arrives in a burst of its
//   character's rarity, with a "New!" banner), "float" (a picture that floats gently while
//   shown) and "count" (a label whose number counts up when it is shown or changes); for
//   the answers to taps "pop" (a label that swells when its text changes, a picture when
//   its sprite has changed since last seen), "tally" (a label whose number rolls from the
//   old value to the new) and "ease" (a bar that glides to a new fill). An object whose
//   `refusals` go up shakes.
// - Motion is the window's: a panel or image that appears inside a shown parent pops in,
//   what a closing screen reveals ignores taps for a quarter of a second,
//   a screen fades in, and an Animator whose "ItOpen" is set opens its closed box (the
//   sibling button showing the animator's sprite) each time that box is tapped away: the
//   box shakes for a second in its kind's light, then bursts in the animator's `light`.
// - Buttons that are not interactable are drawn dimmed; buttons and input fields are the
//   only things a tap reaches, and a small one is tappable within 48 dp of its centre.
#include "engine/Widgets.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace skirmbox::build {

// A fault of the scene's builders: one asked for what another has not made (yet).
class BuildError : public std::logic_error {
public:
    explicit BuildError(const std::string& message) : std::logic_error(message) {}
};

// The descendant of `parent` with the name, of the kind asked; raises BuildError naming
// both when there is none, so that a builder run before the one that makes it fails
// instead of leaving its part out.
template <class T>
T& child(const engine::SceneObject& parent, std::string_view name)
{
    if (auto* found = dynamic_cast<T*>(parent.find(name))) return *found;
    throw BuildError("the scene has no " + std::string(name) + " of the kind asked under " + parent.path() + " yet");
}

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

// Gives a full-screen panel its background and makes it swallow the taps meant for what
// lies under it (a screen lies over the ones before it).
inline void screenBackground(engine::Panel& screen, engine::Color fill)
{
    screen.style.fill = fill;
    screen.style.role = screen.style.role.empty() ? "screen" : screen.style.role + " screen";
    screen.style.blocksTaps = true;
}

// A full-screen panel in the 1080 x 1920 design space, on its background.
inline engine::Panel& screen(engine::SceneObject& parent, std::string name, bool active, engine::Color background)
{
    engine::Panel& p = panel(parent, std::move(name), {0, 0, 1080, 1920}, active);
    screenBackground(p, background);
    return p;
}

} // namespace skirmbox::build

namespace skirmbox::build {

// Binds a button to the operations a content document names, in order.
template <class Specs>
void bindAll(engine::Button& button, engine::Component& target, const Specs& specs)
{
    for (const auto& binding : specs) button.bind(target, binding.operation, binding.arg);
}

} // namespace skirmbox::build
