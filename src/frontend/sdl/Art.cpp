/*
 * Draws pictures from code, chosen by name: the prefix up to the slash picks the kind and the rest
 * the variant. Art::paint sends a name to its painter, which layers shapes on a Canvas from back
 * to front, in a 100 x 100 square or, for surfaces that fill their rectangle, in pixels. Colours,
 * characters and box palettes come from content_ when it is set and from fixed defaults otherwise.
 * Art::knows repeats the same prefixes and variants without painting, so a new name has to be
 * added in both places.
 */
#include "frontend/sdl/Art.h"

#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Mascot.h"
#include "scene/Content.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace skirmbox::sdl {
namespace {

using namespace shape;

constexpr float kPi = std::numbers::pi_v<float>;
const engine::Color kInk = rgb(0x1b1236);
const engine::Color kWhite = rgb(0xffffff);

// The part of the name after its family prefix. Callers match the prefix first, since substr
// throws when `family` is longer than `name`. The result is a view into `name` and must not
// outlive it.
std::string_view memberOf(std::string_view name, std::string_view family)
{
    return name.substr(family.size());
}

// substr stops at the end of `name`, so a name shorter than the prefix just compares unequal.
bool startsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// A paint that blends by height and keeps the end colours beyond y0 and y1. With y0 = 6 and y1 =
// 94, a point at y = 50 is blended half and half. The colours are captured by copy because the
// paint outlives this call, and the 1e-3 floor prevents a division by zero when y0 equals y1.
Paint vertical(engine::Color topColour, engine::Color bottomColour, float y0, float y1)
{
    return [=](Vec p) { return mix(topColour, bottomColour, std::clamp((p.y - y0) / std::max(y1 - y0, 1e-3f), 0.0f, 1.0f)); };
}

// --- glyphs, white with a dark outline, in a 100 x 100 box around (50, 50) ---------------

void glyphStar(Canvas& c, const engine::Color& fillColour) { c.fillOutlined(grow(star({50, 53}, 30, 13, 5), 2), fillColour, kInk, 4); }

void glyphBolt(Canvas& c, const engine::Color& fillColour)
{
    c.fillOutlined(grow(polygon({{56, 16}, {30, 55}, {47, 55}, {42, 84}, {70, 43}, {53, 43}, {60, 16}}), 1.5f), fillColour, kInk, 4);
}

void glyphCross(Canvas& c)
{
    // The two strokes are united before they are drawn, so that the outline runs round the whole
    // cross and not through its middle.
    c.fillOutlined(unite(capsule({34, 34}, {66, 66}, 7), capsule({66, 34}, {34, 66}, 7)), kWhite, kInk, 4);
}

void glyphCheck(Canvas& c) { c.fillOutlined(unite(capsule({30, 52}, {44, 66}, 7), capsule({44, 66}, {71, 36}, 7)), kWhite, kInk, 4); }

void glyphSpeaker(Canvas& c, bool on)
{
    c.fillOutlined(grow(polygon({{24, 42}, {36, 42}, {52, 28}, {52, 72}, {36, 58}, {24, 58}}), 2.5f), kWhite, kInk, 4);
    if (on) {
        c.fillOutlined(arc({52, 50}, 12, -0.8f, 0.8f, 5), kWhite, kInk, 3);
        c.fillOutlined(arc({52, 50}, 23, -0.8f, 0.8f, 5), kWhite, kInk, 3);
    } else {
        c.fillOutlined(unite(capsule({62, 40}, {78, 60}, 4), capsule({78, 40}, {62, 60}, 4)), rgb(0xff6b7a), kInk, 3);
    }
}

void glyphLink(Canvas& c)
{
    // Each link turns about its own centre, (37, 50) and (63, 50), so both slant alike and still
    // overlap in the middle.
    c.fillOutlined(rotate(ring(roundRect(18, 38, 38, 24, 12), 7), {37, 50}, -0.75f), kWhite, kInk, 3);
    c.fillOutlined(rotate(ring(roundRect(44, 38, 38, 24, 12), 7), {63, 50}, -0.75f), kWhite, kInk, 3);
}

void glyphTrophy(Canvas& c)
{
    const engine::Color gold = rgb(0xffd23f);
    // The handles come first and the cup last: the left handle is centred at x = 30 and the cup's
    // ellipse starts at 29, so the cup hides the inner half of it.
    c.fillOutlined(ring(circle({30, 40}, 9), 5), gold, kInk, 3);
    c.fillOutlined(ring(circle({70, 40}, 9), 5), gold, kInk, 3);
    c.fillOutlined(roundRect(38, 62, 24, 10, 2), gold, kInk, 3.5f);
    c.fillOutlined(roundRect(31, 72, 38, 11, 4), shade(gold, 0.85f), kInk, 3.5f);
    c.fillOutlined(unite(roundRect(29, 22, 42, 16, 3), ellipse({50, 40}, 21, 24)), gold, kInk, 4);
    c.fill(ellipse({42, 36}, 4, 8), withAlpha(kWhite, 0.55f));
}

void glyphTicket(Canvas& c)
{
    // A round bite is taken out of each short side. The body and the star on it turn by the same
    // angle about the same point, which keeps them aligned.
    const Shape body = subtract(subtract(roundRect(18, 30, 64, 40, 7), circle({18, 50}, 8)), circle({82, 50}, 8));
    c.fillOutlined(rotate(body, {50, 50}, -0.25f), kWhite, kInk, 4);
    c.fill(rotate(star({50, 50}, 11, 5, 5), {50, 50}, -0.25f), rgb(0xe255ff));
}

void glyphCards(Canvas& c)
{
    c.fillOutlined(rotate(roundRect(26, 26, 34, 48, 6), {43, 74}, -0.35f), rgb(0xb9b3ff), kInk, 3.5f);
    c.fillOutlined(rotate(roundRect(40, 24, 34, 48, 6), {57, 72}, 0.25f), kWhite, kInk, 3.5f);
    // Uses the front card's pivot and angle, so the star stays fixed to that card.
    c.fill(rotate(star({57, 47}, 9, 4, 5), {57, 72}, 0.25f), rgb(0x6c63ff));
}

// The letter "i" of information: a dot over a stem standing on a short foot.
void glyphInfo(Canvas& c)
{
    c.fillOutlined(unite(unite(roundRect(43, 42, 14, 34, 3), roundRect(37, 42, 16, 9, 3)), roundRect(36, 68, 28, 10, 4)), kWhite, kInk, 4);
    c.fillOutlined(circle({50, 28}, 8), kWhite, kInk, 4);
}

// A clock face whose rim turns back round to an arrowhead: what happened before.
void glyphHistory(Canvas& c)
{
    // The arc spans 5.8 of the 6.28 radians in a full turn; the arrowhead drawn next covers the
    // gap between its two ends.
    c.fillOutlined(arc({50, 52}, 24, -2.2f, 3.6f, 7), kWhite, kInk, 3);
    c.fillOutlined(polygon({{26, 40}, {44, 39}, {31, 22}}), kWhite, kInk, 3);
    c.fillOutlined(unite(capsule({50, 52}, {50, 37}, 4), capsule({50, 52}, {61, 58}, 4)), kWhite, kInk, 2.5f);
}

void glyphBag(Canvas& c)
{
    // The handle is drawn before the body, which then covers its lower ends.
    c.fillOutlined(arc({50, 38}, 11, kPi, 2 * kPi, 5), kWhite, kInk, 3);
    c.fillOutlined(grow(polygon({{28, 38}, {72, 38}, {76, 76}, {24, 76}}), 3), kWhite, kInk, 4);
    c.fillOutlined(circle({50, 57}, 7), rgb(0xffc933), kInk, 2.5f);
}

void glyphGear(Canvas& c, const engine::Color& fillColour)
{
    // One tooth above the centre is turned in eight steps of 45 degrees. It reaches from y = 19 to
    // 33 and the wheel begins at y = 28, so they overlap and unite without a gap. The hole is cut
    // after that, and so gets an outline as well.
    Shape teeth = circle({50, 50}, 22);
    for (int i = 0; i < 8; ++i) {
        const float a = kPi / 4 * static_cast<float>(i);
        teeth = unite(std::move(teeth), rotate(roundRect(45, 19, 10, 14, 2), {50, 50}, a));
    }
    c.fillOutlined(subtract(std::move(teeth), circle({50, 50}, 9)), fillColour, kInk, 4);
}

void glyphShield(Canvas& c, const engine::Color& fillColour)
{
    c.fillOutlined(grow(polygon({{50, 18}, {76, 28}, {72, 60}, {50, 82}, {28, 60}, {24, 28}}), 2), fillColour, kInk, 4);
    // Darkens only the right half, from x = 50 on, to give the shield a fold.
    c.fill(polygon({{50, 26}, {68, 33}, {65, 58}, {50, 74}}), withAlpha(kInk, 0.18f));
}

void glyphFlask(Canvas& c, const engine::Color& liquid)
{
    const Shape flask = unite(roundRect(42, 18, 16, 26, 3), circle({50, 60}, 22));
    c.fillOutlined(flask, kWhite, kInk, 4);
    // Shrinking the bulb by 4 leaves a rim of glass round the liquid, and the rectangle starting
    // at y = 56 gives the liquid a level surface.
    c.fill(intersect(grow(circle({50, 60}, 22), -4), roundRect(20, 56, 60, 40, 0)), liquid);
    c.fill(circle({43, 52}, 3), withAlpha(kWhite, 0.9f));
}

void glyphBomb(Canvas& c)
{
    c.fillOutlined(circle({46, 56}, 24), rgb(0x3a3160), kInk, 4);
    c.fillOutlined(rotate(roundRect(56, 24, 12, 12, 2), {62, 30}, 0.6f), rgb(0x5a5180), kInk, 3);
    c.fill(arc({74, 26}, 8, kPi * 0.8f, kPi * 1.5f, 3), kInk);
    c.fill(star({76, 16}, 7, 3, 5), rgb(0xffd23f));
    c.fill(ellipse({37, 47}, 5, 7), withAlpha(kWhite, 0.4f));
}

void glyphWing(Canvas& c, const engine::Color& fillColour)
{
    Shape w = ellipse({52, 44}, 26, 12);
    w = unite(std::move(w), ellipse({48, 58}, 22, 9));
    w = unite(std::move(w), ellipse({44, 70}, 16, 7));
    c.fillOutlined(rotate(std::move(w), {50, 56}, -0.4f), fillColour, kInk, 4);
}

void glyphSparkle(Canvas& c, const engine::Color& fillColour)
{
    c.fillOutlined(star({50, 50}, 30, 9, 4), fillColour, kInk, 4);
    c.fillOutlined(star({74, 28}, 10, 3.5f, 4), fillColour, kInk, 2.5f);
}

void disc(Canvas& c, const engine::Color& colour)
{
    c.fillOutlined(circle({50, 50}, 46), vertical(shade(colour, 1.2f), shade(colour, 0.8f), 6, 94), kInk, 4.5f);
    // The gloss is clipped to a circle of radius 40, so it stays clear of the outline at radius
    // 46.
    c.fill(intersect(circle({50, 50}, 40), ellipse({50, 24}, 34, 18)), withAlpha(kWhite, 0.18f));
}

// --- rewards ------------------------------------------------------------------------------

void coin(Canvas& c, Vec at, float r)
{
    // A darker copy set lower by 18% of the radius shows under the face as the coin's edge.
    // Measures follow r, but the outline widths are fixed, so a small coin has a relatively
    // heavier outline.
    c.fillOutlined(ellipse({at.x, at.y + r * 0.18f}, r, r * 0.98f), rgb(0xd98b12), kInk, 3.5f);
    c.fillOutlined(circle(at, r), vertical(rgb(0xffe066), rgb(0xffb31f), at.y - r, at.y + r), kInk, 3.5f);
    c.fill(ring(circle(at, r * 0.68f), 2.5f), withAlpha(rgb(0xd98b12), 0.9f));
    c.fill(star(at, r * 0.42f, r * 0.19f, 5), rgb(0xfff3b0));
}

void paintCoins(Canvas& c)
{
    c.fill(ellipse({50, 88}, 36, 6), withAlpha(rgb(0x0a0620), 0.3f));
    coin(c, {30, 66}, 18);
    coin(c, {70, 64}, 18);
    // The larger front coin is drawn last, because it spans x = 24 to 76 and has to overlap the
    // other two.
    coin(c, {50, 48}, 26);
}

void gem(Canvas& c, const engine::Color& colour)
{
    const Shape outer = grow(polygon({{31, 24}, {69, 24}, {88, 44}, {50, 88}, {12, 44}}), 1.5f);
    c.fillOutlined(outer, colour, kInk, 4);
    // The facets are shades of the one colour: 1.55 for the top, 0.8 for the left and 0.65 for the
    // right, as if lit from the upper left.
    c.fill(polygon({{33, 27}, {67, 27}, {60, 43}, {40, 43}}), withAlpha(shade(colour, 1.55f), 0.9f));
    c.fill(polygon({{16, 45}, {40, 45}, {50, 83}}), withAlpha(shade(colour, 0.8f), 0.9f));
    c.fill(polygon({{60, 45}, {84, 45}, {50, 83}}), withAlpha(shade(colour, 0.65f), 0.9f));
    c.fill(star({36, 33}, 6, 2, 4), kWhite);
}

void paintGems(Canvas& c)
{
    c.fill(ellipse({50, 92}, 30, 5), withAlpha(rgb(0x0a0620), 0.3f));
    gem(c, rgb(0x35e07a));
}

void paintPowerPoints(Canvas& c, const engine::Color& colour)
{
    c.fill(circle({50, 50}, 47), withAlpha(colour, 0.3f));
    // The blend covers the circle exactly: with radius 38 it reaches from y = 12 to y = 88, which
    // is 76 units.
    c.fillOutlined(circle({50, 50}, 38), [colour](Vec p) { return mix(shade(colour, 1.4f), shade(colour, 0.7f), std::clamp((p.y - 12) / 76, 0.0f, 1.0f)); }, kInk,
                   4);
    c.fill(ellipse({40, 32}, 12, 7), withAlpha(kWhite, 0.35f));
    glyphBolt(c, kWhite);
}

// A box the content's kinds do not know is drawn as the plain box.
const BoxPalette& plainBox()
{
    // The address of this object carries meaning: Art::knows compares it with what boxPalette
    // returns to find out that no kind matched. It therefore has to stay a single object that is
    // returned by reference.
    static const BoxPalette palette{rgb(0x2fb8ff), rgb(0x6fd0ff), rgb(0x1a6fd1), rgb(0xffe14d), "star"};
    return palette;
}

// Every kind of box has this shape, in its own palette and with its own emblem.
void paintBox(Canvas& c, const BoxPalette& p)
{
    c.fill(ellipse({50, 91}, 38, 5), withAlpha(rgb(0x0a0620), 0.35f));
    c.fillOutlined(roundRect(14, 42, 72, 46, 9), vertical(p.body, shade(p.body, 0.75f), 42, 88), kInk, 4);
    c.fill(roundRect(18, 72, 64, 12, 5), withAlpha(shade(p.body, 0.6f), 0.6f));
    c.fillOutlined(roundRect(42, 42, 16, 46, 3), p.band, kInk, 3);
    // The lid and its piece of band go over the body, and the latch goes over the seam between
    // them, so this order has to be kept.
    c.fillOutlined(roundRect(8, 26, 84, 22, 8), vertical(p.lid, p.body, 26, 48), kInk, 4);
    c.fillOutlined(roundRect(41, 26, 18, 22, 3), shade(p.band, 1.1f), kInk, 3);
    c.fill(roundRect(13, 29, 28, 5, 2.5f), withAlpha(kWhite, 0.4f));
    c.fillOutlined(circle({50, 50}, 12), vertical(shade(p.latch, 1.2f), shade(p.latch, 0.8f), 38, 62), kInk, 3.5f);
    // The emblem is a plain string; one that is none of the three names tested here leaves the
    // latch bare.
    if (p.emblem == "star") c.fillOutlined(star({50, 51}, 7.5f, 3.4f, 5), kWhite, kInk, 1.5f);
    if (p.emblem == "bolt") c.fillOutlined(grow(polygon({{52, 40}, {44, 52}, {49, 52}, {47, 61}, {56, 48}, {51, 48}, {54, 40}}), 0.5f), kWhite, kInk, 1.5f);
    if (p.emblem == "crown") {
        c.fillOutlined(polygon({{42, 56}, {42, 46}, {46, 50}, {50, 43}, {54, 50}, {58, 46}, {58, 56}}), kWhite, kInk, 1.5f);
        // The crown kind gets more than its latch emblem: a large crown standing on the lid and
        // two sparkles beside the box.
        c.fillOutlined(grow(polygon({{36, 20}, {36, 8}, {43, 14}, {50, 4}, {57, 14}, {64, 8}, {64, 20}}), 0.8f), rgb(0xffd23f), kInk, 3);
        c.fillOutlined(star({88, 20}, 7, 2.5f, 4), kWhite, kInk, 1.5f);
        c.fillOutlined(star({12, 60}, 5, 2, 4), kWhite, kInk, 1.2f);
    }
}

// --- surfaces that fill their whole rectangle (pixel frame) ---------------------------------

void paintBackdrop(Canvas& c, std::string_view what)
{
    // From here on coordinates are pixels, so the surface fills its rectangle whatever the
    // proportions are.
    c.setPixelFrame();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Backdrops are light at heart, so that the colour a screen tints them with shows true.
    engine::Color inner = rgb(0xd9c8ff), outer = rgb(0x2a1a5e);
    bool rainbow = false;
    // "closed" keeps the two colours above. A name that is not listed takes its hue from its hash,
    // so different names mostly differ: a hash of 725 gives 725 % 360 = 5, a hue of 5/360.
    if (what == "coins") inner = rgb(0xffc53d), outer = rgb(0x5a2c05);
    else if (what == "gems") inner = rgb(0x3fe08c), outer = rgb(0x063a2a);
    else if (what == "starpower") inner = rgb(0xffd23f), outer = rgb(0x6e2200);
    else if (what == "gadget") inner = rgb(0x45e0c6), outer = rgb(0x05323a);
    else if (what == "chromatic") rainbow = true, inner = rgb(0xff9f4a), outer = rgb(0x2a0a40);
    else if (what == "plain") inner = rgb(0xffffff), outer = rgb(0x6a6a80);
    else if (what != "closed") inner = hsv(static_cast<float>(hashOf(what) % 360) / 360.0f, 0.6f, 0.85f), outer = rgb(0x140b36);
    const Vec centre{w * 0.5f, h * 0.42f};
    // 60% of the diagonal is a little more than the distance from the centre to the farthest
    // corner, so r stays below 1 inside the picture. At 300 x 400 the diagonal is 500 and reach
    // 300, while the bottom corners are about 276 away.
    const float reach = std::sqrt(w * w + h * h) * 0.6f;
    c.fill(roundRect(0, 0, w, h, 0), [=](Vec p) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        const float r = std::sqrt(dx * dx + dy * dy) / reach;
        const float angle = std::atan2(dy, dx);
        // Gives 14 rays round the centre. The factor has to be a whole number, or the pattern
        // would not meet where atan2 jumps from pi to -pi.
        const float rays = 0.5f + 0.5f * std::cos(angle * 14);
        // Turns the soft wave into rays with fairly crisp edges: nothing up to 0.45, full strength
        // from about 0.62. The second factor fades them out towards the rim.
        const float ray = std::clamp((rays - 0.45f) * 6, 0.0f, 1.0f) * (1 - std::clamp(r, 0.0f, 1.0f));
        // An exponent below 1 brings the outer colour in sooner: at r = 0.5 the blend is already
        // at about 0.57.
        engine::Color base = mix(inner, outer, std::clamp(std::pow(r, 0.8f), 0.0f, 1.0f));
        // One turn round the centre is one turn of the hue, which here runs from -0.5 to 0.5.
        if (rainbow) base = mix(hsv(angle / (2 * kPi), 0.65f, 1.0f), outer, std::clamp(std::pow(r, 0.7f), 0.0f, 1.0f));
        return mix(base, shade(base, 1.6f), ray * 0.35f);
    });
}

