#include "frontend/sdl/SceneView.h"

#include "boxes/BoxKind.h"
#include "engine/InputRouter.h"
#include "engine/Widgets.h"
#include "frontend/sdl/SceneViewParts.h"

#include <cctype>

namespace skirmbox::sdl {

using namespace view;

void SceneView::setClip(const Rect& clip)
{
    if (clip.w >= 100000) {
        clearClip();
        return;
    }
    clip_ = pixelRect(clip);
    clipped_ = true;
    frame_.setClip(&clip_);
}

void SceneView::clearClip()
{
    clipped_ = false;
    frame_.setClip(nullptr);
}

const SceneView::Texture* SceneView::panelTexture(const Placed& p, const SDL_Rect& dst, const engine::Style& style, bool steady)
{
    const Viewport v = viewport();
    const bool screen = hasRole(style, "screen");
    // Screens are big and smooth: half the pixels look the same once stretched.
    const int w = screen ? std::max(1, dst.w / 2) : static_cast<int>(std::lround(p.base.w * v.scale));
    const int h = screen ? std::max(1, dst.h / 2) : static_cast<int>(std::lround(p.base.h * v.scale));
    const float pxPerDesign = screen ? v.scale / 2 : v.scale;
    const std::string key = "@panel/" + style.role + "/" + colourKey(style.fill) + "/" + colourKey(style.outline) + "/" +
                            std::to_string(style.corner) + "/" + std::to_string(w) + "x" + std::to_string(h);
    const auto paint = [&](int tw, int th, int firstRow, int endRow) { return paintPanel(tw, th, firstRow, endRow, style, pxPerDesign); };
    const bool stretched = stretchBeforehand(w, h, floatRect(dst), steady);
    return artTexture(key, w, h, paint, stretched ? &dst : nullptr);
}

void SceneView::drawBackground(const Placed& p, const SDL_Rect& dst, const engine::Style& style)
{
    if (style.fill.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const Texture* t = panelTexture(p, dst, style, p.steady());
    if (!t) return;
    const SDL_FRect to = floatRect(dst);
    if (hasRole(style, "card")) {
        // A soft drop shadow under cards.
        const SDL_FRect shadow{to.x, to.y + 10 * viewport().scale, to.w, to.h};
        frame_.copy(*t, nullptr, shadow, {0, 0, 0, byteOf(0.35f * p.alpha)}, 0);
    }
    frame_.copy(*t, nullptr, to, {0xff, 0xff, 0xff, byteOf(p.alpha)}, 0);
}

namespace {

bool within(const SDL_Rect& inner, const SDL_Rect& outer)
{
    SDL_Rect both;
    return inner.w > 0 && inner.h > 0 && SDL_IntersectRect(&inner, &outer, &both) && SDL_RectEquals(&both, &inner);
}

} // namespace

bool SceneView::hidesTheStage(const Placed& p)
{
    return byteOf(p.alpha) == 0xff && within(pixelRect({0, 0, kDesignWidth, kDesignHeight}), opaqueArea(p));
}

SDL_Rect SceneView::opaqueArea(const Placed& p)
{
    const SDL_Rect none{0, 0, 0, 0};
    const engine::Style& style = p.object->style;
    const bool screen = p.object->kind() == ObjectKind::Panel && hasRole(style, "screen") && byteOf(style.fill.a) == 0xff;
    const bool backdrop = p.object->kind() == ObjectKind::Image && p.angle == 0 && !hasRole(style, "float") && !hasRole(style, "ease");
    if ((!screen && !backdrop) || byteOf(p.alpha) == 0) return none;
    SDL_Rect area = pixelRect(p.rect);
    setClip(p.clip);
    const bool inside = !clipped_ || SDL_IntersectRect(&area, &clip_, &area);
    clearClip();
    if (!inside) return none;
    // The picture itself must be opaque all over (it is painted here once, for the frame).
    const SDL_Rect dst = pixelRect(p.rect);
    const auto opaque = [](const Texture* t, const SDL_Rect& from) { return t && within(from, t->solid); };
    if (screen) {
        const Texture* t = panelTexture(p, dst, style, p.steady());
        return opaque(t, {0, 0, t ? t->w : 0, t ? t->h : 0}) ? area : none;
    }
    // A backdrop picture drawn whole, its tint unfaded, hides the screen it is on.
    const auto& image = static_cast<const engine::Image&>(*p.object);
    if (byteOf(image.color.a) != 0xff || image.fill() < 1) return none;
    SDL_Rect from{0, 0, 0, 0};
    SDL_FRect to{0, 0, 0, 0};
    return opaque(pictureTexture(pictureOf(image.sprite, p), dst, p.base, 1, 0, p.steady(), from, to, image.color), from) ? area : none;
}

void SceneView::findHiddenInFades(std::size_t first)
{
    // A screen fades in and out as a whole: what an opaque backdrop of its own covers does
    // not show through it, faded or not (drawn, it would: a second screenful blended in at
    // every frame of the fade).
    hiddenInFade_.assign(lastPlaced_.size(), false);
    for (std::size_t i = first; i < lastPlaced_.size(); ++i) {
        const Placed& p = lastPlaced_[i];
        if (p.object->kind() != ObjectKind::Image || !p.wholeStage() || byteOf(p.alpha) == 0xff) continue;
        // The fading screen: the furthest ancestor faded alike (the tree is placed in order,
        // so all between it and the backdrop is its own).
        std::size_t root = i;
        for (const engine::SceneObject* up = p.object->parent(); up; up = up->parent()) {
            std::size_t at = root;
            while (at > first && lastPlaced_[at].object != up) --at;
            if (lastPlaced_[at].object != up || lastPlaced_[at].alpha != p.alpha) break;
            root = at;
        }
        if (root == i) continue;
        const SDL_Rect covered = opaqueArea(p);
        for (std::size_t k = root; k < i; ++k) {
            const Placed& under = lastPlaced_[k];
            if (under.angle == 0 && under.object->kind() != ObjectKind::Animator && within(pixelRect(under.rect), covered))
                hiddenInFade_[k] = true;
        }
    }
}

std::string SceneView::pictureOf(const engine::Sprite& sprite, const Placed& p)
{
    if (!sprite.empty()) return sprite.name;
    return p.wholeStage() ? "bg/plain" : "";
}

void SceneView::drawPicture(const std::string& sprite, const SDL_Rect& dst, const Rect& base, float fill, engine::Color tint, float alpha,
                            float angle, bool steady)
{
    SDL_Rect from{0, 0, 0, 0};
    SDL_FRect to{0, 0, 0, 0};
    const Texture* t = pictureTexture(sprite, dst, base, fill, angle, steady, from, to, tint);
    if (!t) return;
    const Mod mod{byteOf(tint.r), byteOf(tint.g), byteOf(tint.b), byteOf(tint.a * alpha)};
    frame_.copy(*t, &from, to, tintsInTexture(sprite, tint) ? Mod{0xff, 0xff, 0xff, mod.a} : mod, angle);
}

bool SceneView::tintsInTexture(const std::string& sprite, engine::Color tint)
{
    // A backdrop tinted at every copy costs the software renderer its slowest loop over a
    // screenful, and an opaque one could not be copied plain where it is composed.
    return Art::isBackdrop(sprite) && (byteOf(tint.r) & byteOf(tint.g) & byteOf(tint.b)) != 0xff;
}

const SceneView::Texture* SceneView::pictureTexture(const std::string& sprite, const SDL_Rect& dst, const Rect& base, float fill, float angle,
                                                    bool steady, SDL_Rect& from, SDL_FRect& to, engine::Color tint)
{
    if (sprite.empty() || dst.w <= 0 || dst.h <= 0 || fill <= 0) return nullptr;
    const Viewport v = viewport();
    int w = static_cast<int>(std::lround(base.w * v.scale));
    int h = static_cast<int>(std::lround(base.h * v.scale));
    to = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w), static_cast<float>(dst.h)};
    const bool bar = Art::isBar(sprite);
    if (Art::isBackdrop(sprite)) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    if (bar && fill < 1) {
        // A bar is painted at its filled width, so that its rounded end follows the fill.
        w = std::max(h, static_cast<int>(std::lround(static_cast<float>(w) * fill)));
        to.w = std::max(to.h, to.w * fill);
    }
    const std::string key = pictureKey(sprite, w, h);
    const auto paint = [&](int tw, int th, int firstRow, int endRow) { return art_.paint(sprite, tw, th, firstRow, endRow); };
    const bool part = !bar && fill < 1;
    // Stretched beforehand, the copy is of the texture's own size: the whole pixels of `to`.
    const SDL_Rect whole{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    const bool stretched = !part && angle == 0 && stretchBeforehand(w, h, to, steady);
    const Mod inTexture = tintsInTexture(sprite, tint) ? Mod{byteOf(tint.r), byteOf(tint.g), byteOf(tint.b), 0xff} : Mod{};
    const Texture* t = artTexture(key, w, h, paint, stretched ? &whole : nullptr, inTexture);
    if (!t) return nullptr;
    from = {0, 0, t->w, t->h};
    if (part) {
        from.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * fill)));
        to.w *= fill;
    }
    return t;
}

