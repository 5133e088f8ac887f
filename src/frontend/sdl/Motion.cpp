#include "frontend/sdl/Motion.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace skirmbox::sdl {
namespace {

float easeOutBack(float t)
{
    const float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

float easeOutCubic(float t)
{
    const float u = 1 - t;
    return 1 - u * u * u;
}


} // namespace

const engine::Button* Motion::closedBox(const engine::Animator& animator)
{
    const engine::SceneObject* parent = animator.parent();
    if (!parent || animator.sprite.empty()) return nullptr;
    for (const auto& child : parent->children())
        if (child->kind() == engine::ObjectKind::Button && static_cast<const engine::Button&>(*child).sprite.name == animator.sprite.name)
            return static_cast<const engine::Button*>(child.get());
    return nullptr;
}

double Motion::shownFor(const engine::SceneObject& object) const
{
    const auto found = tracks_.find(&object);
    return found == tracks_.end() ? kLongAgo : now_ - found->second.shownSince;
}

void Motion::beginWalk(double now, bool tracking)
{
    now_ = now;
    tracking_ = tracking;
    activeThisWalk_ = false;
    if (tracking) ++walk_;
}

void Motion::endWalk()
{
    if (tracking_) active_ = activeThisWalk_;
}

Motion::Effect Motion::visit(const engine::SceneObject& object, bool fullScreen)
{
    Effect effect;
    Track* track = nullptr;
    if (tracking_) {
        track = &tracks_[&object];
        const bool wasShown = track->seen + 1 == walk_ && walk_ > 1;
        bool parentEntered = false;
        if (const engine::SceneObject* parent = object.parent()) {
            const auto found = tracks_.find(parent);
            parentEntered = found != tracks_.end() && found->second.enteredAt == now_;
        }
        const bool animates = object.kind() == engine::ObjectKind::Panel || object.kind() == engine::ObjectKind::Image;
        if (!wasShown && walk_ > 1 && !parentEntered && animates) {
            track->enteredAt = now_;
            track->screen = fullScreen;
        }
        if (!wasShown) track->shownSince = walk_ > 1 ? now_ : now_ - kLongAgo;
        if (object.kind() == engine::ObjectKind::Text && object.style.hasRole("count")) {
            const std::string& text = static_cast<const engine::TextLabel&>(object).text;
            if (wasShown && text != track->text) track->shownSince = now_;
            track->text = text;
        }
        track->seen = walk_;
    } else {
        const auto found = tracks_.find(&object);
        if (found != tracks_.end()) track = &found->second;
    }
    if (!track) return effect;

    if (track->enteredAt >= 0) {
        const double age = now_ - track->enteredAt;
        const double length = track->screen ? kScreenSeconds : kEnterSeconds;
        if (age < length) {
            const float t = static_cast<float>(std::clamp(age / length, 0.0, 1.0));
            if (track->screen) {
                effect.alpha = easeOutCubic(t);
                effect.dy = 40 * (1 - easeOutCubic(t));
            } else {
                effect.scale = 0.6f + 0.4f * easeOutBack(t);
                effect.alpha = std::min(1.0f, t * 2.5f);
            }
            activeThisWalk_ = true;
        } else if (tracking_) {
            track->enteredAt = -1;
        }
    }

    if (object.kind() == engine::ObjectKind::Animator) {
        const auto& animator = static_cast<const engine::Animator&>(object);
        // The game sets "ItOpen" on the first opening and never clears it, so the flag alone
        // cannot tell one opening from the next: the closed box, shown until it is tapped, does.
        const engine::Button* closed = closedBox(animator);
        if (!animator.getBool("ItOpen") || (closed && closed->shown())) {
            if (tracking_) track->open = false;
        } else {
            if (tracking_ && !track->open) {
                track->open = true;
                // Found open at the first look (a picture of a scene in mid-reveal): long opened.
                track->openSince = walk_ <= 1 ? now_ - 1000 : now_;
            }
            const double age = track->open ? now_ - track->openSince : 0;
            const float t = static_cast<float>(std::clamp(age / kOpenSeconds, 0.0, 1.0));
            // The shake grows and quickens toward the moment the box opens, then holds still.
            effect.angle = t < 1 ? static_cast<float>(std::sin(age * (30 + 30 * t))) * 9 * t : 0;
            effect.scale *= 1 + 0.14f * t * t;
            effect.glow = t;
            effect.openAge = static_cast<float>(age);
            if (age < kOpenSeconds + kLongestBurstSeconds) activeThisWalk_ = true;
        }
    }
    return effect;
}

} // namespace skirmbox::sdl
