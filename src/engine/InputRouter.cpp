#include "engine/InputRouter.h"

#include "engine/Style.h"
#include "engine/Utf8.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kScrollEndMargin = 60;
constexpr float kWheelStep = 160;
constexpr double kFlickWindowSeconds = 0.1;
constexpr float kFlickStartSpeed = 60, kFlickStopSpeed = 25;
constexpr double kFlickDecayPerSecond = 3.2;

bool scrolls(const SceneObject& o) { return o.style.scrollsX || o.style.scrollsY; }

const Placed* placeOf(const std::vector<Placed>& placed, const SceneObject& object)
{
    for (const Placed& p : placed)
        if (p.object == &object) return &p;
    return nullptr;
}

} // namespace

ScrollOffset scrollRange(const SceneObject& view)
{
    float extentX = 0, extentY = 0;
    for (const auto& child : view.children()) {
        extentX = std::max(extentX, child->layout.x + child->layout.w);
        extentY = std::max(extentY, child->layout.y + child->layout.h);
    }
    return {view.style.scrollsX ? std::max(0.0f, extentX + kScrollEndMargin - view.layout.w) : 0,
            view.style.scrollsY ? std::max(0.0f, extentY + kScrollEndMargin - view.layout.h) : 0};
}

InputRouter::InputRouter(Scene& scene) : scene_(scene) {}

std::vector<Placed> InputRouter::placed() const
{
    if (layout_) return layout_();
    auto* self = const_cast<InputRouter*>(this); // clamping the offsets changes nothing seen
    return layOut(scene_.root(), self->scrollOffsets());
}

ScrollOffset InputRouter::scrollOf(const SceneObject& view)
{
    if (!scrolls(view)) return {};
    const auto found = scrolls_.find(&view);
    if (found == scrolls_.end()) return {};
    const ScrollOffset range = scrollRange(view);
    Scroll& s = found->second;
    s.x = std::clamp(s.x, 0.0f, range.x);
    s.y = std::clamp(s.y, 0.0f, range.y);
    return {s.x, s.y};
}

float InputRouter::scrollOffset(const SceneObject& view) const
{
    const auto found = scrolls_.find(&view);
    if (found == scrolls_.end()) return 0;
    return view.style.scrollsX ? found->second.x : found->second.y;
}

SceneObject* InputRouter::targetAt(float x, float y) const { return hitAt(placed(), x, y, minSide_); }

void InputRouter::tapAt(float x, float y)
{
    if (SceneObject* target = targetAt(x, y)) activate(*target);
    else if (focused_) focus(nullptr);
}

void InputRouter::reveal(SceneObject& target)
{
    // From the outermost scroll view in: each brings the next one (or the target) into sight.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = &target; o; o = o->parent()) chain.push_back(o);
    for (std::size_t i = chain.size(); i-- > 1;) {
        SceneObject& view = *chain[i];
        if (!scrolls(view)) continue;
        const std::vector<Placed> now = placed();
        const Placed* v = placeOf(now, view);
        const Placed* t = placeOf(now, target);
        if (!v || !t) return;
        Scroll& s = scrolls_[&view];
        const Rect sight = intersection(v->rect, v->clip);
        if (view.style.scrollsX) {
            if (t->rect.x < sight.x) s.x -= sight.x - t->rect.x;
            else if (t->rect.x + t->rect.w > sight.x + sight.w) s.x += std::min(t->rect.x - sight.x, t->rect.x + t->rect.w - sight.x - sight.w);
        }
        if (view.style.scrollsY) {
            if (t->rect.y < sight.y) s.y -= sight.y - t->rect.y;
            else if (t->rect.y + t->rect.h > sight.y + sight.h) s.y += std::min(t->rect.y - sight.y, t->rect.y + t->rect.h - sight.y - sight.h);
        }
        scrollOf(view);
    }
}

FingerTap InputRouter::tapObject(SceneObject& target)
{
    if (!target.shown()) return FingerTap::Hidden;
    if (target.kind() == ObjectKind::Button && !static_cast<Button&>(target).interactable) return FingerTap::NotInteractable;
    reveal(target);
    const std::vector<Placed> now = placed();
    const Placed* p = placeOf(now, target);
    if (!p) return FingerTap::Hidden;
    const Rect sight = intersection(p->rect, p->clip);
    if (sight.w <= 0 || sight.h <= 0) return FingerTap::Hidden;
    const float x = sight.x + sight.w / 2, y = sight.y + sight.h / 2;
    if (hitAt(now, x, y, minSide_) != &target) return FingerTap::Covered;
    activate(target);
    return FingerTap::Ran;
}

void InputRouter::pointerDown(float x, float y, double now)
{
    now_ = std::max(now_, now);
    down_ = true;
    startX_ = lastX_ = x;
    startY_ = lastY_ = y;
    samples_.assign(1, {now, x, y});
    dragging_ = nullptr;
    scrollCandidates_.clear();
    const std::vector<Placed> placedNow = placed();
    pressed_ = hitAt(placedNow, x, y, minSide_);
    pressInside_ = pressed_ != nullptr;
    for (auto it = placedNow.rbegin(); it != placedNow.rend(); ++it) {
        const Placed& p = *it;
        if (scrolls(*p.object) && contains(p.clip, x, y) && contains(p.rect, x, y)) {
            scrollCandidates_.push_back(p.object);
            Scroll& s = scrolls_[p.object];
            s.vx = s.vy = 0; // a touch catches a flick
        }
    }
}