void SceneView::drawText(const std::string& text, const engine::Style& style, const SDL_Rect& box, engine::Color colour, float alpha, bool shadow,
                         int insetLeft)
{
    if (text.empty() || box.w <= 0 || box.h <= 0) return;
    const Viewport v = viewport();
    const Face face = faceFor(style, text);
    const int px = std::max(6, static_cast<int>(std::lround(style.fontSize * v.scale)));
    const float padDesign = hasRole(style, "card") ? 56.0f : std::min(style.corner, 24.0f);
    const int pad = style.fill.a > 0 ? static_cast<int>(std::lround(padDesign * v.scale)) : 0;
    const SDL_Rect area{box.x + insetLeft + pad, box.y, box.w - insetLeft - pad * 2, box.h};
    if (area.w <= 0) return;
    const TextLayout& layout = fitText(text, face, px, area.w, area.h);
    const int total = layout.lineHeight * static_cast<int>(layout.lines.size());
    int y = area.y + (area.h - total) / 2;
    const float shadowOffset = std::max(1.0f, static_cast<float>(layout.px) * 0.07f);
    // Text is white. Its colour, and its alpha unless it is fading, go into its texture: SDL's
    // software blitters copy a modulated texture several times slower than a plain one.
    const bool fading = alpha < 1;
    const auto inTexture = [&](Mod mod) { return fading ? Mod{mod.r, mod.g, mod.b, 0xff} : mod; };
    const auto leftToCopy = [&](Mod mod) { return Mod{0xff, 0xff, 0xff, fading ? mod.a : std::uint8_t{0xff}}; };
    const Mod ink{byteOf(colour.r), byteOf(colour.g), byteOf(colour.b), byteOf(alpha * colour.a)};
    const Mod dark{0x10, 0x08, 0x28, byteOf(0.55f * alpha * colour.a)};
    for (const TextLine& line : layout.lines) {
        if (const Texture* t = textTexture(layout.face, layout.px, line.text, inTexture(ink))) {
            const int tw = t->w, th = t->h;
            int x = area.x + (area.w - tw) / 2;
            if (style.align == engine::TextAlign::Left) x = area.x;
            if (style.align == engine::TextAlign::Right) x = area.x + area.w - tw;
            if (shadow) {
                const SDL_FRect s{static_cast<float>(x), static_cast<float>(y) + shadowOffset, static_cast<float>(tw), static_cast<float>(th)};
                if (const Texture* under = textTexture(layout.face, layout.px, line.text, inTexture(dark))) frame_.copy(*under, nullptr, s, leftToCopy(dark), 0);
            }
            const SDL_FRect d{static_cast<float>(x), static_cast<float>(y), static_cast<float>(tw), static_cast<float>(th)};
            frame_.copy(*t, nullptr, d, leftToCopy(ink), 0);
        }
        y += layout.lineHeight;
    }
}

