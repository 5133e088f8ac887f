#pragma once
// Where the shown objects lie and what a tap at a point reaches, for the window and the
// script runner alike: laid out in the 1080 x 1920 design space in drawing order (a parent
// before its children, a later sibling over an earlier one), each with the clip of the
// scroll views around it. A tap reaches the topmost button or input field under the point,
// one within `minSide` of a small one's centre when nothing is under the point itself, and
// nothing at all under a panel that swallows taps.
#include "engine/Rect.h"

#include <functional>
#include <vector>

namespace engine {

class SceneObject;

struct Placed {
    SceneObject* object = nullptr;
    Rect rect; // design space
    Rect clip; // design space: what of it can be seen and touched
};

// How far a scroll view's content is scrolled, in design units; none when not given.
struct ScrollOffset {
    float x = 0, y = 0;
};
using ScrollOffsets = std::function<ScrollOffset(const SceneObject& scrollView)>;

bool contains(const Rect& r, float x, float y);
Rect intersection(const Rect& a, const Rect& b);
bool isTappable(const SceneObject& object);

// The shown objects from `root` down (an inactive object hides its whole subtree).
std::vector<Placed> layOut(SceneObject& root, const ScrollOffsets& scrolled = {});

// What a tap at (x, y) reaches; `minSide` is the smallest target a finger can hit, in design
// units (0: no growth).
SceneObject* hitAt(const std::vector<Placed>& placed, float x, float y, float minSide);

} // namespace engine
