// On every screen, at the window sizes players have, the controls a finger can reach lie
// apart: no two overlap, none covers a label that is not its own, and each answers a finger
// over at least 48 dp around its middle. What a finger reaches is the engine's hit test
// with the finger size the window uses for that size and density (phones of 360 dp across
// at 720 x 1280 and 1080 x 1920, a desktop window at 1920 x 1080). And the topmost layer,
// a dialog or a screen, has nothing of what it covers drawn over it.
#include "ScreenWalk.h"
#include "engine/HitTest.h"
#include "engine/Style.h"
#include "engine/Widgets.h"

#include <algorithm>

namespace skirmbox {
namespace {

struct WindowSize {
    int width, height;
    float pixelsPerDp;
};

std::string pathOf(const engine::SceneObject& o)
{
    std::string path = o.name();
    for (const engine::SceneObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "." + path;
    return path;
}

bool within(const engine::SceneObject& o, const engine::SceneObject& ancestor)
{
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

float area(const engine::Rect& r) { return r.w * r.h; }

class ControlsApartTest : public ::testing::TestWithParam<WindowSize> {};

TEST_P(ControlsApartTest, NoControlCoversAnotherOrALabelAndEachIsBigEnoughForAFinger)
{
    const WindowSize size = GetParam();
    const float scale = std::min(static_cast<float>(size.width) / 1080.0f, static_cast<float>(size.height) / 1920.0f);
    const float finger = 48 * size.pixelsPerDp / scale; // in design units
    testing::ScreenWalk walk([&](GameScene& game, const std::string& where) {
        engine::InputRouter& input = game.scene().input();
        input.setFingerSizes(finger, 0);
        const std::vector<engine::Placed> placed = input.placed();
        // Whether (x, y) of the object at `index` is seen: no panel drawn after it swallows it.
        const auto seenAt = [&](std::size_t index, float x, float y) {
            for (std::size_t j = placed.size(); j-- > index + 1;) {
                const engine::Placed& p = placed[j];
                if (p.object->kind() == engine::ObjectKind::Panel && p.object->style.blocksTaps && engine::contains(p.rect, x, y) &&
                    engine::contains(p.clip, x, y) && !within(*placed[index].object, *p.object))
                    return false;
            }
            return engine::contains(placed[index].clip, x, y);
        };
        struct Control {
            std::size_t index;
            engine::Rect visible;
        };
        std::vector<Control> controls;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const engine::Placed& p = placed[i];
            if (!engine::isTappable(*p.object)) continue;
            const engine::Rect visible = engine::intersection(engine::intersection(p.rect, p.clip), {0, 0, 1080, 1920});
            if (visible.w <= 0 || visible.h <= 0) continue;
            const float cx = visible.x + visible.w / 2, cy = visible.y + visible.h / 2;
            if (engine::hitAt(placed, cx, cy, finger) != p.object) continue; // not where a finger reaches it
            controls.push_back({i, visible});
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            const Control& ca = controls[a];
            const engine::SceneObject& oa = *placed[ca.index].object;
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const engine::SceneObject& ob = *placed[controls[b].index].object;
                if (within(ob, oa) || within(oa, ob)) continue;
                const engine::Rect both = engine::intersection(ca.visible, controls[b].visible);
                if (area(both) > 1)
                    ADD_FAILURE() << where << " at " << size.width << "x" << size.height << ": " << pathOf(oa) << " and " << pathOf(ob) << " overlap";
            }
            // A label drawn before the control and under it, not the control's own.
            for (std::size_t l = 0; l < ca.index; ++l) {
                const auto* label = dynamic_cast<const engine::TextLabel*>(placed[l].object);
                if (!label || label->text.empty() || within(*label, oa)) continue;
                const engine::Rect text = engine::intersection(placed[l].rect, placed[l].clip);
                const engine::Rect covered = engine::intersection(text, ca.visible);
                if (area(covered) <= 1 || !seenAt(l, covered.x + covered.w / 2, covered.y + covered.h / 2)) continue;
                ADD_FAILURE() << where << " at " << size.width << "x" << size.height << ": " << pathOf(oa) << " covers the label "
                              << pathOf(*label) << " \"" << label->text.substr(0, 30) << "\"";
            }
            // A finger aimed at its middle reaches it within half a finger either way. A control
            // the scroll view cuts is scrolled into sight before it is used: measured there.
            const engine::Placed& p = placed[ca.index];
            if (ca.visible.w < p.rect.w - 1 || ca.visible.h < p.rect.h - 1) continue;
            const float cx = ca.visible.x + ca.visible.w / 2, cy = ca.visible.y + ca.visible.h / 2;
            const auto reach = [&](float dx, float dy) {
                float d = 0;
                while (d < finger && engine::hitAt(placed, cx + dx * (d + 2), cy + dy * (d + 2), finger) == p.object) d += 2;
                return d;
            };
            const float across = reach(-1, 0) + reach(1, 0) + 1, down = reach(0, -1) + reach(0, 1) + 1;
            if (across < finger - 2 || down < finger - 2)
                ADD_FAILURE() << where << " at " << size.width << "x" << size.height << ": " << pathOf(oa) << " answers a finger over "
                              << static_cast<int>(across * scale / size.pixelsPerDp) << " x " << static_cast<int>(down * scale / size.pixelsPerDp)
                              << " dp";
        }
    });
    walk.run();
}

// A dialog dims everything under it: nothing that is not its own is drawn over it (a screen's
// title made after its dialogs would stay bright over them).
TEST(DialogsTest, NothingButItsOwnLiesOverTheTopmostLayer)
{
    testing::ScreenWalk walk([&](GameScene& game, const std::string& where) {
        const std::vector<engine::Placed> placed = game.scene().input().placed();
        std::size_t top = placed.size();
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (placed[i].object->kind() == engine::ObjectKind::Panel && placed[i].object->style.blocksTaps) top = i;
        if (top == placed.size()) return;
        const engine::SceneObject& layer = *placed[top].object;
        for (std::size_t i = top + 1; i < placed.size(); ++i) {
            const engine::Placed& p = placed[i];
            if (within(*p.object, layer) || (p.object->kind() != engine::ObjectKind::Text && !engine::isTappable(*p.object))) continue;
            if (auto* label = dynamic_cast<const engine::TextLabel*>(p.object); label && label->text.empty()) continue;
            const engine::Rect over = engine::intersection(engine::intersection(p.rect, p.clip), placed[top].rect);
            if (area(over) > 1) ADD_FAILURE() << where << ": " << pathOf(*p.object) << " lies over " << pathOf(layer);
        }
    });
    walk.run();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ControlsApartTest,
                         ::testing::Values(WindowSize{720, 1280, 2.0f}, WindowSize{1080, 1920, 3.0f}, WindowSize{1920, 1080, 1.0f}),
                         [](const auto& sized) { return std::to_string(sized.param.width) + "x" + std::to_string(sized.param.height); });

} // namespace
} // namespace skirmbox