void SceneView::drawSlider(const Placed& p, const SDL_Rect& dst)
{
    const auto& s = static_cast<const engine::Slider&>(*p.object);
    const float range = s.max() - s.min();
    const float t = range > 0 ? std::clamp((s.value() - s.min()) / range, 0.0f, 1.0f) : (s.value() >= s.max() ? 1.0f : 0.0f);
    engine::Style track = p.object->style;
    if (track.fill.a <= 0) track.fill = withAlpha(rgb(0x120a33), 0.9f);
    if (track.outline.a <= 0) track.outline = kInk;
    if (hasRole(track, "segment")) {
        // Road segments join end to end into one line: square ends, flat colours.
        frame_.fill(dst, {byteOf(track.fill.r), byteOf(track.fill.g), byteOf(track.fill.b), byteOf(track.fill.a * p.alpha)});
        SDL_Rect done{dst.x, dst.y, static_cast<int>(std::lround(static_cast<float>(dst.w) * t)), dst.h};
        frame_.fill(done, {0xff, 0xc9, 0x33, byteOf(p.alpha)});
        SDL_Rect shine{done.x, done.y + dst.h / 6, done.w, std::max(1, dst.h / 5)};
        frame_.fill(shine, {0xff, 0xf0, 0xa8, byteOf(p.alpha)});
        return;
    }
    track.corner = p.base.h / 2;
    drawBackground(p, dst, track);
    const Viewport v = viewport();
    const int inset = std::max(2, static_cast<int>(std::lround(5 * v.scale)));
    const SDL_Rect inner{dst.x + inset, dst.y + inset, dst.w - inset * 2, dst.h - inset * 2};
    const Rect innerBase{0, 0, p.base.w - 10, p.base.h - 10};
    if (t > 0) drawPicture("bar/slider", inner, innerBase, t, engine::Color::white(), p.alpha, 0, p.steady());
}

