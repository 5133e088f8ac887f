// Pictures painted before they are shown. A screen's first frame paints its pictures: the
// box screen's 65-110 ms at 1080 x 1920, a reveal view's 40-70 ms, several frames' worth.
// While the window has time to spare, the pictures of what is hidden (the other screens, the
// views a box screen reveals) are painted at the window's size into the pictures kept on
// disk, one object at a time, and let go: when they are shown they are read back in a
// fraction of a millisecond. Only the kept pictures hold them, so nothing is painted ahead
// where there are none.
#include "frontend/sdl/SceneView.h"

#include "engine/Widgets.h"
#include "frontend/sdl/SceneViewParts.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace skirmbox::sdl {

using namespace view;

namespace {

bool shown(const engine::SceneObject& o)
{
    for (const engine::SceneObject* at = &o; at; at = at->parent())
        if (!at->active()) return false;
    return true;
}

} // namespace

void SceneView::listAhead(const engine::SceneObject& object, float originX, float originY, const Rect& stage)
{
    const Rect& l = object.layout;
    const Rect abs{originX + l.x, originY + l.y, l.w, l.h};
    if (!shown(object)) {
        const Placed p{const_cast<engine::SceneObject*>(&object), abs, abs, stage, 1, 0, 0, -1};
        ahead_.push_back(p);
        if (object.kind() == ObjectKind::Image) {
            Named& n = named_.emplace_back(Named{p, {}});
            for (const engine::Sprite& s : static_cast<const engine::Image&>(object).mayShow) n.painted.push_back(s.name);
        }
    }
    for (const auto& child : object.children()) listAhead(*child, abs.x, abs.y, stage);
}

bool SceneView::paintAhead(double seconds)
{
    if (!store_) return false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow != aheadW_ || oh != aheadH_) {
        // (At another size they are other pictures.)
        aheadW_ = ow, aheadH_ = oh;
        ahead_.clear();
        named_.clear();
        const Rect stage{0, 0, kDesignWidth, kDesignHeight};
        listAhead(scene_.root(), 0, 0, stage);
        std::reverse(ahead_.begin(), ahead_.end()); // taken from the back, in the tree's order
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    if (paintNamedAhead()) return true;
    while (!ahead_.empty() && std::chrono::steady_clock::now() < until) {
        const Placed p = ahead_.back();
        ahead_.pop_back();
        if (!shown(*p.object)) paintPicturesOf(p);
    }
    return !ahead_.empty();
}

bool SceneView::paintNamedAhead()
{
    if (!store_ || aheadW_ < 0) return false;
    for (Named& n : named_) {
        if (shown(*n.image.object)) continue;
        for (const engine::Sprite& sprite : static_cast<const engine::Image&>(*n.image.object).mayShow) {
            if (sprite.empty() || std::find(n.painted.begin(), n.painted.end(), sprite.name) != n.painted.end()) continue;
            n.painted.push_back(sprite.name);
            paintImageAhead(n.image, sprite);
            return true;
        }
    }
    return false;
}

void SceneView::paintOnce(const std::function<void()>& paint)
{
    // Each picture is kept on disk and let go at once, before the next is made: only one is
    // ever held for this (a box screen's backdrop alone names six screenfuls).
    std::vector<std::string> made;
    madeNow_ = &made;
    paint();
    madeNow_ = nullptr;
    frame_.discard();
    for (const std::string& key : made) {
        if (const auto it = textures_.find(key); it != textures_.end()) {
            SDL_DestroyTexture(it->second.texture);
            textures_.erase(it);
        }
    }
}

void SceneView::paintPicturesOf(const Placed& p)
{
    const engine::SceneObject& o = *p.object;
    const SDL_Rect dst = pixelRect(p.rect);
    // On the software renderer a picture at rest may be one stretched once to its place, while
    // the frames that pop it in draw the one painted: a card or picture (not a screen, which
    // only slides) wants both on its first frames.
    const bool alsoMoving = frame_.software() && !p.wholeStage();
    paintOnce([&] {
        drawBackground(p, dst, o.style);
        if (alsoMoving && o.style.fill.a > 0) panelTexture(p, dst, o.style, false);
    });
    if (o.kind() == ObjectKind::Image) {
        paintImageAhead(p, static_cast<const engine::Image&>(o).sprite);
        for (const engine::Sprite& other : static_cast<const engine::Image&>(o).mayShow) paintImageAhead(p, other);
    } else if (o.kind() == ObjectKind::Button) {
        const auto& button = static_cast<const engine::Button&>(o);
        if (!button.sprite.empty())
            paintOnce([&] {
                drawPicture(button.sprite.name, dst, p.base, 1, engine::Color::white(), 1, 0, true);
                if (alsoMoving) drawPicture(button.sprite.name, dst, p.base, 1, engine::Color::white(), 1, 0, false);
            });
    }
}

void SceneView::paintImageAhead(const Placed& p, const engine::Sprite& sprite)
{
    const auto& image = static_cast<const engine::Image&>(*p.object);
    const std::string picture = pictureOf(sprite, p);
    const SDL_Rect dst = pixelRect(p.rect);
    paintOnce([&] {
        drawPicture(picture, dst, p.base, image.fill(), image.color, 1, 0, true);
        if (frame_.software() && !p.wholeStage()) drawPicture(picture, dst, p.base, image.fill(), image.color, 1, 0, false);
    });
}

} // namespace skirmbox::sdl
