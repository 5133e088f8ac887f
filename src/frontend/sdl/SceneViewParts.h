#pragma once
// What the scene view's files share: the palette, the renderer's reading of styles and
// text, and small conversions.
#include "engine/HitTest.h"
#include "engine/SceneObject.h"
#include "engine/Style.h"
#include "frontend/sdl/Canvas.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace skirmbox::sdl::view {

using engine::ObjectKind;
using engine::Rect;

inline const engine::Color kInk = rgb(0x1b1236);
inline constexpr double kBlinkSeconds = 0.53;

using engine::contains;
using engine::intersection;

inline bool hasRole(const engine::Style& style, std::string_view role) { return style.hasRole(role); }

// A bright colour of the rainbow, for the chromatic lights: `turn` in [0, 1) goes round it.
inline engine::Color rainbow(float turn)
{
    const float h = (turn - std::floor(turn)) * 6;
    const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
    const float parts[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = parts[static_cast<int>(h) % 6];
    return {0.3f + 0.7f * c[0], 0.3f + 0.7f * c[1], 0.3f + 0.7f * c[2], 1};
}

// The cache key of a sprite's picture painted at w x h pixels.
inline std::string pictureKey(const std::string& sprite, int w, int h) { return sprite + "@" + std::to_string(w) + "x" + std::to_string(h); }

inline std::uint8_t byteOf(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

inline SDL_FRect floatRect(const SDL_Rect& r) { return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)}; }

inline bool isNumber(const std::string& text)
{
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '%' || c == '.' || c == '-' || c == '+' || c == 'x' || c == ' ' || c == '/'; });
}

inline Face faceFor(const engine::Style& style, const std::string& text)
{
    if (hasRole(style, "title")) return Face::Heavy;
    if (style.fontSize >= 56 || isNumber(text)) return Face::Title;
    return style.bold ? Face::BodyBold : Face::Body;
}

inline std::string colourKey(const engine::Color& c)
{
    return std::to_string(byteOf(c.r)) + "," + std::to_string(byteOf(c.g)) + "," + std::to_string(byteOf(c.b)) + "," +
           std::to_string(byteOf(c.a));
}

// Painted pictures of the renderer's own: the opening's sunburst, a styled panel.
Canvas paintBurst(int w, int h, int firstRow, int endRow);
Canvas paintPanel(int w, int h, int firstRow, int endRow, const engine::Style& style, float pxPerDesign);

} // namespace skirmbox::sdl::view