void SceneView::drawInputField(const Placed& p, const SDL_Rect& dst, double now)
{
    const auto& field = static_cast<const engine::InputField&>(*p.object);
    engine::Style style = field.style;
    if (style.fill.a <= 0) style.fill = rgb(0xf6f3ff);
    if (style.outline.a <= 0) style.outline = kInk;
    if (style.corner <= 0) style.corner = 32;
    const bool focused = scene_.input().focused() == &field;
    if (focused) style.outline = rgb(0x7c5cff);
    drawBackground(p, dst, style);
    const Viewport v = viewport();
    const int inset = static_cast<int>(std::lround(36 * v.scale));
    const SDL_Rect box{dst.x + inset, dst.y, dst.w - inset * 2, dst.h};
    engine::Style textStyle = style;
    textStyle.fill = {0, 0, 0, 0};
    const bool empty = field.text.empty();
    const std::string& shown = empty ? field.placeholder : field.text;
    drawText(shown, textStyle, box, empty ? rgb(0x8c86ad) : rgb(0x241a4a), p.alpha, false);
    if (focused && std::fmod(now - scene_.input().focusedAt(), kBlinkSeconds * 2) < kBlinkSeconds) {
        const int px = std::max(6, static_cast<int>(std::lround(style.fontSize * v.scale)));
        const Face face = faceFor(textStyle, shown);
        // The caret follows what is typed; in an empty field it stands before the placeholder,
        // where the first letter will go, not in the middle of it.
        const TextLayout& layout = fitText(shown.empty() ? " " : shown, face, px, box.w, box.h);
        const int textWidth = layout.lines.empty() || shown.empty() ? 0 : layout.lines.back().width;
        const int before = static_cast<int>(std::lround(14 * v.scale));
        int x = empty ? box.x + (box.w - textWidth) / 2 - before : box.x + (box.w + textWidth) / 2;
        if (style.align == engine::TextAlign::Left) x = empty ? box.x - before : box.x + textWidth;
        if (style.align == engine::TextAlign::Right) x = empty ? box.x + box.w - textWidth - before : box.x + box.w;
        const int caretH = static_cast<int>(static_cast<float>(layout.px) * 1.1f);
        const SDL_Rect caret{x + 2, dst.y + (dst.h - caretH) / 2, std::max(2, static_cast<int>(std::lround(5 * v.scale))), caretH};
        frame_.fill(caret, {0x7c, 0x5c, 0xff, 0xff});
    }
}

