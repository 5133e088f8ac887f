#include "frontend/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace skirmbox::sdl {
namespace {

float length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }

Bounds merge(Bounds a, Bounds b) { return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)}; }
Bounds widen(Bounds b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

} // namespace

namespace shape {

Shape circle(Vec c, float r)
{
    return {[c, r](Vec p) { return length(sub(p, c)) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec c, float rx, float ry)
{
    // A close approximation of the distance to an ellipse, good enough for an edge ramp.
    return {[c, rx, ry](Vec p) {
                const Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
                const float k0 = length(q);
                const float k1 = length(Vec{(p.x - c.x) / (rx * rx), (p.y - c.y) / (ry * ry)});
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape roundRect(float x, float y, float w, float h, float radius)
{
    const float r = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
    const Vec c{x + w / 2, y + h / 2};
    const Vec half{w / 2 - r, h / 2 - r};
    return {[c, half, r](Vec p) {
                const float qx = std::fabs(p.x - c.x) - half.x;
                const float qy = std::fabs(p.y - c.y) - half.y;
                const float outside = length(Vec{std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

Shape capsule(Vec a, Vec b, float r)
{
    return {[a, b, r](Vec p) {
                const Vec pa = sub(p, a), ba = sub(b, a);
                const float len2 = dot(ba, ba);
                const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                return length(Vec{pa.x - ba.x * h, pa.y - ba.y * h}) - r;
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape polygon(std::vector<Vec> v)
{
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec p : v) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return {[v = std::move(v)](Vec p) {
                const std::size_t n = v.size();
                float d = dot(sub(p, v[0]), sub(p, v[0]));
                float sign = 1;
                for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const Vec e = sub(v[j], v[i]);
                    const Vec w = sub(p, v[i]);
                    const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
                    const Vec q{w.x - e.x * t, w.y - e.y * t};
                    d = std::min(d, dot(q, q));
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(d);
            },
            b};
}

Shape star(Vec c, float outer, float inner, int points, float turn)
{
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return polygon(std::move(v));
}

Shape grow(Shape s, float by)
{
    return {[f = std::move(s.sdf), by](Vec p) { return f(p) - by; }, widen(s.bounds, std::max(by, 0.0f))};
}

Shape ring(Shape s, float width)
{
    return {[f = std::move(s.sdf), width](Vec p) { return std::fabs(f(p)) - width / 2; }, widen(s.bounds, width / 2)};
}

Shape unite(Shape a, Shape b)
{
    return {[fa = std::move(a.sdf), fb = std::move(b.sdf)](Vec p) { return std::min(fa(p), fb(p)); }, merge(a.bounds, b.bounds)};
}

Shape intersect(Shape a, Shape b)
{
    const Bounds box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0), std::min(a.bounds.x1, b.bounds.x1),
                     std::min(a.bounds.y1, b.bounds.y1)};
    return {[fa = std::move(a.sdf), fb = std::move(b.sdf)](Vec p) { return std::max(fa(p), fb(p)); }, box};
}

Shape subtract(Shape a, Shape b)
{
    return {[fa = std::move(a.sdf), fb = std::move(b.sdf)](Vec p) { return std::max(fa(p), -fb(p)); }, a.bounds};
}

Shape rotate(Shape s, Vec pivot, float radians)
{
    const float c = std::cos(-radians), sn = std::sin(-radians);
    const Bounds b = s.bounds;
    // The rotated box's corners bound the rotated shape.
    Bounds out{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec corner : {Vec{b.x0, b.y0}, Vec{b.x1, b.y0}, Vec{b.x0, b.y1}, Vec{b.x1, b.y1}}) {
        const Vec d = sub(corner, pivot);
        const float cr = std::cos(radians), sr = std::sin(radians);
        const Vec r{pivot.x + d.x * cr - d.y * sr, pivot.y + d.x * sr + d.y * cr};
        out = {std::min(out.x0, r.x), std::min(out.y0, r.y), std::max(out.x1, r.x), std::max(out.y1, r.y)};
    }
    return {[f = std::move(s.sdf), pivot, c, sn](Vec p) {
                const Vec d = sub(p, pivot);
                return f(Vec{pivot.x + d.x * c - d.y * sn, pivot.y + d.x * sn + d.y * c});
            },
            out};
}

Shape arc(Vec c, float radius, float a0, float a1, float width)
{
    const float mid = (a0 + a1) / 2, half = std::fabs(a1 - a0) / 2;
    const Vec e0{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
    const Vec e1{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)};
    const float r = width / 2;
    return {[=](Vec p) {
                const Vec d = sub(p, c);
                float a = std::atan2(d.y, d.x) - mid;
                while (a > std::numbers::pi_v<float>) a -= 2 * std::numbers::pi_v<float>;
                while (a < -std::numbers::pi_v<float>) a += 2 * std::numbers::pi_v<float>;
                if (std::fabs(a) <= half) return std::fabs(length(d) - radius) - r;
                return std::min(length(sub(p, e0)), length(sub(p, e1))) - r;
            },
            {c.x - radius - r, c.y - radius - r, c.x + radius + r, c.y + radius + r}};
}

} // namespace shape

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, std::numeric_limits<int>::max()) {}

Canvas::Canvas(int width, int height, int firstRow, int endRow)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), firstRow_(std::clamp(firstRow, 0, height_)),
      endRow_(std::clamp(endRow, firstRow_, height_)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(endRow_ - firstRow_) * 4, 0.0f)
{
}

void Canvas::setFrame(float originX, float originY, float scale)
{
    originX_ = originX;
    originY_ = originY;
    scale_ = scale;
}

void Canvas::setUnitSquare()
{
    const float side = static_cast<float>(std::min(width_, height_));
    setFrame((static_cast<float>(width_) - side) / 2, (static_cast<float>(height_) - side) / 2, side / 100);
}

Bounds Canvas::artBounds() const
{
    return {-originX_ / scale_, -originY_ / scale_, (static_cast<float>(width_) - originX_) / scale_,
            (static_cast<float>(height_) - originY_) / scale_};
}

template <class PaintAt>
void Canvas::cover(const Shape& s, float grownBy, PaintAt paintAt)
{
    const float margin = 1.5f / scale_ + std::max(grownBy, 0.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(originX_ + (s.bounds.x0 - margin) * scale_)));
    const int y0 = std::max(firstRow_, static_cast<int>(std::floor(originY_ + (s.bounds.y0 - margin) * scale_)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(originX_ + (s.bounds.x1 + margin) * scale_)));
    const int y1 = std::min(endRow_, static_cast<int>(std::ceil(originY_ + (s.bounds.y1 + margin) * scale_)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec p{(static_cast<float>(x) + 0.5f - originX_) / scale_, (static_cast<float>(y) + 0.5f - originY_) / scale_};
            const float d = (s.sdf(p) - grownBy) * scale_; // in pixels
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const engine::Color c = paintAt(p);
            const float a = c.a * coverage;
            float* px = &pixels_[(static_cast<std::size_t>(y - firstRow_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
    }
}

void Canvas::fill(const Shape& s, const engine::Color& colour)
{
    cover(s, 0, [&](Vec) { return colour; });
}

void Canvas::fill(const Shape& s, const Paint& paint) { cover(s, 0, paint); }

void Canvas::fillOutlined(const Shape& s, const engine::Color& colour, const engine::Color& outline, float outlineWidth)
{
    cover(s, 0, [&](Vec) { return outline; });
    cover(s, -outlineWidth, [&](Vec) { return colour; });
}

void Canvas::fillOutlined(const Shape& s, const Paint& paint, const engine::Color& outline, float outlineWidth)
{
    cover(s, 0, [&](Vec) { return outline; });
    cover(s, -outlineWidth, paint);
}

void Canvas::blend(const std::uint8_t* rgba, int w, int h, int pitch, int x, int y, const engine::Color& tint)
{
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < firstRow_ || ty >= endRow_) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            const std::uint8_t* s = rgba + row * pitch + col * 4;
            const float a = static_cast<float>(s[3]) / 255.0f * tint.a;
            if (a <= 0) continue;
            float* px = &pixels_[(static_cast<std::size_t>(ty - firstRow_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)) * 4];
            px[0] = static_cast<float>(s[0]) / 255.0f * tint.r * a + px[0] * (1 - a);
            px[1] = static_cast<float>(s[1]) / 255.0f * tint.g * a + px[1] * (1 - a);
            px[2] = static_cast<float>(s[2]) / 255.0f * tint.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
    }
}

void Canvas::flatten(const engine::Color& colour)
{
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3] * colour.a;
        pixels_[i] = colour.r * a;
        pixels_[i + 1] = colour.g * a;
        pixels_[i + 2] = colour.b * a;
        pixels_[i + 3] = a;
    }
}

std::vector<std::uint8_t> Canvas::rgba() const
{
    std::vector<std::uint8_t> out(pixels_.size());
    // Rounds half away from zero as std::lround does, for the values from 0 to 255 met here:
    // in double, a float plus one half is exact, so truncation finds the same whole number,
    // many times faster than the library call (this runs for every pixel of every picture).
    const auto byte = [](float v) { return static_cast<std::uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5); };
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3];
        const float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        out[i] = byte(pixels_[i] * inv);
        out[i + 1] = byte(pixels_[i + 1] * inv);
        out[i + 2] = byte(pixels_[i + 2] * inv);
        out[i + 3] = byte(a);
    }
    return out;
}

engine::Color hsv(float hue, float s, float v, float alpha)
{
    hue = hue - std::floor(hue);
    const float h = hue * 6;
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

engine::Color mix(const engine::Color& a, const engine::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color shade(const engine::Color& c, float factor)
{
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    const float t = std::min(factor - 1, 1.0f);
    return mix(c, {1, 1, 1, c.a}, t);
}

engine::Color withAlpha(engine::Color c, float alpha)
{
    c.a = alpha;
    return c;
}

engine::Color rgb(std::uint32_t hex, float alpha)
{
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

} // namespace skirmbox::sdl
