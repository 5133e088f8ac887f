#pragma once
// A small software painter for the game's art: shapes given as signed distance functions
// (negative inside), painted with anti-aliased edges and an optional bold outline, into a
// premultiplied floating-point RGBA buffer. All art (characters, icons, boxes, panels,
// backgrounds) is made with it at the exact pixel size it is shown at, so it stays sharp
// at any window size. It knows nothing of SDL.
#include "engine/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skirmbox::sdl {

struct Vec {
    float x = 0, y = 0;
};

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A shape in art units: its distance function and a box that holds everything it covers.
struct Shape {
    std::function<float(Vec)> sdf;
    Bounds bounds;
};

using Paint = std::function<engine::Color(Vec)>;

namespace shape {
Shape circle(Vec centre, float radius);
Shape ellipse(Vec centre, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape capsule(Vec a, Vec b, float radius);
Shape polygon(std::vector<Vec> points);
Shape star(Vec centre, float outer, float inner, int points, float turn = 0);
// Grows a shape by `by` (rounding its corners); a negative amount shrinks it.
Shape grow(Shape s, float by);
// The band of width `width` centred on the shape's edge.
Shape ring(Shape s, float width);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape rotate(Shape s, Vec pivot, float radians);
// An arc of a circle as a stroke with round caps, from angle a0 to a1 (radians, y down).
Shape arc(Vec centre, float radius, float a0, float a1, float width);
} // namespace shape

class Canvas {
public:
    Canvas(int width, int height);
    // A band of a bigger picture: only the rows from `firstRow` to before `endRow` (clamped to
    // the picture) are kept and painted, by the very calls that paint the whole. Every pixel
    // comes out as it does in the whole picture, so a big one can be painted band by band in
    // little memory.
    Canvas(int width, int height, int firstRow, int endRow);

    int width() const { return width_; }
    int height() const { return height_; }

    // Art units to pixels: pixel = origin + art * scale.
    void setFrame(float originX, float originY, float scale);
    // A 100 x 100 art box centred in the canvas, fitting its shorter side.
    void setUnitSquare();
    // Art units are pixels.
    void setPixelFrame() { setFrame(0, 0, 1); }
    float scale() const { return scale_; }
    // The canvas in art units.
    Bounds artBounds() const;

    void fill(const Shape& s, const engine::Color& colour);
    void fill(const Shape& s, const Paint& paint);
    // Paints the shape with an outline of `outlineWidth` art units outside-in, the fill inside.
    void fillOutlined(const Shape& s, const engine::Color& colour, const engine::Color& outline, float outlineWidth);
    void fillOutlined(const Shape& s, const Paint& paint, const engine::Color& outline, float outlineWidth);
    // Blends straight-alpha RGBA8 pixels at pixel position (x, y), tinted.
    void blend(const std::uint8_t* rgba, int w, int h, int pitch, int x, int y, const engine::Color& tint);

    // Every pixel takes this colour, keeping its coverage: a silhouette.
    void flatten(const engine::Color& colour);

    // Straight-alpha RGBA8, row by row (of the band, for a band).
    std::vector<std::uint8_t> rgba() const;

private:
    template <class PaintAt>
    void cover(const Shape& s, float grow, PaintAt paintAt);

    int width_, height_;
    int firstRow_, endRow_; // the rows kept
    float originX_ = 0, originY_ = 0, scale_ = 1;
    std::vector<float> pixels_; // premultiplied r, g, b, a
};

// Colour helpers.
engine::Color hsv(float hue, float saturation, float value, float alpha = 1);
engine::Color mix(const engine::Color& a, const engine::Color& b, float t);
engine::Color shade(const engine::Color& c, float factor); // darker below 1, lighter above
engine::Color withAlpha(engine::Color c, float alpha);
engine::Color rgb(std::uint32_t hex, float alpha = 1);

} // namespace skirmbox::sdl