namespace {

// "SuperRare" as a player reads it: a space before each capital that follows a small letter.
std::string inWords(const std::string& name)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1]))) words += ' ';
        words += name[i];
    }
    return words;
}

Mod modOf(const engine::Color& c, float alpha) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a * alpha)}; }

} // namespace

void SceneView::drawOpening(const Placed& p, const SDL_Rect& /*dst: the box is drawn where its closed box was*/)
{
    // The closed box the player tapped is hidden at once; the animator shows it, in its place,
    // shaking and swelling in its own light for the second before it opens, sparks drawn into
    // it, then bursting in a flash of the colour of the best it holds, shards flying out. A
    // bigger box shakes harder, draws in more sparks and bursts longer and wider.
    const auto& animator = static_cast<const engine::Animator&>(*p.object);
    const std::string& sprite = animator.sprite.empty() ? std::string("reward/box") : animator.sprite.name;
    const Viewport v = viewport();
    const float grand = art_.boxGrandeur(sprite);
    const float age = p.openAge, build = static_cast<float>(Motion::kOpenSeconds);
    const float burstLength = static_cast<float>(Motion::kBurstSeconds) * (1 + 1.4f * grand); // within kLongestBurstSeconds
    const float burst = std::clamp((age - build) / burstLength, 0.0f, 1.0f);
    if (burst >= 1) return;
    const engine::Color boxLight = mix(art_.boxPalette(sprite).latch, engine::Color::white(), 0.45f);
    const bool decided = animator.light.a > 0;
    const bool chromatic = decided && animator.light == art_.rarityColour(Rarity::Chromatic);
    const engine::Color light = decided ? animator.light : rgb(0xfff3b0);

    // The box where the closed box was drawn (the animator's own square if it has none), with
    // the motion's swell about its centre. Its picture is the closed box's texture.
    Rect boxBase = p.base;
    if (const engine::Button* closed = Motion::closedBox(animator)) {
        const float originX = p.base.x - animator.layout.x, originY = p.base.y - animator.layout.y;
        boxBase = {originX + closed->layout.x, originY + closed->layout.y, closed->layout.w, closed->layout.h};
    }
    const float swell = (p.base.w > 0 ? p.rect.w / p.base.w : 1) * (1 + 0.04f * grand * p.glow * p.glow);
    const SDL_Rect boxAt = pixelRect(boxBase);
    const int w = static_cast<int>(std::lround(boxBase.w * v.scale)), h = static_cast<int>(std::lround(boxBase.h * v.scale));
    const auto paintBox = [&](int tw, int th, int firstRow, int endRow) { return art_.paint(sprite, tw, th, firstRow, endRow); };
    const Texture* box = artTexture(pictureKey(sprite, w, h), w, h, paintBox);
    if (!box || box->inked.w <= 0 || box->inked.h <= 0) return;
    const float sx = static_cast<float>(boxAt.w) / static_cast<float>(box->w), sy = static_cast<float>(boxAt.h) / static_cast<float>(box->h);
    const float cx = static_cast<float>(boxAt.x) + (static_cast<float>(box->inked.x) + static_cast<float>(box->inked.w) / 2) * sx;
    const float cy = static_cast<float>(boxAt.y) + (static_cast<float>(box->inked.y) + static_cast<float>(box->inked.h) / 2) * sy;
    const float inkedW = static_cast<float>(box->inked.w) * sx, inkedH = static_cast<float>(box->inked.h) * sy;
    const float boxSide = std::max(inkedW, inkedH) * swell;

    const int side = static_cast<int>(std::lround(std::max(p.base.w, p.base.h) * 1.8f * v.scale / 2));
    const Texture* rays = artTexture("@burst@" + std::to_string(side), side, side, paintBurst);
    const int sparkSide = std::max(4, static_cast<int>(std::lround(70 * v.scale)));
    const Texture* spark = artTexture("@burst@" + std::to_string(sparkSide), sparkSide, sparkSide, paintBurst);
    const auto glowAt = [&](const Texture* t, float x, float y, float size, Mod mod, double angle) {
        if (t) frame_.copy(*t, nullptr, SDL_FRect{x - size / 2, y - size / 2, size, size}, mod, angle);
    };

    if (age < build) {
        // The build-up: light rays turning in the box's own colour, sparks drawn in.
        glowAt(rays, cx, cy, boxSide * (1.5f + 0.7f * grand) * (0.7f + 0.6f * p.glow), modOf(boxLight, p.glow * p.alpha),
               static_cast<double>(age) * 25.0 * (1 + grand));
        const int sparks = 6 + static_cast<int>(std::lround(18 * grand));
        for (int i = 0; i < sparks; ++i) {
            const float along = std::fmod(age * (1.6f + grand) + static_cast<float>(i) / static_cast<float>(sparks), 1.0f);
            const float turn = static_cast<float>(i) * 2.39996f + age * 0.8f;
            const float radius = boxSide * (0.3f + (0.6f + 0.3f * grand) * (1 - along));
            const float size = static_cast<float>(sparkSide) * (0.5f + 0.6f * along);
            glowAt(spark, cx + radius * std::cos(turn), cy + radius * std::sin(turn), size, modOf(boxLight, p.glow * along * p.alpha), 0);
        }
    } else {
        // The burst: a widening ring of light and shards in the colour of the best inside.
        const float out = 1 - (1 - burst) * (1 - burst);
        const engine::Color ringColour = chromatic ? rainbow(age * 1.5f) : light;
        glowAt(rays, cx, cy, boxSide * (1.6f + (1.6f + 1.6f * grand) * out), modOf(ringColour, (1 - burst) * p.alpha), static_cast<double>(age) * 40.0);
        const int shards = 12 + static_cast<int>(std::lround(24 * grand));
        for (int i = 0; i < shards; ++i) {
            const float turn = static_cast<float>(i) * 2.39996f;
            const float speed = 0.7f + 0.5f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
            const float radius = boxSide * (0.15f + (0.7f + 0.6f * grand) * speed * out);
            const engine::Color colour = chromatic ? rainbow(static_cast<float>(i) / static_cast<float>(shards) + age) : light;
            const float size = static_cast<float>(sparkSide) * (1.3f + grand) * (1 - 0.6f * burst);
            glowAt(spark, cx + radius * std::cos(turn), cy + radius * std::sin(turn), size, modOf(colour, (1 - burst) * p.alpha), 0);
        }
    }
    // The box itself, gone in the first moment of the burst. Only its inked part is turned:
    // the software renderer turns every pixel of a copy's source.
    const float gone = std::clamp((age - build) / static_cast<float>(Motion::kBurstSeconds / 2), 0.0f, 1.0f);
    if (gone < 1) {
        const float grow = swell * (1 + 0.4f * gone);
        const SDL_FRect to{cx - inkedW * grow / 2, cy - inkedH * grow / 2, inkedW * grow, inkedH * grow};
        frame_.copy(*box, &box->inked, to, {0xff, 0xff, 0xff, byteOf(p.alpha * (1 - gone))}, static_cast<double>(p.angle * (1 + 0.3f * grand)));
    }
    // The flash, brightest the moment the box opens, tinged with the light of what it holds.
    const float flash = age < build ? std::clamp((p.glow - 0.8f) / 0.2f, 0.0f, 1.0f) : 1 - burst;
    if (flash > 0) {
        clearClip();
        const SDL_Rect stage = pixelRect({0, 0, kDesignWidth, kDesignHeight});
        const engine::Color tinge = age < build ? mix(boxLight, engine::Color::white(), 0.6f) : mix(light, engine::Color::white(), 0.55f);
        frame_.fill(stage, modOf(tinge, (0.6f + 0.25f * grand) * flash * flash * p.alpha));
    }
}

