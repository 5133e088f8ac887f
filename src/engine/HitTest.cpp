#include "engine/HitTest.h"

#include "engine/SceneObject.h"
#include "engine/Style.h"

#include <algorithm>

namespace engine {
namespace {

void walk(SceneObject& object, float originX, float originY, const Rect& clip, const ScrollOffsets& scrolled, std::vector<Placed>& out)
{
    if (!object.active()) return;
    const Rect& l = object.layout;
    const Rect rect{originX + l.x, originY + l.y, l.w, l.h};
    out.push_back({&object, rect, clip});
    Rect childClip = clip;
    ScrollOffset offset;
    if (object.style.scrollsX || object.style.scrollsY) {
        childClip = intersection(clip, rect);
        if (scrolled) offset = scrolled(object);
    }
    for (const auto& child : object.children()) walk(*child, rect.x - offset.x, rect.y - offset.y, childClip, scrolled, out);
}

} // namespace

bool contains(const Rect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

Rect intersection(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool isTappable(const SceneObject& object) { return object.kind() == ObjectKind::Button || object.kind() == ObjectKind::InputField; }

std::vector<Placed> layOut(SceneObject& root, const ScrollOffsets& scrolled)
{
    std::vector<Placed> out;
    const Rect everything{-100000, -100000, 200000, 200000};
    walk(root, 0, 0, everything, scrolled, out);
    return out;
}

SceneObject* hitAt(const std::vector<Placed>& placed, float x, float y, float minSide)
{
    SceneObject* nearby = nullptr;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        const Placed& p = *it;
        if (!contains(p.clip, x, y)) continue;
        if (isTappable(*p.object)) {
            if (contains(p.rect, x, y)) return p.object;
            if (!nearby && (p.rect.w < minSide || p.rect.h < minSide)) {
                const float w = std::max(p.rect.w, minSide), h = std::max(p.rect.h, minSide);
                const Rect grown{p.rect.x + p.rect.w / 2 - w / 2, p.rect.y + p.rect.h / 2 - h / 2, w, h};
                if (contains(grown, x, y)) nearby = p.object;
            }
        } else if (p.object->kind() == ObjectKind::Panel && p.object->style.blocksTaps && contains(p.rect, x, y)) {
            return nearby;
        }
    }
    return nearby;
}

} // namespace engine
