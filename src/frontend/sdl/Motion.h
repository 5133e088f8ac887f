#pragma once
// Presentation-only motion: it moves what is drawn, never the game's state or timing.
// A panel or image that appears while its parent was already on screen enters with a
// short transition (a whole screen fades and rises, anything smaller pops in), and an
// animator whose "ItOpen" parameter is set shakes and swells its children for the second
// before the box opens. Each opening starts when the animator's closed box (a sibling
// button showing the animator's sprite) is hidden by the tap while the flag is set. The first look at a scene has no transitions: it is the baseline.
// What the player asked for and could not pay shakes (the object's refusals went up); a
// label with the "pop" role swells for a moment when its text changes (a picture with it,
// when its sprite has changed since it was last seen), one with the "tally"
// role rolls its number from the old value to the new, and a bar with the "ease" role
// glides to a new fill. A screen that closes (a whole-screen panel that swallows taps)
// leaves what lay under it deaf to taps for a moment, so that a quick second tap meant for
// the screen does not land on what it revealed.
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace skirmbox::sdl {

class Motion {
public:
    struct Effect {
        float scale = 1, dx = 0, dy = 0, alpha = 1;
        float angle = 0; // degrees, applied to each picture about its own centre
        float glow = 0;  // 0..1: the opening's burst behind an animator's children
        float openAge = -1; // seconds since this opening started; -1 when none runs
    };

    static constexpr double kEnterSeconds = 0.26;
    static constexpr double kScreenSeconds = 0.2;
    static constexpr double kOpenSeconds = 1.0;
    static constexpr double kBurstSeconds = 0.35; // the box bursts in a flash as it opens
    static constexpr double kLongestBurstSeconds = kBurstSeconds * 2.4; // the grandest box's burst and its shards

    // A walk over the shown objects at time `now` (seconds). A tracking walk records what
    // is shown, which starts transitions; a non-tracking one (for hit tests) only reads.
    void beginWalk(double now, bool tracking);
    Effect visit(const engine::SceneObject& object, bool fullScreen);
    void endWalk();
    // Whether a transition was still running at the last tracking walk.
    bool active() const { return active_; }
    // Seconds the object has been shown, as of the last tracking walk (a label with the
    // "count" role: since its text last changed); long ago for what was shown at the first
    // look or was never walked.
    double shownFor(const engine::SceneObject& object) const;
    // Presentation drawn at this frame that moves on by itself (a float, a count going up):
    // another frame is wanted. Called while drawing, after the walk.
    void keepMoving() { active_ = true; }
    static constexpr double kLongAgo = 1000;
    static constexpr double kShakeSeconds = 0.45;
    static constexpr double kPopSeconds = 0.35;
    static constexpr double kTallySeconds = 0.6;
    static constexpr double kEaseSeconds = 0.5;
    static constexpr double kTapGuardSeconds = 0.25;

    // A bar with the "ease" role: its fill as drawn now, on its way to the scene's.
    float easedFill(const engine::Image& image) const;
    // A label with the "tally" role: its text with the number rolled between the old value
    // and the new one as of now.
    std::string talliedText(const engine::TextLabel& label) const;
    // Seconds into what changes the object's picture by itself (a pop, a shake, a tally, an
    // ease), capped where it stops changing; 0 when none runs. For telling frames apart.
    double changeAge(const engine::SceneObject& object) const;
    // Whether a tap at `now` on the target must be ignored: it was there, under a screen or
    // dialog, that has just closed.
    bool tapGuarded(const engine::SceneObject& target, double now) const;

    // The animator's closed box: the sibling button showing the box the animator opens
    // (its sprite); null for none.
    static const engine::Button* closedBox(const engine::Animator& animator);

private:
    struct Track {
        std::uint64_t seen = 0;
        double enteredAt = -1;
        bool screen = false;
        bool open = false;
        double openSince = 0;
        double shownSince = 0;
        std::string text; // a counting label's, to start counting again when it changes
        bool closes = false; // a whole screen that swallows taps: what lies under it is revealed when it goes
        unsigned refusals = 0;
        double refusedAt = -1;
        double changedAt = -1; // a pop, tally or ease: when the text or fill last changed
        long tallyFrom = 0, tallyTo = 0;
        float fill = 0, fillFrom = 0;
    };
    void noticeChanges(const engine::SceneObject& object, Track& track, bool wasShown);
    float fillDrawn(const Track& track) const;

    std::unordered_map<const engine::SceneObject*, Track> tracks_;
    std::uint64_t walk_ = 0;
    double now_ = 0;
    bool tracking_ = false;
    bool active_ = false;
    bool activeThisWalk_ = false;
    double closedAt_ = -kLongAgo; // when a screen last closed
    const engine::SceneObject* closed_ = nullptr; // and which
};

} // namespace skirmbox::sdl
