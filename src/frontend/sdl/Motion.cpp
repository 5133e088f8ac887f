/*
 * Turns changes in the scene into movement by comparing each walk over the objects with what the
 * walk before left in a track per object. A walk is beginWalk, then visit for the objects shown,
 * parents before their children, then endWalk; the times noted on the way are what the const
 * queries answer from. Only a tracking walk writes changes and entrances into the tracks, while
 * any other walk works out effects from the tracks already there. Times are seconds on the clock
 * given to beginWalk, and a negative time means that the thing has not happened.
 */
#include "frontend/sdl/Motion.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace skirmbox::sdl {
namespace {

// Runs from 0 to 1 but overshoots on the way: it peaks near 1.1 at t = 0.58 and then settles back.
float easeOutBack(float t)
{
    const float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Fast at first, then slowing: t = 0.5 already gives 0.875.
float easeOutCubic(float t)
{
    const float u = 1 - t;
    return 1 - u * u * u;
}


// The first run of digits in a text, as a number, with where it lies; npos when none.
struct Digits {
    std::size_t first = std::string::npos, end = std::string::npos;
    long value = 0;
};

// Takes plain digits only, so "+120 of 300" gives 120 and a sign or separator is not part of the
// number.
Digits digitsIn(const std::string& text)
{
    Digits d;
    d.first = text.find_first_of("0123456789");
    if (d.first == std::string::npos) return d;
    d.end = text.find_first_not_of("0123456789", d.first);
    const std::string digits = text.substr(d.first, d.end == std::string::npos ? std::string::npos : d.end - d.first);
    // Nine digits always fit a long, even a 32-bit one; a longer run counts as no number at all.
    if (digits.size() > 9) {
        d.first = std::string::npos;
        return d;
    }
    d.value = std::strtol(digits.c_str(), nullptr, 10);
    return d;
}

// Whether `a` is drawn before `b`: earlier in the tree and not inside it.
bool drawnBefore(const engine::SceneObject& a, const engine::SceneObject& b)
{
    // Both objects must hang from the same root, because the child order is read from the last
    // ancestor they share.
    std::vector<const engine::SceneObject*> upA, upB;
    for (const engine::SceneObject* o = &a; o; o = o->parent()) upA.push_back(o);
    for (const engine::SceneObject* o = &b; o; o = o->parent()) upB.push_back(o);
    // From the root down to where the two lines part.
    auto ia = upA.rbegin(), ib = upB.rbegin();
    while (ia != upA.rend() && ib != upB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == upA.rend() || ib == upB.rend()) return false; // one holds the other
    for (const auto& child : (*std::prev(ia))->children()) {
        if (child.get() == *ia) return true;
        if (child.get() == *ib) return false;
    }
    return false;
}

} // namespace

// Finds the box by its picture: the first sibling button with the animator's own sprite name. An
// animator without a sprite has no closed box, as it would otherwise match a button without one.
const engine::Button* Motion::closedBox(const engine::Animator& animator)
{
    const engine::SceneObject* parent = animator.parent();
    if (!parent || animator.sprite.empty()) return nullptr;
    for (const auto& child : parent->children())
        if (child->kind() == engine::ObjectKind::Button && static_cast<const engine::Button&>(*child).sprite.name == animator.sprite.name)
            return static_cast<const engine::Button*>(child.get());
    return nullptr;
}

// An object without a track counts as shown for a long time, so nothing timed by this starts for
// it.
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
    // The number moves on in tracking walks only, so seen + 1 == walk_ means "was there in the
    // last tracking walk" however many other walks came between.
    if (tracking) ++walk_;
}

void Motion::endWalk()
{
    // Activity noted during a walk that does not track is dropped here, leaving active_ as the
    // last tracking walk set it.
    if (!tracking_) return;
    active_ = activeThisWalk_;
    if (walk_ <= 1) return;
    // A closing screen is one visited last time but not now: in walk 8 its track still says 7. By
    // walk 9 the numbers no longer match, so each closing is noted once.
    for (const auto& [object, track] : tracks_)
        if (track.closes && track.seen + 1 == walk_) {
            closedAt_ = now_;
            closed_ = object;
        }
}