void paintRarityPanel(Canvas& c, std::string_view what, const engine::Color& colour)
{
    c.setPixelFrame();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // One hundredth of the shorter side, so corners and lines look alike on wide and tall panels.
    // A 200 x 300 panel has unit 2, corners of 28 pixels and a line of 7.
    const float unit = std::min(w, h) / 100.0f;
    const float line = std::max(2.0f, 3.5f * unit);
    // The name comes either from a panel's picture name or from enumName for a small portrait, so
    // several spellings have to match. For these the `colour` argument is not used.
    const bool rainbow = what == "Chromatic" || what == "Chromatic_" || what == "chromatic";
    c.fillOutlined(roundRect(0, 0, w, h, 14 * unit),
                   [=](Vec p) {
                       const float t = std::clamp(p.y / h, 0.0f, 1.0f);
                       // The hue runs along the diagonal and stops at 0.9 of a turn, so the last
                       // corner does not come back to the colour of the first.
                       engine::Color base = rainbow ? hsv((p.x + p.y) / (w + h) * 0.9f, 0.55f, 1.0f) : colour;
                       base = shade(base, 1.15f - 0.4f * t);
                       // Diagonal stripes, 16 units wide measured along x + y. With unit 1, x + y
                       // = 8 gives 0.5 and is lightened, while 24 gives 1.5 and is not.
                       const float stripe = std::fmod((p.x + p.y) / (16 * unit), 2.0f) < 1.0f ? 1.06f : 1.0f;
                       return shade(base, stripe);
                   },
                   kInk, line);
    c.fill(roundRect(line * 2, line * 2, w - line * 4, std::min(h * 0.12f, 14 * unit), 7 * unit), withAlpha(kWhite, 0.1f));
}

