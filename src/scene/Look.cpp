/*
 * Turns a few numbers and names into the colours, shapes and role words that builders put on scene
 * objects. The helpers build on each other: counters start from a pill, cards add a role word, and
 * captions are decorative labels. They write directly into the style they are given and keep no
 * state, so a later call overrides an earlier one.
 */
#include "scene/Look.h"

#include <algorithm>
#include <sstream>

namespace skirmbox::look {

// Shade 0 gives (0.10, 0.12, 0.40) and shade 1 gives (0.16, 0.08, 0.46); values outside 0..1 are
// not clamped.
engine::Color blueViolet(float shade)
{
    return {0.10f + 0.06f * shade, 0.08f + 0.04f * (1 - shade), 0.40f + 0.06f * shade, 1};
}

engine::Color blueVioletFor(std::string_view screenName)
{
    // A 32-bit FNV-1a hash, so a name gets the same shade on every run. Taking it modulo 100
    // leaves shades 0.00 to 0.99, and two names may share one.
    std::uint32_t h = 2166136261u;
    for (char c : screenName) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return blueViolet(static_cast<float>(h % 100) / 100.0f);
}

void addRole(engine::Style& style, const std::string& role)
{
    // Compares whole words, so "title" is still added to a style whose role is "subtitle".
    std::istringstream words(style.role);
    for (std::string word; words >> word;)
        if (word == role) return;
    style.role = style.role.empty() ? role : style.role + " " + role;
}

void pill(engine::Style& style, engine::Color fill, float height)
{
    style.fill = fill;
    style.outline = kInk;
    style.corner = height / 2;
}

void card(engine::Style& style, float corner)
{
    style.fill = kCard;
    style.outline = kInk;
    style.corner = corner;
    addRole(style, "card");
}

engine::TextLabel& title(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string text)
{
    engine::TextLabel& l = build::label(parent, std::move(name), rect, std::move(text), 72);
    l.style.role = "title headline";
    return l;
}

engine::TextLabel& deco(engine::SceneObject& parent, const std::string& name, engine::Rect rect, const std::string& text, float size,
                        engine::Color colour, const std::string& role)
{
    engine::TextLabel& l = build::label(parent, "Look" + name, rect, text, size);
    l.color = colour;
    l.style.role = role;
    return l;
}

void counter(engine::TextLabel& label, const std::string& icon)
{
    // Sizes follow the label's height: at 50, text is capped at 30 and the icon is 70 square,
    // overhanging by 10 above, below and at the left.
    const float h = label.layout.h;
    pill(label.style, kWell, h);
    addRole(label.style, "counter");
    label.style.fontSize = std::min(label.style.fontSize, h * 0.6f);
    build::image(label, "Look" + label.name() + "Icon", {-h * 0.2f, -h * 0.2f, h * 1.4f, h * 1.4f}, icon);
}

std::optional<std::int32_t> countedAmount(const std::string& operation, const engine::Arg& arg)
{
    const bool counted = operation == "CountMoney" || operation == "CountGems" || operation == "CountPowerPoint";
    // Both the operation and the argument's type must match, so the std::get below cannot throw.
    if (!counted || !std::holds_alternative<std::int32_t>(arg)) return std::nullopt;
    return std::get<std::int32_t>(arg);
}

void caption(engine::Button& button, const std::string& text, float insetLeft, float size)
{
    const engine::Rect r = button.layout;
    // For a button 150 high the face is 136.5 and the default text size about 57; the cap of 60
    // applies from a height of about 157. An explicit size skips the cap.
    const float face = r.h * 0.91f; // the pill's lip takes the rest
    // The pills are bright: dark letters read on every one of them.
    deco(button, button.name() + "Caption", {insetLeft, 0, r.w - insetLeft - r.h * 0.2f, face}, text,
         size > 0 ? size : std::min(face * 0.42f, 60.0f), engine::Color::white(), "title ink");
}

} // namespace skirmbox::look