void Motion::noticeChanges(const engine::SceneObject& object, Track& track, bool wasShown)
{
    if (object.refusals != track.refusals) {
        // In the first walk the count is only taken over, so refusals from before it cause no
        // shake.
        if (walk_ > 1) track.refusedAt = now_;
        track.refusals = object.refusals;
    }
    const engine::Style& style = object.style;
    if (object.kind() == engine::ObjectKind::Text && (style.hasRole("pop") || style.hasRole("tally"))) {
        const auto& label = static_cast<const engine::TextLabel&>(object);
        if (wasShown && label.text != track.text) {
            // From the number drawn now: the old one, or where a tally still running has got to.
            const Digits before = digitsIn(track.text), after = digitsIn(label.text);
            // With no number in the old text there is nothing to count from, so the tally starts
            // at its goal.
            long from = before.first == std::string::npos ? after.value : before.value;
            const double age = now_ - track.changedAt;
            // The same sum as in talliedText, so the number does not jump. If 100 to 200 is
            // halfway through its time, 188 is drawn, and a new goal of 300 counts on from 188.
            if (track.changedAt >= 0 && age < kTallySeconds)
                from = track.tallyFrom + std::lround(static_cast<double>(track.tallyTo - track.tallyFrom) *
                                                     static_cast<double>(easeOutCubic(static_cast<float>(age / kTallySeconds))));
            track.tallyFrom = from;
            track.tallyTo = after.value;
            track.changedAt = now_;
        }
        track.text = label.text;
    }
    if (object.kind() == engine::ObjectKind::Image && style.hasRole("pop")) {
        // A picture that changed while it was away pops too, when it is seen again.
        const std::string& sprite = static_cast<const engine::Image&>(object).sprite.name;
        // For pictures the track's text holds the sprite name; while it is empty there is nothing
        // to compare with, so a first sight does not pop.
        if (walk_ > 1 && !track.text.empty() && sprite != track.text) track.changedAt = now_;
        track.text = sprite;
    }
    if (object.kind() == engine::ObjectKind::Image && style.hasRole("ease")) {
        const auto& image = static_cast<const engine::Image&>(object);
        if (wasShown && image.fill() != track.fill) {
            // Must come before changedAt and fill are overwritten, since fillDrawn reads both.
            track.fillFrom = fillDrawn(track); // from where it is drawn now: the old fill, or on its way
            track.changedAt = now_;
        }
        track.fill = image.fill();
    }
}

float Motion::fillDrawn(const Track& track) const
{
    const double age = now_ - track.changedAt;
    // Once the time is up this is exactly the goal. Before that, 0.2 to 0.6 at half time draws 0.2
    // + 0.4 * 0.875 = 0.55.
    if (track.changedAt < 0 || age >= kEaseSeconds) return track.fill;
    return track.fillFrom + (track.fill - track.fillFrom) * easeOutCubic(static_cast<float>(age / kEaseSeconds));
}

float Motion::easedFill(const engine::Image& image) const
{
    const auto found = tracks_.find(&image);
    return found == tracks_.end() ? image.fill() : fillDrawn(found->second);
}

std::string Motion::talliedText(const engine::TextLabel& label) const
{
    const auto found = tracks_.find(&label);
    if (found == tracks_.end() || found->second.changedAt < 0 || !label.style.hasRole("tally")) return label.text;
    const Track& track = found->second;
    const double age = now_ - track.changedAt;
    const Digits digits = digitsIn(label.text);
    // A number other than the tally's goal means that the text changed after the last tracking
    // walk; it is shown as it is until a walk picks it up.
    if (age >= kTallySeconds || digits.first == std::string::npos || digits.value != track.tallyTo) return label.text;
    const float t = easeOutCubic(static_cast<float>(age / kTallySeconds));
    const long shown = track.tallyFrom + std::lround(static_cast<double>(track.tallyTo - track.tallyFrom) * static_cast<double>(t));
    // Only the digits are swapped, and the text around them stays.
    return label.text.substr(0, digits.first) + std::to_string(shown) + (digits.end == std::string::npos ? "" : label.text.substr(digits.end));
}

double Motion::changeAge(const engine::SceneObject& object) const
{
    const auto found = tracks_.find(&object);
    if (found == tracks_.end() || found->second.changedAt < 0) return 0;
    // The age levels off at the longer of the two times. An object that never changed gives 0, the
    // same as one that changed just now.
    return std::min(now_ - found->second.changedAt, std::max(kTallySeconds, kEaseSeconds));
}

// `now` must be on the same clock as beginWalk's. The closed screen is followed up through its
// parents, so it must still exist in the tree when a tap is checked.
bool Motion::tapGuarded(const engine::SceneObject& target, double now) const
{
    if (now - closedAt_ >= kTapGuardSeconds) return false;
    const auto found = tracks_.find(&target);
    // What was shown before the screen closed, or became shown as it closed, and comes before
    // it in the tree (is drawn under it), lay under it.
    return found != tracks_.end() && found->second.shownSince <= closedAt_ && closed_ && drawnBefore(target, *closed_);
}

