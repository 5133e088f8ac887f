#include "frontend/sdl/Mascot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace skirmbox::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const engine::Color kInk = rgb(0x1b1236);
constexpr float kLine = 2.4f;

struct Body {
    Shape shape;
    float top, eyeY, mouthY, halfWidth, bottom;
};

Body bodyOf(int kind)
{
    using namespace shape;
    switch (kind) {
    case 1: return {roundRect(20, 30, 60, 58, 16), 30, 52, 67, 30, 88};
    case 2: return {capsule({50, 44}, {50, 66}, 24), 20, 44, 58, 24, 90};
    case 3: return {unite(circle({50, 46}, 20), ellipse({50, 69}, 30, 20)), 26, 45, 57, 20, 89};
    case 4: {
        std::vector<Vec> hexagon;
        for (int i = 0; i < 6; ++i) {
            const float a = kPi / 3 * static_cast<float>(i);
            hexagon.push_back({50 + 29 * std::cos(a), 59 + 29 * std::sin(a)});
        }
        return {grow(polygon(hexagon), 4), 30, 53, 68, 30, 88};
    }
    case 5: return {grow(polygon({{39, 32}, {61, 32}, {76, 84}, {24, 84}}), 6), 26, 51, 65, 21, 90};
    case 6: return {rotate(ellipse({50, 59}, 28, 31), {50, 59}, 0.22f), 28, 51, 66, 26, 90};
    default: return {circle({50, 59}, 31), 28, 53, 67, 31, 90};
    }
}

float fraction(std::uint32_t h, int shift) { return static_cast<float>((h >> shift) & 0xFF) / 255.0f; }

void sparkle(Canvas& c, Vec at, float size, const engine::Color& colour)
{
    c.fillOutlined(shape::star(at, size, size * 0.3f, 4), colour, withAlpha(kInk, 0.8f), 1.1f);
}

void eyePair(Canvas& c, const MascotLook& look, const Body& b, const engine::Color& skin)
{
    using namespace shape;
    const float y = b.eyeY;
    const float s = std::min(b.halfWidth * 0.44f, 13.0f);
    const engine::Color white = rgb(0xffffff);
    const engine::Color pupil = rgb(0x1b1236);
    const auto roundEye = [&](float x, float r) {
        c.fillOutlined(circle({x, y}, r), white, kInk, 1.8f);
        c.fill(circle({x + 1, y + 1}, r * 0.5f), pupil);
        c.fill(circle({x - r * 0.15f, y - r * 0.25f}, r * 0.2f), white);
    };
    switch (look.eyes) {
    case 1: // sleepy: lids half down
        for (float x : {50 - s, 50 + s}) {
            c.fillOutlined(circle({x, y}, 8), white, kInk, 1.8f);
            c.fill(circle({x + 0.5f, y + 2.5f}, 3.6f), pupil);
            c.fill(intersect(circle({x, y}, 8.2f), roundRect(x - 10, y - 10, 20, 9.5f, 0)), shade(skin, 0.85f));
            c.fill(capsule({x - 8, y - 0.5f}, {x + 8, y - 0.5f}, 1.2f), kInk);
        }
        break;
    case 2: // one big eye
        roundEye(50, 12);
        break;
    case 3: { // visor with two glowing dots
        const float w = b.halfWidth * 1.45f;
        c.fillOutlined(roundRect(50 - w / 2, y - 7, w, 14, 7), rgb(0x241a4a), kInk, 1.8f);
        const engine::Color glow = shade(look.rarityColour, 1.2f);
        c.fill(circle({50 - s * 0.8f, y}, 5.5f), withAlpha(glow, 0.35f));
        c.fill(circle({50 + s * 0.8f, y}, 5.5f), withAlpha(glow, 0.35f));
        c.fill(circle({50 - s * 0.8f, y}, 3.2f), glow);
        c.fill(circle({50 + s * 0.8f, y}, 3.2f), glow);
        break;
    }
    case 4: // fierce: brows slanting in
        roundEye(50 - s, 7.5f);
        roundEye(50 + s, 7.5f);
        c.fill(capsule({50 - s - 7, y - 12}, {50 - s + 6, y - 8.5f}, 1.8f), kInk);
        c.fill(capsule({50 + s + 7, y - 12}, {50 + s - 6, y - 8.5f}, 1.8f), kInk);
        break;
    case 5: // buttons
        for (float x : {50 - s, 50 + s}) {
            c.fill(circle({x, y}, 5.2f), pupil);
            c.fill(circle({x - 1.6f, y - 1.8f}, 1.7f), white);
        }
        break;
    default:
        roundEye(50 - s, 8.5f);
        roundEye(50 + s, 8.5f);
        break;
    }
    if (look.cheeks && look.eyes != 3) {
        const engine::Color blush = withAlpha(rgb(0xff7aa8), 0.5f);
        c.fill(circle({50 - s - 7, y + 9}, 4), blush);
        c.fill(circle({50 + s + 7, y + 9}, 4), blush);
    }
}

