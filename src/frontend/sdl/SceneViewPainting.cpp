#include "frontend/sdl/SceneViewParts.h"

namespace skirmbox::sdl::view {

// A translucent sunburst for the box's opening.
Canvas paintBurst(int w, int h, int firstRow, int endRow)
{
    Canvas c(w, h, firstRow, endRow);
    c.setPixelFrame();
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2, reach = static_cast<float>(std::min(w, h)) / 2;
    c.fill(shape::circle({cx, cy}, reach), [=](Vec p) {
        const float dx = p.x - cx, dy = p.y - cy;
        const float r = std::sqrt(dx * dx + dy * dy) / reach;
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
        const float a = (0.75f * (1 - r) + 0.35f * rays * (1 - r)) * (1 - r);
        return withAlpha(rgb(0xfffbf0), std::clamp(a, 0.0f, 1.0f)); // white, to be tinted
    });
    return c;
}

// A rounded panel, optionally a whole screen's gradient with a faint pattern.
Canvas paintPanel(int w, int h, int firstRow, int endRow, const engine::Style& style, float pxPerDesign)
{
    Canvas c(w, h, firstRow, endRow);
    c.setPixelFrame();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float corner = style.corner * pxPerDesign;
    const Shape box = shape::roundRect(0, 0, fw, fh, corner);
    const engine::Color fill = style.fill;
    if (hasRole(style, "screen")) {
        const engine::Color top = shade(fill, 1.25f), bottom = shade(fill, 0.7f);
        c.fill(box, [=](Vec p) {
            const engine::Color base = mix(top, bottom, std::clamp(p.y / fh, 0.0f, 1.0f));
            // Soft diagonal bands, like a toy box's wrapping paper.
            const float band = std::fmod((p.x + p.y * 0.6f) / (90 * pxPerDesign) + 1000.0f, 2.0f) < 1.0f ? 1.03f : 1.0f;
            return shade(base, band);
        });
        return c;
    }
    const float line = style.outline.a > 0 ? std::max(1.5f, 5 * pxPerDesign) : 0;
    if (line > 0) c.fillOutlined(box, fill, style.outline, line);
    else c.fill(box, fill);
    if (hasRole(style, "card") && fill.a > 0)
        c.fill(shape::roundRect(line * 2, line * 2, fw - line * 4, std::min(fh * 0.25f, 60 * pxPerDesign), std::max(0.0f, corner - line)),
               withAlpha(rgb(0xffffff), 0.07f));
    return c;
}

} // namespace skirmbox::sdl::view
