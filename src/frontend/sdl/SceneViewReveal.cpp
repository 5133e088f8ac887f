// The reveal's motion: what the window adds to the views that show an opening's drops, for
// the eye alone (the scene and its timing are the game's). A new character arrives in a
// burst of its rarity's colour, grander from Epic up and grandest for Chromatic, with a
// "New!" banner; numbers count up; the view's picture floats while it waits for the tap.
#include "frontend/sdl/SceneView.h"

#include "engine/Widgets.h"
#include "frontend/sdl/SceneViewParts.h"
#include "scene/Content.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace skirmbox::sdl {

using namespace view;

namespace {

constexpr double kCountSeconds = 0.8;
constexpr float kFloatPeriod = 2.6f, kFloatReach = 12; // seconds, design units

float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

float easeOutBack(float t)
{
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

Mod modOf(const engine::Color& c, float alpha) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a * alpha)}; }

// How grand a character's arrival is: 0 below Epic, 1 from Epic, 2 for Chromatic.
int grandeurOf(Rarity rarity) { return rarity >= Rarity::Chromatic ? 2 : rarity >= Rarity::Epic ? 1 : 0; }
float arrivalSeconds(int grandeur) { return 0.8f + 0.6f * static_cast<float>(grandeur); }

// The portrait in an arrival view and the character it shows.
struct Portrayed {
    const engine::Image* image = nullptr;
    const Skirmer* character = nullptr;
};

Portrayed portrayedIn(const engine::SceneObject& view, const Art& art)
{
    for (const auto& child : view.children()) {
        if (child->kind() != ObjectKind::Image || !child->active()) continue;
        const auto& image = static_cast<const engine::Image&>(*child);
        const std::string_view name = image.sprite.name;
        if (name.rfind("portrait/", 0) == 0)
            if (const Skirmer* s = art.character(name.substr(9))) return {&image, s};
    }
    return {};
}

} // namespace

const SceneView::Placed* SceneView::placedOf(const engine::SceneObject* object) const
{
    for (const Placed& p : lastPlaced_)
        if (p.object == object) return &p;
    return nullptr;
}

// The arrival's light is drawn over the card just under the portrait, not with the portrait:
// once the arrival is over, the light stands still and is composed once with the card, while
// the portrait floats above it.
bool SceneView::drawArrival(const Placed& card)
{
    const engine::SceneObject& view = *card.object->parent();
    const Portrayed portrayed = portrayedIn(view, art_);
    if (!portrayed.image) return false;
    const auto& siblings = view.children();
    const auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == portrayed.image; });
    if (at == siblings.begin() || at == siblings.end() || std::prev(at)->get() != card.object) return false;
    const Placed* portrait = placedOf(portrayed.image);
    if (!portrait) return false;
    const Placed& p = *portrait;
    const Rarity rarity = portrayed.character->rarity;
    const int grandeur = grandeurOf(rarity);
    const float g = static_cast<float>(grandeur);
    const float length = arrivalSeconds(grandeur);
    const float age = std::min(static_cast<float>(motion_.shownFor(view)), length);
    const float k = std::clamp(age / length, 0.0f, 1.0f);
    const bool chromatic = grandeur == 2;
    const engine::Color colour = chromatic ? rainbow(age * 0.4f) : art_.rarityColour(rarity);
    // The card behind the portrait is in the rarity's colour: the light is a paler one of it.
    const engine::Color pale = mix(colour, engine::Color::white(), 0.6f);
    const Rect& base = p.base;
    const SDL_Rect px = pixelRect(p.rect);
    const float cx = static_cast<float>(px.x) + static_cast<float>(px.w) / 2, cy = static_cast<float>(px.y) + static_cast<float>(px.h) / 2;
    const float side = static_cast<float>(std::max(px.w, px.h));
    const Viewport v = viewport();
    const int raysSide = static_cast<int>(std::lround(std::max(base.w, base.h) * 1.8f * v.scale / 2));
    const Texture* rays = artTexture("@burst@" + std::to_string(raysSide), raysSide, raysSide, paintBurst);
    const int sparkSide = std::max(4, static_cast<int>(std::lround(70 * v.scale)));
    const Texture* spark = artTexture("@burst@" + std::to_string(sparkSide), sparkSide, sparkSide, paintBurst);
    const auto glowAt = [&](const Texture* t, float x, float y, float size, Mod mod, double angle) {
        if (t) frame_.copy(*t, nullptr, SDL_FRect{x - size / 2, y - size / 2, size, size}, mod, angle);
    };

    // From Epic up the character arrives in a flash of its colour.
    const float flashFor = 0.3f + 0.15f * g;
    if (grandeur > 0 && age < flashFor) {
        const float f = 1 - age / flashFor;
        frame_.fill(pixelRect({0, 0, kDesignWidth, kDesignHeight}), modOf(mix(colour, engine::Color::white(), 0.5f), 0.75f * f * f * p.alpha));
    }
    // Rays that spring out, turn and slow to a stop, then stay as a soft shine.
    const float spring = easeOutBack(std::clamp(age / (0.35f + 0.1f * g), 0.0f, 1.0f));
    const float size = side * (1.5f + 0.4f * g) * spring * (1 + (0.5f + 0.3f * g) * (1 - easeOut(k)));
    const float breathe = 1 - 0.45f * k;
    // The rays repeat every 30 degrees: they come to rest unturned, so that the shine left
    // waiting is a plain copy rather than a turned one at every frame.
    const double turned = k < 1 ? 30.0 * (2 + 2 * grandeur) * static_cast<double>(easeOut(k)) : 0.0;
    glowAt(rays, cx, cy, size, modOf(pale, breathe * p.alpha), turned);
    if (k < 1) {
        // Sparks thrown out of the portrait, more and farther for the grander rarities.
        const int sparks = 14 + 14 * grandeur;
        for (int i = 0; i < sparks; ++i) {
            const float turn = static_cast<float>(i) * 2.39996f;
            const float speed = 0.6f + 0.6f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
            const float radius = side * (0.2f + (0.8f + 0.35f * g) * speed * easeOut(k));
            const engine::Color c = chromatic ? rainbow(static_cast<float>(i) / static_cast<float>(sparks) + age) : colour;
            glowAt(spark, cx + radius * std::cos(turn), cy + radius * std::sin(turn), static_cast<float>(sparkSide) * (1.2f + 0.4f * g) * (1 - 0.5f * k),
                   modOf(c, (1 - k) * p.alpha), 0);
        }
    }
    if (k < 1) motion_.keepMoving();
    return true;
}