void mouthOf(Canvas& c, const MascotLook& look, const Body& b)
{
    using namespace shape;
    const float y = b.mouthY;
    switch (look.mouth) {
    case 1: { // open, with a tongue
        const Shape mouth = intersect(ellipse({50, y}, 7, 6.5f), roundRect(40, y - 1, 20, 10, 0));
        c.fillOutlined(mouth, rgb(0x4a1838), kInk, 1.6f);
        c.fill(intersect(circle({50, y + 5}, 3.6f), grow(intersect(ellipse({50, y}, 7, 6.5f), roundRect(40, y - 1, 20, 10, 0)), -1.6f)),
               rgb(0xff6f8e));
        break;
    }
    case 2: // toothy grin
        c.fillOutlined(roundRect(41, y - 4, 18, 8.5f, 4), rgb(0xffffff), kInk, 1.7f);
        c.fill(capsule({50, y - 2.5f}, {50, y + 2.5f}, 0.8f), kInk);
        break;
    case 3: // little o
        c.fill(circle({50, y}, 3.3f), rgb(0x4a1838));
        break;
    case 4: // cat mouth
        c.fill(arc({46.5f, y - 1}, 3.5f, 0.15f * kPi, 0.95f * kPi, 2.2f), kInk);
        c.fill(arc({53.5f, y - 1}, 3.5f, 0.05f * kPi, 0.85f * kPi, 2.2f), kInk);
        break;
    default: // smile
        c.fill(arc({50, y - 6}, 8, 0.22f * kPi, 0.78f * kPi, 2.6f), kInk);
        break;
    }
}