void paintPill(Canvas& c, const engine::Color& colour)
{
    c.setPixelFrame();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float line = std::max(2.0f, h * 0.045f);
    // The pill is drawn twice, each time lower than the full height by this much: a dark one
    // shifted down, then the bright face at the top. The strip left visible below looks like the
    // edge of a raised button. At a height of 100 it is 9 pixels.
    const float lip = h * 0.09f;
    c.fillOutlined(roundRect(0, lip, w, h - lip, (h - lip) / 2), shade(colour, 0.6f), kInk, line);
    c.fillOutlined(roundRect(0, 0, w, h - lip, (h - lip) / 2), vertical(shade(colour, 1.25f), shade(colour, 0.92f), 0, h - lip), kInk, line);
    c.fill(roundRect(h * 0.25f, line * 1.6f, w - h * 0.5f, (h - lip) * 0.3f, (h - lip) * 0.15f), withAlpha(kWhite, 0.3f));
}

void paintBar(Canvas& c, std::string_view what)
{
    c.setPixelFrame();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float line = std::max(2.0f, h * 0.08f);
    engine::Color top = rgb(0xffe14d), bottom = rgb(0xff8a1f);
    if (what == "progress") top = rgb(0x8ff07a), bottom = rgb(0x22b35a);
    else if (what == "stat") top = rgb(0xff9ac8), bottom = rgb(0xe0457f);
    c.fillOutlined(roundRect(0, 0, w, h, h / 2),
                   [=](Vec p) {
                       const engine::Color base = mix(top, bottom, std::clamp(p.y / h, 0.0f, 1.0f));
                       // Adding 100 keeps the first argument of fmod positive where y is greater
                       // than x, since fmod keeps the sign and a negative result would always
                       // count as below 1. At h = 10, x = 0, y = 5 the value is 99.44, remainder
                       // 1.44, so unlightened; without the 100 it would be -0.56 and lightened. As
                       // a multiple of 2, it does not shift the stripes.
                       return std::fmod((p.x - p.y) / (h * 0.9f) + 100.0f, 2.0f) < 1.0f ? shade(base, 1.12f) : base;
                   },
                   kInk, line);
    // A bar narrower than 0.6 of its height would get a negative highlight width, hence the floor
    // at 0.
    c.fill(roundRect(h * 0.3f, line * 1.5f, std::max(0.0f, w - h * 0.6f), h * 0.22f, h * 0.11f), withAlpha(kWhite, 0.45f));
}

