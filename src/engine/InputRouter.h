#pragma once
// The player's input in design space, the same for every front end: a press and release on
// the same target is a tap through the hit test, a press that moves past the slop in a
// direction a scroll view under it can go drags that view (and is no longer a tap), and
// the speed of the drag's last tenth of a second carries on as a flick that slows down.
// It also keeps the text focus and answers the back key with the topmost close control.
// A front end turns its platform's events into these calls and draws what it reads here.
#include "engine/HitTest.h"
#include "engine/Scene.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class InputField;

// What a scripted tap at an object met, as a finger would have met it.
enum class FingerTap { Ran, Hidden, NotInteractable, Covered };

class InputRouter {
public:
    // The shown objects as they lie now: the window's include its motion.
    using Layout = std::function<std::vector<Placed>()>;

    explicit InputRouter(Scene& scene);

    // By default the scene's objects where the builders put them, scrolled as here.
    void setLayout(Layout layout) { layout_ = std::move(layout); }
    std::vector<Placed> placed() const;
    // The smallest target a finger can hit and the movement a tap may have, in design units.
    void setFingerSizes(float minSide, float slop)
    {
        minSide_ = minSide;
        slop_ = slop;
    }
    float minSide() const { return minSide_; }

    // What a tap at a design-space point reaches (nullptr for nothing).
    SceneObject* targetAt(float x, float y) const;
    // A tap at the point, as a finger would make it.
    void tapAt(float x, float y);
    // A tap on `target` at a point inside what can be seen of it, after scrolling the views
    // it lies in as far as brings it into sight; it runs only if the hit test reaches it there.
    FingerTap tapObject(SceneObject& target);

    void pointerDown(float x, float y, double now);
    void pointerMove(float x, float y, double now);
    void pointerUp(float x, float y, double now);
    // The wheel over the point, in steps: returns whether a scroll view took it.
    bool wheel(float x, float y, float stepsX, float stepsY);
    // Moves flicks on to `now`; returns whether one still moves.
    bool animate(double now);
    bool flicking() const { return flicking_; }
    bool pointerIsDown() const { return down_; }

    // The back key: closes the focus or the topmost layer; returns whether something closed.
    bool back();

    InputField* focused() const { return focused_; }
    double focusedAt() const { return focusedAt_; }
    void focus(InputField* field);
    void typeText(const std::string& text);
    void backspace();
    // Enter: the focused field is done, and its submit button (if any) is tapped as a
    // finger would tap it.
    bool enter();
    // Told when the focus moves, so that the platform's text input starts and stops.
    std::function<void(InputField* field)> onFocusChanged;

    // The button being pressed while the pointer is still on it, for drawing it pressed.
    const SceneObject* pressedInside() const { return pressInside_ ? pressed_ : nullptr; }

    // How far a scroll view's content is scrolled, held within what its content needs.
    ScrollOffset scrollOf(const SceneObject& view);
    float scrollOffset(const SceneObject& view) const;
    ScrollOffsets scrollOffsets()
    {
        return [this](const SceneObject& view) { return scrollOf(view); };
    }
    // Everything of the input that changes what is drawn, for telling frames apart.
    template <class Digest>
    void digest(Digest& d) const
    {
        for (const auto& [view, s] : scrolls_) {
            d.value(s.x);
            d.value(s.y);
        }
        d.value(pressed_);
        d.value(pressInside_);
        d.value(focused_);
    }

private:
    struct Scroll {
        float x = 0, y = 0;   // offset of the content
        float vx = 0, vy = 0; // flick velocity, design units per second
    };
    struct Sample {
        double t;
        float x, y;
    };

    void activate(SceneObject& target);
    void reveal(SceneObject& target);

    Scene& scene_;
    Layout layout_;
    float minSide_ = 0, slop_ = 0;
    std::unordered_map<const SceneObject*, Scroll> scrolls_;

    bool down_ = false;
    SceneObject* pressed_ = nullptr; // the button or field pressed, while still a tap
    bool pressInside_ = false;
    SceneObject* dragging_ = nullptr; // the scroll view a drag moves
    std::vector<SceneObject*> scrollCandidates_;
    float startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
    std::vector<Sample> samples_;
    double now_ = 0;
    bool flicking_ = false;

    InputField* focused_ = nullptr;
    double focusedAt_ = 0;
};

// How far a scroll view can scroll: what its children need, and a margin at the end.
ScrollOffset scrollRange(const SceneObject& view);

} // namespace engine