void InputRouter::pointerMove(float x, float y, double now)
{
    if (!down_) return;
    now_ = std::max(now_, now);
    const float dx = x - lastX_, dy = y - lastY_;
    lastX_ = x;
    lastY_ = y;
    samples_.push_back({now, x, y});
    if (samples_.size() > 16) samples_.erase(samples_.begin());
    if (!dragging_ && std::hypot(x - startX_, y - startY_) > slop_) {
        const bool horizontal = std::fabs(x - startX_) >= std::fabs(y - startY_);
        for (SceneObject* candidate : scrollCandidates_) {
            const ScrollOffset range = scrollRange(*candidate);
            const bool canX = candidate->style.scrollsX && range.x > 0, canY = candidate->style.scrollsY && range.y > 0;
            if ((horizontal && canX) || (!horizontal && canY) || (canX && !candidate->style.scrollsY) || (canY && !candidate->style.scrollsX)) {
                dragging_ = candidate;
                pressed_ = nullptr; // a drag that scrolls is not a tap
                break;
            }
        }
    }
    if (dragging_) {
        Scroll& s = scrolls_[dragging_];
        if (dragging_->style.scrollsX) s.x -= dx;
        if (dragging_->style.scrollsY) s.y -= dy;
        scrollOf(*dragging_);
    } else if (pressed_) {
        pressInside_ = targetAt(x, y) == pressed_;
    }
}

void InputRouter::pointerUp(float x, float y, double now)
{
    if (!down_) return;
    pointerMove(x, y, now);
    down_ = false;
    if (dragging_) {
        // The flick keeps the speed of the last tenth of a second.
        const Sample* first = &samples_.back();
        for (const Sample& s : samples_)
            if (now - s.t <= kFlickWindowSeconds) {
                first = &s;
                break;
            }
        const double dt = now - first->t;
        Scroll& s = scrolls_[dragging_];
        if (dt > 0.005) {
            s.vx = dragging_->style.scrollsX ? -static_cast<float>((x - first->x) / dt) : 0;
            s.vy = dragging_->style.scrollsY ? -static_cast<float>((y - first->y) / dt) : 0;
            flicking_ = std::hypot(s.vx, s.vy) > kFlickStartSpeed;
        }
        dragging_ = nullptr;
        return;
    }
    SceneObject* target = pressed_;
    pressed_ = nullptr;
    if (target && pressInside_) activate(*target); // (pointerMove has just tested the pointer against it)
    else if (!target && focused_) focus(nullptr);
}

bool InputRouter::wheel(float x, float y, float stepsX, float stepsY)
{
    const std::vector<Placed> placedNow = placed();
    for (auto it = placedNow.rbegin(); it != placedNow.rend(); ++it) {
        SceneObject* view = it->object;
        if (!scrolls(*view) || !contains(it->clip, x, y) || !contains(it->rect, x, y)) continue;
        Scroll& s = scrolls_[view];
        const float wy = stepsY * kWheelStep, wx = stepsX * kWheelStep;
        if (view->style.scrollsY) s.y -= wy;
        if (view->style.scrollsX) s.x += wx - (view->style.scrollsY ? 0 : wy);
        s.vx = s.vy = 0;
        scrollOf(*view);
        return true;
    }
    return false;
}

bool InputRouter::animate(double now)
{
    const double dt = std::clamp(now - now_, 0.0, 0.1);
    now_ = std::max(now_, now);
    if (!flicking_ || down_) return flicking_;
    bool still = false;
    const float decay = static_cast<float>(std::exp(-kFlickDecayPerSecond * dt));
    for (auto& [view, s] : scrolls_) {
        if (s.vx == 0 && s.vy == 0) continue;
        const ScrollOffset range = scrollRange(*view);
        s.x += s.vx * static_cast<float>(dt);
        s.y += s.vy * static_cast<float>(dt);
        if (s.x < 0 || s.x > range.x) s.vx = 0;
        if (s.y < 0 || s.y > range.y) s.vy = 0;
        s.x = std::clamp(s.x, 0.0f, range.x);
        s.y = std::clamp(s.y, 0.0f, range.y);
        s.vx *= decay;
        s.vy *= decay;
        if (std::hypot(s.vx, s.vy) < kFlickStopSpeed) s.vx = s.vy = 0;
        else still = true;
    }
    flicking_ = still;
    return flicking_;
}

bool InputRouter::back()
{
    if (focused_) {
        focus(nullptr);
        return true;
    }
    // The close control of the topmost layer, as a tap would find it: a layer that swallows
    // taps and has none (a box being opened) keeps the key from what lies under it.
    const std::vector<Placed> placedNow = placed();
    for (auto it = placedNow.rbegin(); it != placedNow.rend(); ++it) {
        SceneObject& object = *it->object;
        auto* button = object.kind() == ObjectKind::Button ? static_cast<Button*>(&object) : nullptr;
        if (button && button->style.hasRole("close") && button->interactable && button->shown()) {
            scene_.tap(*button);
            return true;
        }
        if (object.kind() == ObjectKind::Panel && object.style.blocksTaps && object.shown()) return false;
    }
    return false;
}

void InputRouter::activate(SceneObject& target)
{
    if (target.kind() == ObjectKind::InputField) {
        focus(static_cast<InputField*>(&target));
        return;
    }
    if (focused_) focus(nullptr);
    scene_.tap(target);
}

void InputRouter::focus(InputField* field)
{
    if (field == focused_) return;
    focused_ = field;
    focusedAt_ = now_;
    if (onFocusChanged) onFocusChanged(field);
}

void InputRouter::typeText(const std::string& text)
{
    if (focused_ && focused_->shown()) focused_->insert(text);
}

void InputRouter::backspace()
{
    if (focused_) popCodePoint(focused_->text);
}

bool InputRouter::enter()
{
    if (!focused_) return false;
    SceneObject* submit = focused_->submit;
    focus(nullptr);
    if (submit) tapObject(*submit);
    return true;
}

} // namespace engine