void SceneView::drawNewBanner(const Placed& portrait, const SDL_Rect& dst)
{
    const Portrayed portrayed = portrayedIn(*portrait.object->parent(), art_);
    if (portrayed.image != portrait.object) return;
    const int grandeur = grandeurOf(portrayed.character->rarity);
    const float age = static_cast<float>(motion_.shownFor(*portrait.object->parent()));
    const float delay = 0.2f + 0.1f * static_cast<float>(grandeur);
    if (age < delay) return;
    const float pop = easeOutBack(std::clamp((age - delay) / 0.3f, 0.0f, 1.0f));
    const Viewport v = viewport();
    const float w = (300 + 40 * static_cast<float>(grandeur)) * v.scale * pop, h = 104 * v.scale * pop;
    const float cx = static_cast<float>(dst.x) + static_cast<float>(dst.w) / 2;
    const SDL_Rect at{static_cast<int>(cx - w / 2), static_cast<int>(static_cast<float>(dst.y) - h * 0.2f), static_cast<int>(w), static_cast<int>(h)};
    if (at.w <= 0 || at.h <= 0) return;
    engine::Style look;
    look.fill = art_.rarityColour(portrayed.character->rarity);
    look.outline = kInk;
    look.corner = 52;
    look.fontSize = 64;
    look.role = "headline";
    Placed banner = portrait;
    banner.base = {0, 0, w / v.scale, h / v.scale};
    banner.rect = banner.base;
    drawBackground(banner, at, look);
    if (pop > 0.6f) drawText("New!", look, at, engine::Color::white(), portrait.alpha, true); // (too small to read before)
    if (pop < 1) motion_.keepMoving();
}

double SceneView::revealAge(const Placed& p) const
{
    const engine::SceneObject& o = *p.object;
    if (hasRole(o.style, "float")) return std::min(motion_.shownFor(o), Motion::kLongAgo / 2);
    if (o.parent() && hasRole(o.parent()->style, "arrival")) return std::min(motion_.shownFor(*o.parent()), static_cast<double>(arrivalSeconds(2)));
    if (hasRole(o.style, "count")) return std::min(motion_.shownFor(o), kCountSeconds);
    if (hasRole(o.style, "tally") || hasRole(o.style, "ease")) return motion_.changeAge(o);
    return 0;
}

int SceneView::floatOffset(const Placed& p)
{
    const float age = static_cast<float>(motion_.shownFor(*p.object));
    if (age >= static_cast<float>(Motion::kLongAgo) / 2) return 0; // shown at the first look: a still picture
    motion_.keepMoving();
    const float easeIn = std::min(1.0f, age / 0.8f);
    const float bob = std::sin(age * 6.2831853f / kFloatPeriod) * kFloatReach * easeIn;
    return static_cast<int>(std::lround(bob * viewport().scale));
}

std::string SceneView::countedText(const Placed& p, const std::string& text)
{
    // "389" or "+16": the digits count up from zero, what is around them stays.
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) return text;
    const std::size_t end = text.find_first_not_of("0123456789", first);
    const std::string digits = text.substr(first, end == std::string::npos ? std::string::npos : end - first);
    if (digits.size() > 9) return text;
    const double age = motion_.shownFor(*p.object);
    if (age >= kCountSeconds) return text;
    motion_.keepMoving();
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    const float t = easeOut(static_cast<float>(std::clamp(age / kCountSeconds, 0.0, 1.0)));
    const long shown = std::lround(static_cast<double>(value) * static_cast<double>(t));
    return text.substr(0, first) + std::to_string(shown) + (end == std::string::npos ? "" : text.substr(end));
}

} // namespace skirmbox::sdl