void accessoryOf(Canvas& c, const MascotLook& look, const Body& b)
{
    using namespace shape;
    const float t = b.top;
    const engine::Color accent = look.rainbow ? rgb(0xffffff) : look.rarityColour;
    const engine::Color second = hsv(look.hue + 0.45f, 0.6f, 0.95f);
    switch (look.accessory) {
    case 0: // antenna
        c.fill(capsule({50, t + 3}, {50, t - 11}, 1.7f), kInk);
        c.fillOutlined(circle({50, t - 14}, 5), accent, kInk, kLine);
        break;
    case 1: // propeller cap
        c.fillOutlined(intersect(ellipse({50, t + 7}, 16, 11), roundRect(30, t - 6, 40, 13, 0)), second, kInk, kLine);
        c.fill(capsule({50, t - 4}, {50, t - 10}, 1.6f), kInk);
        c.fillOutlined(ellipse({41, t - 11}, 9, 2.8f), accent, kInk, 1.6f);
        c.fillOutlined(ellipse({59, t - 11}, 9, 2.8f), accent, kInk, 1.6f);
        break;
    case 2: { // wind-up key on the side
        const float x = 50 + b.halfWidth - 1, y = b.eyeY + 10;
        c.fillOutlined(capsule({x - 4, y}, {x + 9, y}, 2.4f), rgb(0xc9cfe0), kInk, 1.6f);
        c.fillOutlined(ring(circle({x + 13, y - 5.5f}, 4.6f), 3.4f), rgb(0xffc933), kInk, 1.4f);
        c.fillOutlined(ring(circle({x + 13, y + 5.5f}, 4.6f), 3.4f), rgb(0xffc933), kInk, 1.4f);
        break;
    }
    case 3: { // horns
        const float x = b.halfWidth * 0.55f;
        const engine::Color horn = rgb(0xfff1d6);
        c.fillOutlined(grow(polygon({{50 - x - 6, t + 7}, {50 - x + 5, t + 5}, {50 - x - 8, t - 10}}), 1), horn, kInk, kLine);
        c.fillOutlined(grow(polygon({{50 + x + 6, t + 7}, {50 + x - 5, t + 5}, {50 + x + 8, t - 10}}), 1), horn, kInk, kLine);
        break;
    }
    case 4: { // bow
        const Vec k{50 + b.halfWidth * 0.45f, t + 3};
        c.fillOutlined(grow(polygon({{k.x, k.y}, {k.x - 11, k.y - 7}, {k.x - 11, k.y + 7}}), 1.2f), accent, kInk, kLine);
        c.fillOutlined(grow(polygon({{k.x, k.y}, {k.x + 11, k.y - 7}, {k.x + 11, k.y + 7}}), 1.2f), accent, kInk, kLine);
        c.fillOutlined(circle(k, 3.6f), shade(accent, 0.8f), kInk, 1.6f);
        break;
    }
    case 5: { // headphones
        const float r = b.halfWidth + 2;
        c.fillOutlined(arc({50, b.eyeY + 2}, r, kPi + 0.25f, 2 * kPi - 0.25f, 4.5f), rgb(0x3a3160), kInk, 1.4f);
        c.fillOutlined(roundRect(50 - r - 5, b.eyeY - 7, 10, 17, 4.5f), accent, kInk, kLine);
        c.fillOutlined(roundRect(50 + r - 5, b.eyeY - 7, 10, 17, 4.5f), accent, kInk, kLine);
        break;
    }
    case 6: // sprout
        c.fill(capsule({50, t + 2}, {50, t - 8}, 1.5f), rgb(0x2f6b2a));
        c.fillOutlined(rotate(ellipse({43.5f, t - 10}, 6.5f, 3.2f), {43.5f, t - 10}, -0.5f), rgb(0x6fdc5a), kInk, 1.6f);
        c.fillOutlined(rotate(ellipse({56.5f, t - 12}, 6.5f, 3.2f), {56.5f, t - 12}, 0.5f), rgb(0x8ff070), kInk, 1.6f);
        break;
    case 7: // top hat
        c.fillOutlined(roundRect(35, t - 2, 30, 5.5f, 2.7f), rgb(0x2b2146), kInk, 1.8f);
        c.fillOutlined(roundRect(40, t - 21, 20, 20, 3), rgb(0x2b2146), kInk, 1.8f);
        c.fill(roundRect(41.5f, t - 8.5f, 17, 4, 1), accent);
        break;
    case 8: // crown
        c.fillOutlined(grow(polygon({{37, t + 3}, {37, t - 9}, {43.5f, t - 3}, {50, t - 14}, {56.5f, t - 3}, {63, t - 9}, {63, t + 3}}), 0.8f),
                       rgb(0xffd23f), kInk, kLine);
        c.fill(circle({50, t - 2}, 2.6f), rgb(0xff3d6e));
        break;
    case 10: { // mouse ears, and a wind-up key twice the usual size
        const engine::Color skin = hsv(look.hue, look.saturation, 0.96f);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec at{50 + side * b.halfWidth * 0.62f, t + 1};
            c.fillOutlined(circle(at, 9), skin, kInk, kLine);
            c.fill(circle(at, 5), rgb(0xffb3c7));
        }
        const float x = std::min(50 + b.halfWidth - 1, 75.0f), y = b.eyeY + 12; // (kept inside the art box)
        c.fillOutlined(capsule({x - 4, y}, {x + 10, y}, 3.2f), rgb(0xc9cfe0), kInk, 1.6f);
        c.fillOutlined(ring(circle({x + 16, y - 7.5f}, 6.5f), 4.8f), rgb(0xffc933), kInk, 1.6f);
        c.fillOutlined(ring(circle({x + 16, y + 7.5f}, 6.5f), 4.8f), rgb(0xffc933), kInk, 1.6f);
        break;
    }
    case 11: { // round bear ears of felt, stitched on
        const engine::Color skin = hsv(look.hue, look.saturation, 0.96f);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec at{50 + side * b.halfWidth * 0.7f, t + 3};
            c.fillOutlined(circle(at, 8), skin, kInk, kLine);
            c.fill(circle(at, 4.2f), shade(skin, 0.72f));
        }
        break;
    }
    case 12: // a cork popping out of the top, never quite in place
        c.fillOutlined(rotate(roundRect(43, t - 16, 14, 13, 2.5f), {50, t - 9}, 0.35f), rgb(0xc8955a), kInk, kLine);
        c.fill(rotate(roundRect(45.5f, t - 13, 9, 2, 1), {50, t - 9}, 0.35f), rgb(0x9c6b3c));
        sparkle(c, {38, t - 12}, 3.5f, rgb(0xfff3a0));
        sparkle(c, {63, t - 16}, 3, rgb(0xfff3a0));
        break;
    default: // star tiara
        c.fillOutlined(shape::star({50, t - 9}, 10, 4.5f, 5), rgb(0xfff3a0), kInk, kLine);
        sparkle(c, {37, t - 3}, 4, rgb(0x9ff3ff));
        sparkle(c, {63, t - 3}, 4, rgb(0xffa3f0));
        break;
    }
}

} // namespace