Motion::Effect Motion::visit(const engine::SceneObject& object, bool fullScreen)
{
    Effect effect;
    Track* track = nullptr;
    if (tracking_) {
        track = &tracks_[&object];
        // Worked out before seen is updated below. The first walk is ruled out by itself, as a
        // track with seen at 0 would otherwise match walk 1.
        const bool wasShown = track->seen + 1 == walk_ && walk_ > 1;
        bool parentEntered = false;
        if (const engine::SceneObject* parent = object.parent()) {
            const auto found = tracks_.find(parent);
            // Equal times mean that the parent began its entrance in this very walk, which is why
            // parents must be visited first. Its direct children then do not start an entrance of
            // their own on top of it.
            parentEntered = found != tracks_.end() && found->second.enteredAt == now_;
        }
        const bool animates = object.kind() == engine::ObjectKind::Panel || object.kind() == engine::ObjectKind::Image;
        if (!wasShown && walk_ > 1 && !parentEntered && animates) {
            track->enteredAt = now_;
            track->screen = fullScreen;
        }
        // What the first walk finds is taken as long shown, so a tap guard or timer does not treat
        // it as new.
        if (!wasShown) track->shownSince = walk_ > 1 ? now_ : now_ - kLongAgo;
        // Noted while the object is still visited, because endWalk needs it when the object no
        // longer is.
        track->closes = fullScreen && object.kind() == engine::ObjectKind::Panel && object.style.blocksTaps;
        noticeChanges(object, *track, wasShown);
        if (object.kind() == engine::ObjectKind::Text && object.style.hasRole("count")) {
            const std::string& text = static_cast<const engine::TextLabel&>(object).text;
            // For these labels a new text restarts the clock, so shownFor gives the age of the
            // text and not of the label.
            if (wasShown && text != track->text) track->shownSince = now_;
            track->text = text;
        }
        track->seen = walk_;
    } else {
        // Looks up without adding: an object that no tracking walk has met gets the plain effect.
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
                // A screen slides 40 units to its place while fading in; at half time it is 5 away
                // with alpha 0.875.
                effect.dy = 40 * (1 - easeOutCubic(t));
            } else {
                // Grows from 0.6 to about 1.04 and back to 1, and is fully opaque at 40% of the
                // time.
                effect.scale = 0.6f + 0.4f * easeOutBack(t);
                effect.alpha = std::min(1.0f, t * 2.5f);
            }
            activeThisWalk_ = true;
        } else if (tracking_) {
            track->enteredAt = -1;
        }
    }

    if (track->refusedAt >= 0) {
        const double age = now_ - track->refusedAt;
        if (age < kShakeSeconds) {
            // A quick shake from side to side that dies away: "no".
            const float fade = 1 - static_cast<float>(age / kShakeSeconds);
            effect.dx += static_cast<float>(std::sin(age * 55)) * 22 * fade;
            activeThisWalk_ = true;
        }
    }
    if (track->changedAt >= 0) {
        const double age = now_ - track->changedAt;
        if (age < kPopSeconds && object.style.hasRole("pop")) {
            const float swell = object.kind() == engine::ObjectKind::Image ? 0.12f : 0.3f;
            // Half a sine wave, so the size starts and ends at 1 with no jump; text peaks at 1.3
            // and pictures at 1.12.
            effect.scale *= 1 + swell * static_cast<float>(std::sin(3.14159265 * age / kPopSeconds));
        }
        if (age < std::max({kPopSeconds, kTallySeconds, kEaseSeconds})) activeThisWalk_ = true;
    }

    if (object.kind() == engine::ObjectKind::Animator) {
        const auto& animator = static_cast<const engine::Animator&>(object);
        // The game sets "ItOpen" on the first opening and never clears it, so the flag alone
        // cannot tell one opening from the next: the closed box, shown until it is tapped, does.
        const engine::Button* closed = closedBox(animator);
        if (!animator.getBool("ItOpen") || (closed && closed->shown())) {
            // Forgetting the opening here lets the next one start from the beginning.
            if (tracking_) track->open = false;
        } else {
            if (tracking_ && !track->open) {
                track->open = true;
                // Found open at the first look (a picture of a scene in mid-reveal): long opened.
                track->openSince = walk_ <= 1 ? now_ - 1000 : now_;
            }
            // A walk that does not track may meet an opening not yet recorded; age 0 then draws
            // the box as it is before it shakes.
            const double age = track->open ? now_ - track->openSince : 0;
            const float t = static_cast<float>(std::clamp(age / kOpenSeconds, 0.0, 1.0));
            // The shake grows and quickens toward the moment the box opens, then holds still.
            effect.angle = t < 1 ? static_cast<float>(std::sin(age * (30 + 30 * t))) * 9 * t : 0;
            // t stays at 1 after the opening, so the box keeps its size of 1.14.
            effect.scale *= 1 + 0.14f * t * t;
            effect.glow = t;
            effect.openAge = static_cast<float>(age);
            // Stays active beyond the opening itself, until the longest burst that follows it has
            // run out.
            if (age < kOpenSeconds + kLongestBurstSeconds) activeThisWalk_ = true;
        }
    }
    return effect;
}

} // namespace skirmbox::sdl