void paintPassTile(Canvas& c, std::string_view what)
{
    c.setPixelFrame();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float unit = std::min(w, h) / 100.0f;
    const bool buy = startsWith(what, "buy");
    const bool open = what.ends_with("open");
    // A reward not yet taken is in its track's colour; one taken ("open") is muted. Whether it
    // is out of reach or taken is told by the padlock and check marks the scene puts on it.
    engine::Color colour = buy ? rgb(0xffb52e) : rgb(0x35c6ff);
    if (open) colour = shade(mix(colour, rgb(0x3a2f7a), 0.55f), 1.0f);
    c.fillOutlined(roundRect(0, 0, w, h, 14 * unit), vertical(shade(colour, 1.2f), shade(colour, 0.8f), 0, h), kInk, std::max(2.0f, 3.5f * unit));
    c.fill(roundRect(6 * unit, 6 * unit, w - 12 * unit, h * 0.2f, 8 * unit), withAlpha(kWhite, open ? 0.1f : 0.25f));
}

// The last resort of Art::paint for a name with no known prefix. The hue comes from the name's
// hash, so different unknown names can usually be told apart on screen.
void paintScreenPlaceholder(Canvas& c, std::string_view what)
{
    c.setUnitSquare();
    disc(c, hsv(static_cast<float>(hashOf(what) % 360) / 360.0f, 0.55f, 0.9f));
    glyphSparkle(c, kWhite);
}

} // namespace

