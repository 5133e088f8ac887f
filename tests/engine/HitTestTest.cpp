// The hit test the window's taps go through, on the scene alone: topmost tappable under the
// point, growth of small targets, panels that swallow taps, and the clip of scroll views.
#include "engine/HitTest.h"
#include "engine/Widgets.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

using namespace engine;

TEST(HitTest, ATapReachesWhatAFingerWould)
{
    Panel root("Scene");
    Button& under = root.add<Button>("Under");
    under.layout = {100, 100, 400, 400};
    Button& tiny = root.add<Button>("Tiny");
    tiny.layout = {700, 100, 20, 20};
    Panel& row = root.add<Panel>("Row");
    row.layout = {0, 1000, 500, 200};
    row.style.scrollsX = true;
    Button& inView = row.add<Button>("InView");
    inView.layout = {0, 0, 200, 200};
    Button& pastTheEdge = row.add<Button>("PastTheEdge");
    pastTheEdge.layout = {600, 0, 200, 200};
    Panel& cover = root.add<Panel>("Cover");
    cover.layout = {0, 300, 1080, 100};
    cover.style.blocksTaps = true;
    Button& onCover = cover.add<Button>("OnCover");
    onCover.layout = {400, 0, 100, 100};

    const struct {
        float x, y, minSide;
        SceneObject* expected;
    } cases[] = {
        {150, 150, 0, &under},       // under the point
        {150, 350, 0, nullptr},      // the cover swallows it
        {450, 350, 0, &onCover},     // what lies on the cover is above it
        {710, 110, 0, &tiny},
        {760, 110, 0, nullptr},      // beside a small target, without growth
        {755, 110, 100, &tiny},      // with it: within 50 of its centre
        {100, 1100, 0, &inView},
        {650, 1100, 0, nullptr},     // past the scroll view's edge: out of sight, out of reach
    };
    const std::vector<Placed> placed = layOut(root);
    for (const auto& c : cases) EXPECT_EQ(hitAt(placed, c.x, c.y, c.minSide), c.expected) << c.x << "," << c.y;

    // Scrolled along, the button past the edge comes into reach; a hidden cover takes nothing.
    const std::vector<Placed> scrolled = layOut(root, [](const SceneObject&) { return ScrollOffset{500, 0}; });
    EXPECT_EQ(hitAt(scrolled, 150, 1100, 0), &pastTheEdge);
    cover.hide();
    EXPECT_EQ(hitAt(layOut(root), 150, 350, 0), &under);
}

} // namespace
} // namespace skirmbox
