#pragma once
// The looks the screens share: the palette, and helpers that give an object a look as its
// builder makes it (a screen's background, a title, a pill, a card, a counter, a caption).
// Each builder declares its screen's looks where it makes the objects; nothing restyles
// the scene afterwards. Decorative pieces that no component reads or changes (captions,
// counter icons, price tags) are named with a leading "Look". See Build.h for how the
// window draws the styles set here.
#include "scene/Build.h"

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

namespace skirmbox::look {

constexpr engine::Color hex(std::uint32_t rgb, float alpha = 1)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr engine::Color kInk = hex(0x1b1236);            // outlines and dark text
inline constexpr engine::Color kGold = hex(0xffe14d);           // the game's name and big titles
inline constexpr engine::Color kLilac = hex(0xb9a8ff);          // hints under a title
inline constexpr engine::Color kCard = hex(0x2b2080);           // a card's face
inline constexpr engine::Color kWell = hex(0x120a33, 0.94f);    // the dark pill under a number or a bar
inline constexpr engine::Color kOverlay = hex(0x0e0830, 0.92f); // a reward panel over its screen
inline constexpr engine::Color kBar = hex(0x0c0628, 0.45f);     // the main menu's header
inline constexpr engine::Color kNavBar = hex(0x0c0628, 0.4f);   // the main menu's bar of screens

// A deep blue-violet background; `shade` in 0..1 moves it from violet towards blue.
engine::Color blueViolet(float shade);
// A blue-violet of the screen's own, chosen from its name, for screens made per box kind.
engine::Color blueVioletFor(std::string_view screenName);

// Adds a word to the style's roles, unless it is there already.
void addRole(engine::Style& style, const std::string& role);

// A rounded pill as tall as the object, outlined in ink.
void pill(engine::Style& style, engine::Color fill, float height);
// A card: a shadowed, outlined face with text padding.
void card(engine::Style& style, float corner);

// A screen's title: a big heavy label drawn gold.
engine::TextLabel& title(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string text = {});
// A decorative label of ours (its colour is ours to set: no component knows it), named
// "Look" + name.
engine::TextLabel& deco(engine::SceneObject& parent, const std::string& name, engine::Rect rect, const std::string& text, float size,
                        engine::Color colour, const std::string& role = {});
// A number in a dark pill with its icon overlapping the pill's left end.
void counter(engine::TextLabel& label, const std::string& icon);
// A caption on a pill button: its text, in the title face, over the pill's face; `size` 0
// takes the size the pill's height suits.
void caption(engine::Button& button, const std::string& text, float insetLeft = 0, float size = 0);
// How much of its reward a track's reward button gives, as the amount its bindings pass
// (coins, gems, power points): shown under the reward's icon, in a dark pill that reads on
// any tile. Nothing for a reward that is one of a kind (a box, a character).
std::optional<std::int32_t> countedAmount(const std::string& operation, const engine::Arg& arg);
template <class Specs>
void rewardAmount(engine::Button& reward, const Specs& bindings, engine::Rect where)
{
    for (const auto& binding : bindings)
        if (const auto amount = countedAmount(binding.operation, binding.arg)) {
            engine::TextLabel& shown = deco(reward, reward.name() + "Amount", where, std::to_string(*amount), 56, engine::Color::white());
            shown.style.bold = true;
            pill(shown.style, kWell, where.h);
            return;
        }
}

} // namespace skirmbox::look