bool Art::isBackdrop(const std::string& name) { return startsWith(name, "bg/"); }
bool Art::isBar(const std::string& name) { return startsWith(name, "bar/"); }

engine::Color Art::rarityColour(Rarity rarity) const
{
    if (!content_) {
        // Indexed by the number of the enum value, so the entries must follow the order of Rarity,
        // and a new rarity needs an entry here.
        static const std::uint32_t kDefaults[] = {0xccdef0, 0x55e673, 0x33bdff, 0xff5cdb, 0xff4d57, 0xffdb29, 0xff8f1f, 0xff8f1f};
        return rgb(kDefaults[static_cast<int>(rarity)]);
    }
    return content_->colors.skirmerColor(rarity);
}

// Looks the id up in the content, first match first; null without content or for an unknown id.
// The pointer leads into content_, so it holds only as long as that list is left unchanged.
const Skirmer* Art::character(std::string_view id) const
{
    if (!content_) return nullptr;
    for (const Skirmer& s : content_->skirmers)
        if (s.id == id) return &s;
    return nullptr;
}

// Finds the character that has this star power or gadget by going through both lists of each
// character. Null means no owner, and paintItem then uses a neutral ring colour.
const Skirmer* Art::ownerOf(std::string_view itemId) const
{
    if (!content_) return nullptr;
    for (const Skirmer& s : content_->skirmers) {
        for (const StarPower& p : s.Starpowers())
            if (p.idStarPower == itemId) return &s;
        for (const Gadget& g : s.Gadget())
            if (g.idGadget == itemId) return &s;
    }
    return nullptr;
}

// Tells whether a name has a picture of its own. Art::paint draws something for unknown names too,
// so a misspelt name shows up here and not as a failure there. The lists must stay in step with
// the names that the painters test.
bool Art::knows(const std::string& name) const
{
    static constexpr std::string_view kIcons[] = {"sound-on", "sound-off", "close", "link", "trophy-road", "pass", "collection", "shop", "odds", "history"};
    static constexpr std::string_view kRewards[] = {"coins", "gems", "powerpoints", "box-advert"};
    static constexpr std::string_view kItemRewards[] = {"starpower", "gadget"}; // one of any character's
    static constexpr std::string_view kBackdrops[] = {"closed", "coins", "gems", "starpower", "gadget", "chromatic", "plain"};
    static constexpr std::string_view kPass[] = {"free-closed", "free-open", "buy-closed", "buy-open"};
    const std::string_view n = name;
    const auto among = [](std::string_view what, const auto& list) { return std::find(std::begin(list), std::end(list), what) != std::end(list); };
    if (startsWith(n, "portrait/") || startsWith(n, "mini/")) {
        const std::string_view id = n.substr(n.find('/') + 1);
        // "none" stands for no character; paintPortrait draws its question mark figure for it.
        return id == "none" || character(id) != nullptr;
    }
    if (startsWith(n, "silhouette/")) return character(memberOf(n, "silhouette/")) != nullptr;
    // Their painters have a default look for names they do not test, so a name that is not empty
    // is enough.
    if (startsWith(n, "panel/") || startsWith(n, "badge/") || startsWith(n, "mark/")) return n.find('/') + 1 < n.size();
    if (startsWith(n, "starpower/")) return ownerOf(memberOf(n, "starpower/")) != nullptr;
    if (startsWith(n, "gadget/")) return ownerOf(memberOf(n, "gadget/")) != nullptr;
    if (startsWith(n, "rank/")) {
        int rank = -1;
        const std::string_view digits = memberOf(n, "rank/");
        // from_chars takes no leading spaces and does not throw. The whole text has to be used up,
        // so "7x" fails because `end` stops at the x; an empty text or a number too large for int
        // sets `error`, and "-1" is refused by the last test.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
        return error == std::errc{} && end == digits.data() + digits.size() && rank >= 0;
    }
    // Beyond the fixed names, a reward is known if a box kind of the content has this picture.
    // boxPalette returns the plainBox object itself when none has, so comparing addresses is the
    // test; without content no such box is known.
    if (startsWith(n, "reward/")) return among(memberOf(n, "reward/"), kRewards) || among(memberOf(n, "reward/"), kItemRewards) ||
                                          &boxPalette(n) != &plainBox();
    if (startsWith(n, "box/")) return !memberOf(n, "box/").empty();
    if (startsWith(n, "pass/")) return among(memberOf(n, "pass/"), kPass);
    if (startsWith(n, "bg/")) return among(memberOf(n, "bg/"), kBackdrops);
    if (startsWith(n, "icon/")) return among(memberOf(n, "icon/"), kIcons);
    return startsWith(n, "bar/") || startsWith(n, "button/");
}