void SceneView::drawPlaced(const Placed& p, double now)
{
    engine::SceneObject& o = *p.object;
    if (o.kind() == ObjectKind::AudioSource || o.kind() == ObjectKind::AudioListener || p.alpha <= 0.003f) return;
    const Rect visible = intersection(p.rect, p.clip);
    const bool isAnimator = o.kind() == ObjectKind::Animator;
    if ((visible.w <= 0 || visible.h <= 0) && !isAnimator) return;
    setClip(p.clip);
    SDL_Rect dst = pixelRect(p.rect);
    const engine::Style& style = o.style;
    const bool steady = p.steady();
    switch (o.kind()) {
    case ObjectKind::Panel: drawBackground(p, dst, style); break;
    case ObjectKind::Text: {
        const auto& label = static_cast<const engine::TextLabel&>(o);
        drawBackground(p, dst, style);
        const int inset = hasRole(style, "counter") ? dst.h : 0;
        engine::Color colour = label.color;
        // Renderer hints for labels left white: "ink" for text on light pills, "headline"
        // for screen titles.
        if (colour == engine::Color::white() && hasRole(style, "ink")) colour = rgb(0x241a4a);
        if (colour == engine::Color::white() && hasRole(style, "headline")) colour = rgb(0xffe14d);
        const std::string text = hasRole(style, "count") ? countedText(p, label.text) : hasRole(style, "tally") ? motion_.talliedText(label) : label.text;
        drawText(hasRole(style, "words") ? inWords(text) : text, style, dst, colour, p.alpha, !hasRole(style, "ink"), inset);
        break;
    }
    case ObjectKind::Image: {
        const auto& image = static_cast<const engine::Image&>(o);
        drawBackground(p, dst, style);
        if (image.sprite.empty() && p.wholeStage()) {
            // A whole-screen colour (the reveal's backgrounds): light rays in that colour.
            drawPicture("bg/plain", dst, p.base, image.fill(), image.color, p.alpha, 0, steady);
        } else if (image.sprite.empty()) {
            SDL_Rect block = dst;
            block.w = static_cast<int>(std::lround(static_cast<float>(block.w) * image.fill()));
            frame_.fill(block, {byteOf(image.color.r), byteOf(image.color.g), byteOf(image.color.b), byteOf(image.color.a * p.alpha)});
        } else {
            if (hasRole(style, "float")) dst.y += floatOffset(p);
            const float fill = hasRole(style, "ease") ? motion_.easedFill(image) : image.fill();
            drawPicture(image.sprite.name, dst, p.base, fill, image.color, p.alpha, p.angle, steady);
            if (o.parent() && hasRole(o.parent()->style, "arrival")) {
                drawArrival(p);   // over the card under the portrait
                drawNewBanner(p, dst); // over the portrait
            }
        }
        break;
    }
    case ObjectKind::Slider: drawSlider(p, dst); break;
    case ObjectKind::Button: {
        const auto& button = static_cast<const engine::Button&>(o);
        engine::Color tint = button.color;
        float alpha = p.alpha;
        if (scene_.input().pressedInside() == &o) {
            // Pressed: a little smaller and darker, like a key pushed in.
            const int dw = dst.w / 20, dh = dst.h / 20;
            dst = {dst.x + dw, dst.y + dh, dst.w - dw * 2, dst.h - dh * 2};
            tint = {tint.r * 0.82f, tint.g * 0.82f, tint.b * 0.86f, tint.a};
        }
        if (!button.interactable) {
            tint = {tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.62f, tint.a};
            alpha *= 0.9f;
        }
        Placed shownAs = p;
        shownAs.alpha = alpha;
        if (style.fill.a > 0) {
            engine::Style look = style;
            look.fill = {style.fill.r * tint.r, style.fill.g * tint.g, style.fill.b * tint.b, style.fill.a};
            drawBackground(shownAs, dst, look);
        }
        drawPicture(button.sprite.name, dst, p.base, 1, tint, alpha, p.angle, steady && scene_.input().pressedInside() != &o);
        break;
    }
    case ObjectKind::InputField: drawInputField(p, dst, now); break;
    case ObjectKind::Animator:
        if (p.openAge >= 0) drawOpening(p, dst);
        break;
    default: break;
    }
}

} // namespace skirmbox::sdl