std::uint32_t hashOf(std::string_view text)
{
    std::uint32_t h = 2166136261u;
    for (char ch : text) {
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    // Spread the low bits, which pick the parts.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

namespace {

// Characters drawn as their descriptions say, with their parts chosen by hand (a negative
// hue or saturation keeps the one drawn from the id).
struct AuthoredLook {
    std::string_view id;
    int body, eyes, mouth, accessory;
    float hue, saturation;
};
constexpr AuthoredLook kAuthoredLooks[] = {
    {"Pip", 6, 0, 0, 10, 0.62f, 0.06f},     // a tin mouse with a big wind-up key
    {"Tumble", 0, 0, 0, 11, 0.07f, 0.45f},  // a round felt bear
    {"Nibs", 5, 5, 1, 4, 0.95f, 0.42f},     // a pink eraser of a pencil topper
    {"Corkle", 2, 4, 2, 12, 0.15f, 0.42f},  // a lemonade bottle losing its cork
    {"Hue", 0, 0, 1, 9, -1, -1},            // a painter's palette with a thumb-hole smile
};

} // namespace

MascotLook mascotFor(std::string_view id, Rarity rarity, const engine::Color& rarityColour)
{
    const std::uint32_t h = hashOf(id);
    const std::uint32_t g = hashOf(std::string(id) + "#" + std::to_string(static_cast<int>(rarity)));
    MascotLook look;
    look.body = static_cast<int>(h % 7);
    look.eyes = static_cast<int>((h >> 5) % 6);
    look.mouth = static_cast<int>((h >> 9) % 5);
    look.accessory = static_cast<int>((g >> 3) % 8);
    look.hue = fraction(h, 13);
    look.belly = ((h >> 21) & 1) != 0;
    look.cheeks = ((h >> 22) & 3) != 0;
    look.rarityColour = rarityColour;
    switch (rarity) {
    case Rarity::Common: look.saturation = 0.38f + 0.12f * fraction(g, 11); break;
    case Rarity::Rare: look.saturation = 0.55f; look.sparkles = 0; break;
    case Rarity::SuperRare: look.saturation = 0.62f; look.sparkles = 1; break;
    case Rarity::Epic: look.saturation = 0.68f; look.sparkles = 2; break;
    case Rarity::Mythical: look.saturation = 0.72f; look.sparkles = 3; break;
    case Rarity::Legendary: look.saturation = 0.75f; look.sparkles = 4; look.accessory = 8; break;
    case Rarity::Chromatic:
    case Rarity::Chromatic_: look.saturation = 0.7f; look.sparkles = 4; look.rainbow = true; look.accessory = 9; break;
    }
    for (const AuthoredLook& authored : kAuthoredLooks) {
        if (authored.id != id) continue;
        look.body = authored.body;
        look.eyes = authored.eyes;
        look.mouth = authored.mouth;
        look.accessory = authored.accessory;
        if (authored.hue >= 0) look.hue = authored.hue;
        if (authored.saturation >= 0) look.saturation = authored.saturation;
    }
    return look;
}

void paintMascot(Canvas& c, const MascotLook& look)
{
    using namespace shape;
    const Body b = bodyOf(look.body);
    const engine::Color skin = hsv(look.hue, look.saturation, 0.96f);
    const engine::Color limb = shade(skin, 0.78f);

    c.fill(ellipse({50, 94}, 28, 4.2f), withAlpha(rgb(0x0a0620), 0.35f));
    // Arms and feet first, so that the body overlaps them.
    const float armY = b.eyeY + 16;
    c.fillOutlined(capsule({50 - b.halfWidth + 3, armY}, {50 - b.halfWidth - 8, armY + 7}, 5), limb, kInk, kLine);
    c.fillOutlined(capsule({50 + b.halfWidth - 3, armY}, {50 + b.halfWidth + 8, armY + 7}, 5), limb, kInk, kLine);
    c.fillOutlined(ellipse({37, b.bottom}, 9.5f, 6), limb, kInk, kLine);
    c.fillOutlined(ellipse({63, b.bottom}, 9.5f, 6), limb, kInk, kLine);

    const float top = b.top, bottom = b.bottom;
    Paint bodyPaint = [=](Vec p) {
        const float t = std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f);
        if (look.rainbow) return hsv(look.hue + (p.x + p.y * 0.4f) / 140.0f, 0.55f, 1.0f - 0.12f * t);
        return shade(skin, 1.12f - 0.22f * t);
    };
    c.fillOutlined(b.shape, bodyPaint, kInk, kLine);
    if (look.belly)
        c.fill(intersect(ellipse({50, b.mouthY + 14}, b.halfWidth * 0.6f, 13), grow(b.shape, -kLine - 0.5f)),
               withAlpha(shade(skin, 1.45f), 0.85f));
    c.fill(rotate(ellipse({50 - b.halfWidth * 0.5f, top + 9}, 7, 4), {50 - b.halfWidth * 0.5f, top + 9}, -0.6f),
           withAlpha(rgb(0xffffff), 0.4f));

    eyePair(c, look, b, skin);
    mouthOf(c, look, b);
    accessoryOf(c, look, b);

    static constexpr Vec kSpots[] = {{14, 30}, {86, 24}, {88, 62}, {11, 70}};
    for (int i = 0; i < look.sparkles && i < 4; ++i)
        sparkle(c, kSpots[i], i % 2 == 0 ? 5.5f : 4.0f, i % 2 == 0 ? rgb(0xffffff) : shade(look.rarityColour, 1.3f));
}

} // namespace skirmbox::sdl