// Paints one picture by name and leaves the members of Art unchanged. The fonts are the one thing
// it uses under a lock, in paintText. The row range goes to the Canvas as it is, and the shapes
// are still laid out for the full w x h.
Canvas Art::paint(const std::string& name, int w, int h, int firstRow, int endRow) const
{
    Canvas c(w, h, firstRow, endRow);
    const std::string_view n = name;
    // The default frame is the 100 x 100 square; painters of whole surfaces switch to pixels
    // themselves.
    c.setUnitSquare();
    if (startsWith(n, "portrait/")) paintPortrait(c, memberOf(n, "portrait/"), false);
    else if (startsWith(n, "mini/")) paintPortrait(c, memberOf(n, "mini/"), true);
    else if (startsWith(n, "silhouette/")) {
        // A character not yet won: its own shape, but dark, with a question mark.
        if (const Skirmer* s = character(memberOf(n, "silhouette/"))) paintMascot(c, mascotFor(s->id, s->rarity, rarityColour(s->rarity)));
        // Has to come between the mascot and the text: it darkens what is painted so far, and the
        // question mark must stay bright.
        c.flatten(rgb(0x0d0826, 0.75f));
        paintText(c, "?", 50, 58, 30);
    } else if (startsWith(n, "panel/")) {
        const std::string_view what = memberOf(n, "panel/");
        const auto rarity = parseRarity(what);
        engine::Color colour = rgb(0x4f6bff);
        // A name that is no rarity gets a hue from 0.62 to 0.719 by its hash, so such panels vary
        // but stay between blue and violet. "standard" keeps the fixed blue above.
        if (rarity) colour = rarityColour(*rarity);
        else if (what != "standard" && what != "chromatic") colour = hsv(0.62f + static_cast<float>(hashOf(what) % 100) / 1000.0f, 0.55f, 0.72f);
        paintRarityPanel(c, what, colour);
    } else if (startsWith(n, "badge/")) {
        // A rosette, drawn white so that the scene's colour tints it.
        c.fillOutlined(grow(star({50, 50}, 46, 38, 12), 2), rgb(0xf2f0ff), kInk, 4);
        c.fill(circle({50, 50}, 34), rgb(0xffffff));
        c.fill(ring(circle({50, 50}, 34), 3), withAlpha(kInk, 0.35f));
    } else if (startsWith(n, "mark/")) {
        const std::string_view what = memberOf(n, "mark/");
        if (what == "lock") {
            disc(c, rgb(0x5b557f));
            // The shackle reaches down to y = 56 and the lock's body starts at 42, so the body,
            // drawn after it, hides the lower end.
            c.fillOutlined(ring(roundRect(36, 20, 28, 36, 14), 8), rgb(0xd9dcef), kInk, 3);
            c.fillOutlined(roundRect(26, 42, 48, 38, 8), rgb(0xf2f3fa), kInk, 4);
            c.fill(circle({50, 58}, 5), kInk);
            c.fill(roundRect(48, 58, 4, 12, 2), kInk);
        } else {
            // A mark other than "lock" is a check mark, green for "collected" and orange for the
            // rest.
            disc(c, what == "collected" ? rgb(0x2ecc71) : rgb(0xffb520));
            glyphCheck(c);
        }
    } else if (startsWith(n, "starpower/")) paintItem(c, memberOf(n, "starpower/"), true);
    else if (startsWith(n, "gadget/")) paintItem(c, memberOf(n, "gadget/"), false);
    else if (startsWith(n, "rank/")) {
        int rank = 0;
        const std::string_view digits = memberOf(n, "rank/");
        // If no number can be read, rank keeps its 0, which paintRank shows as "-".
        std::from_chars(digits.data(), digits.data() + digits.size(), rank);
        paintRank(c, rank);
    } else if (startsWith(n, "reward/")) paintReward(c, n);
    else if (startsWith(n, "box/")) paintBox(c, boxPalette(n));
    else if (startsWith(n, "pass/")) paintPassTile(c, memberOf(n, "pass/"));
    else if (startsWith(n, "bg/")) paintBackdrop(c, memberOf(n, "bg/"));
    else if (startsWith(n, "icon/")) paintIcon(c, memberOf(n, "icon/"));
    else if (startsWith(n, "bar/")) paintBar(c, memberOf(n, "bar/"));
    else if (startsWith(n, "button/")) {
        const std::string_view what = memberOf(n, "button/");
        // The hash gives an unlisted button a hue of its own; the names tested below override it.
        engine::Color colour = hsv(static_cast<float>(hashOf(what) % 360) / 360.0f, 0.6f, 0.95f);
        if (what == "accept" || startsWith(what, "buy")) colour = rgb(0x3ddc6a);
        else if (what == "confirm" || what == "upgrade") colour = rgb(0xffc42e);
        else if (what == "choose") colour = rgb(0x3d8bff);
        paintPill(c, colour);
    } else paintScreenPlaceholder(c, n);
    return c;
}

void Art::paintPortrait(Canvas& c, std::string_view id, bool mini) const
{
    const Skirmer* s = character(id);
    if (!s) {
        // No character yet: a friendly silhouette with a question mark.
        c.fill(circle({50, 50}, 44), withAlpha(rgb(0x8a7dff), 0.18f));
        c.fillOutlined(unite(circle({50, 42}, 20), roundRect(24, 58, 52, 34, 16)), rgb(0x4a3f8f), kInk, 3);
        paintText(c, "?", 50, 43, 26);
        return;
    }
    const engine::Color colour = rarityColour(s->rarity);
    if (mini) {
        paintRarityPanel(c, enumName(s->rarity), colour);
        c.setUnitSquare();
        // The panel has left the canvas in pixels, so the mascot gets a frame of its own: 88% of
        // the shorter side, centred, then moved down by 3%. On 200 x 200 that is a square of 176
        // pixels, 12 from the left and 18 from the top, at a scale of 1.76.
        const float side = static_cast<float>(std::min(c.width(), c.height()));
        c.setFrame((static_cast<float>(c.width()) - side * 0.88f) / 2, (static_cast<float>(c.height()) - side * 0.88f) / 2 + side * 0.03f,
                   side * 0.88f / 100);
    } else {
        // A glow that fades with the square of the distance: 0.55 opaque in the centre, about 0.41
        // halfway and 0 at the radius of 44, so it has no visible edge.
        c.fill(circle({50, 52}, 44), [colour](Vec p) {
            const float dx = p.x - 50, dy = p.y - 52;
            const float r = std::sqrt(dx * dx + dy * dy) / 44;
            return withAlpha(shade(colour, 1.2f), 0.55f * (1 - r * r));
        });
    }
    paintMascot(c, mascotFor(s->id, s->rarity, colour));
}

void Art::paintIcon(Canvas& c, std::string_view what) const
{
    // Used for an icon that has no colour below. The names appear three times, here, in the choice
    // of glyph further down and in kIcons of Art::knows, and a new icon needs all three.
    engine::Color colour = hsv(static_cast<float>(hashOf(what) % 360) / 360.0f, 0.55f, 0.9f);
    if (what == "sound-on") colour = rgb(0x3d8bff);
    else if (what == "sound-off") colour = rgb(0x6b6f8f);
    else if (what == "close") colour = rgb(0xff4d5e);
    else if (what == "link") colour = rgb(0x21b8d6);
    else if (what == "trophy-road") colour = rgb(0xff8f1c);
    else if (what == "pass") colour = rgb(0xd24dff);
    else if (what == "collection") colour = rgb(0x6c63ff);
    else if (what == "shop") colour = rgb(0x2ecc71);
    else if (what == "odds") colour = rgb(0x3f6dff);
    else if (what == "history") colour = rgb(0x1d9e93);

    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    if (w > h * 1.6f) {
        // A wide button: a pill of the icon's colour with the glyph at its left end.
        paintPill(c, colour);
        // paintPill works in pixels, so the glyph needs its frame set again: 84% of the height,
        // starting 8% in from the left. It starts at the top edge because the bottom 9% is the
        // pill's lip. At h = 50 the scale is 0.42 and the inset 4 pixels.
        c.setFrame(h * 0.08f, 0, h * 0.84f / 100);
    } else {
        disc(c, colour);
    }
    if (what == "sound-on" || what == "sound-off") glyphSpeaker(c, what == "sound-on");
    else if (what == "close") glyphCross(c);
    else if (what == "link") glyphLink(c);
    else if (what == "trophy-road") glyphTrophy(c);
    else if (what == "pass") glyphTicket(c);
    else if (what == "collection") glyphCards(c);
    else if (what == "shop") glyphBag(c);
    else if (what == "odds") glyphInfo(c);
    else if (what == "history") glyphHistory(c);
    else glyphSparkle(c, kWhite);
}

// The place of a box among the content's kinds as a number from 0 for the first to 1 for the last,
// so the order of boxKinds matters. With five kinds the second gives 1/4. Fewer than two kinds
// return early, which also avoids dividing by zero, and an unknown picture counts as 0.
float Art::boxGrandeur(std::string_view picture) const
{
    if (!content_ || content_->boxKinds.size() < 2) return 0;
    const auto& kinds = content_->boxKinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].closedPicture == picture || kinds[i].picture == picture) return static_cast<float>(i) / static_cast<float>(kinds.size() - 1);
    return 0;
}

// Needs the full picture name with its prefix, since it is compared with the names in the content,
// closed or not. The reference leads into content_ or to the static plain palette, so the caller
// must not keep it beyond the content.
const BoxPalette& Art::boxPalette(std::string_view picture) const
{
    if (content_)
        for (const BoxKind& kind : content_->boxKinds)
            if (kind.closedPicture == picture || kind.picture == picture) return kind.palette;
    return plainBox();
}

// Takes the whole name, unlike most painters here, because a name that is none of the fixed
// rewards is passed on to boxPalette, which compares full picture names.
void Art::paintReward(Canvas& c, std::string_view name) const
{
    const std::string_view what = memberOf(name, "reward/");
    if (what == "coins") paintCoins(c);
    else if (what == "gems") paintGems(c);
    else if (what == "powerpoints") paintPowerPoints(c, content_ ? content_->colors.PowerpointColor : rgb(0xa873ff));
    else if (what == "box-advert") {
        // The box an advert gives: the plain box with a play sign on a badge.
        paintBox(c, boxPalette("reward/box"));
        c.fillOutlined(circle({80, 24}, 15), rgb(0xff4d5e), kInk, 3.5f);
        c.fillOutlined(grow(polygon({{75, 16}, {75, 32}, {88, 24}}), 1), kWhite, kInk, 1.5f);
    } else if (what == "starpower") paintItem(c, "", true);
    else if (what == "gadget") {
        // Any character's gadget: the gear, so that it is not taken for the power points' bolt.
        c.fill(circle({50, 50}, 49), withAlpha(rgb(0x8a7dff), 0.9f));
        disc(c, rgb(0x2ebd6b));
        glyphGear(c, kWhite);
    } else paintBox(c, boxPalette(name));
}

void Art::paintItem(Canvas& c, std::string_view id, bool starPower) const
{
    const Skirmer* owner = ownerOf(id);
    const std::uint32_t h = hashOf(id);
    // This local hides shape::ring for the rest of the method.
    const engine::Color ring = owner ? rarityColour(owner->rarity) : rgb(0x8a7dff);
    c.fill(circle({50, 50}, 49), withAlpha(ring, 0.9f));
    if (starPower) {
        disc(c, rgb(0xffb520));
        // An id ending in "2" gets a paler star with a dot in it, so that it can be told from the
        // others, whose star is white.
        const bool second = id.ends_with("2");
        glyphStar(c, second ? rgb(0xfff3b0) : kWhite);
        if (second) c.fill(circle({50, 54}, 6), rgb(0xffb520));
        return;
    }
    disc(c, rgb(0x2ebd6b));
    // The hash decides the glyph, so an item's look follows from its id alone: a hash of 15 gives
    // 15 % 6 = 3, the flask. Two items can share a glyph, and changing the number of cases would
    // reassign most of them.
    switch (h % 6) {
    case 0: glyphBolt(c, kWhite); break;
    case 1: glyphGear(c, kWhite); break;
    case 2: glyphShield(c, kWhite); break;
    case 3: glyphFlask(c, rgb(0xff6fa8)); break;
    case 4: glyphBomb(c); break;
    default: glyphWing(c, kWhite); break;
    }
}

void Art::paintRank(Canvas& c, int rank) const
{
    engine::Color colour = rgb(0x8a8fb0);
    // The tests go upwards and the last one that holds wins, so their order matters: rank 8 passes
    // 1, 4 and 7 and ends up gold. Rank 0 and below keep the grey.
    if (rank >= 1) colour = rgb(0xd9874a);
    if (rank >= 4) colour = rgb(0xc7d3e6);
    if (rank >= 7) colour = rgb(0xffc933);
    if (rank >= 10) colour = rgb(0xb76bff);
    if (rank >= 10) {
        // The side points are drawn before the badge, which covers their inner ends. The second
        // mirrors the first about x = 50: 10 becomes 90 and 26 becomes 74.
        c.fillOutlined(grow(polygon({{10, 30}, {26, 38}, {22, 58}}), 2), shade(colour, 1.25f), kInk, 3);
        c.fillOutlined(grow(polygon({{90, 30}, {74, 38}, {78, 58}}), 2), shade(colour, 1.25f), kInk, 3);
    }
    const Shape badge = grow(polygon({{50, 8}, {84, 20}, {80, 62}, {50, 92}, {20, 62}, {16, 20}}), 3);
    c.fillOutlined(badge, vertical(shade(colour, 1.25f), shade(colour, 0.75f), 8, 92), kInk, 4.5f);
    c.fill(polygon({{50, 16}, {76, 25}, {73, 58}, {50, 82}}), withAlpha(kInk, 0.12f));
    if (rank >= 7) c.fillOutlined(star({50, 14}, 9, 4, 5), rgb(0xfff3b0), kInk, 2);
    paintText(c, rank > 0 ? std::to_string(rank) : "-", 50, 52, 40);
}

// Draws outlined text centred on a point given in art units. Without fonts, or when the text
// cannot be rendered, the picture simply stays without it.
void Art::paintText(Canvas& c, const std::string& text, float centreX, float centreY, float heightArt) const
{
    if (!fonts_) return;
    // The height is in art units and the font needs pixels: 40 units at a scale of 2 are 80
    // pixels. Very small pictures still ask for 6.
    const int px = std::max(6, static_cast<int>(heightArt * c.scale()));
    SDL_Surface* s = nullptr;
    {
        // Only the rendering holds the lock, so several pictures can be painted at once and wait
        // for each other just here. The surface belongs to this call, which frees it at the end.
        std::lock_guard lock(fontsInUse_);
        s = fonts_->render(Face::Heavy, px, text);
    }
    if (!s) return;
    if (SDL_LockSurface(s) == 0) {
        // ARGB8888 in memory is B, G, R, A on little-endian machines: swap into RGBA.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
        for (int y = 0; y < s->h; ++y) {
            // pitch is the length of a row in bytes and can exceed the width, so it is divided by
            // 4 to step in pixels.
            const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
            for (int x = 0; x < s->w; ++x) {
                const std::uint32_t v = row[x];
                std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)) * 4];
                // The shifts work on the value and not on its bytes in memory: 0xFF102030 is
                // written as 10, 20, 30, FF.
                out[0] = static_cast<std::uint8_t>(v >> 16);
                out[1] = static_cast<std::uint8_t>(v >> 8);
                out[2] = static_cast<std::uint8_t>(v);
                out[3] = static_cast<std::uint8_t>(v >> 24);
            }
        }
        SDL_UnlockSurface(s);
        const Bounds frame = c.artBounds();
        const float pxPerArt = c.scale();
        // Converts the centre from art units to pixels of the canvas, counted from the frame's
        // corner, and steps back by half the text's size.
        const int x = static_cast<int>((centreX - frame.x0) * pxPerArt) - s->w / 2;
        const int y = static_cast<int>((centreY - frame.y0) * pxPerArt) - s->h / 2;
        const int outline = std::max(1, px / 14);
        // The outline is the text itself stamped in ink at each offset within a small disc. The +
        // 1 rounds the disc out: at a width of 1 it lets in the diagonals, whose sum is 2. The
        // white text comes last and covers the middle.
        for (int dy = -outline; dy <= outline; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                if (dx * dx + dy * dy <= outline * outline + 1) c.blend(rgba.data(), s->w, s->h, s->w * 4, x + dx, y + dy, kInk);
        c.blend(rgba.data(), s->w, s->h, s->w * 4, x, y, kWhite);
    }
    // Also reached when the surface could not be locked; the text is then left out but nothing
    // leaks.
    SDL_FreeSurface(s);
}

} // namespace skirmbox::sdl
