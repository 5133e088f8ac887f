#include "frontend/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skirmbox::sdl {

std::array<int, 4> turnedBounds(const Turn& turn)
{
    const double a = turn.degrees * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double halfW = (turn.w * c + turn.h * s) / 2, halfH = (turn.w * s + turn.h * c) / 2;
    const double cx = turn.x + turn.w / 2.0, cy = turn.y + turn.h / 2.0;
    const int x0 = static_cast<int>(std::floor(cx - halfW)), y0 = static_cast<int>(std::floor(cy - halfH));
    const int x1 = static_cast<int>(std::ceil(cx + halfW)), y1 = static_cast<int>(std::ceil(cy + halfH));
    return {x0, y0, x1 - x0, y1 - y0};
}

void drawTurned(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool)
{
    if (turn.w <= 0 || turn.h <= 0 || turn.srcW <= 0 || turn.srcH <= 0) return;
    const double a = turn.degrees * std::numbers::pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    const double cx = turn.x + turn.w / 2.0, cy = turn.y + turn.h / 2.0;
    // Target pixel centre to source coordinates: turned back, then scaled.
    const double perX = turn.srcW / turn.w, perY = turn.srcH / turn.h;
    const int left = static_cast<int>(std::floor(turn.srcX)), top = static_cast<int>(std::floor(turn.srcY));
    const int right = std::min(from.w, static_cast<int>(std::ceil(turn.srcX + turn.srcW)));
    const int bottom = std::min(from.h, static_cast<int>(std::ceil(turn.srcY + turn.srcH)));
    const auto inside = [&](int x, int y) { return x >= std::max(left, 0) && x < right && y >= std::max(top, 0) && y < bottom; };
    const auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
            const double dy = atY + y + 0.5 - cy;
            for (int x = 0; x < to.w; ++x) {
                const double dx = atX + x + 0.5 - cx;
                const double u = turn.srcX + (dx * cosA + dy * sinA + turn.w / 2.0) * perX - 0.5;
                const double v = turn.srcY + (-dx * sinA + dy * cosA + turn.h / 2.0) * perY - 0.5;
                const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
                const double fu = u - u0, fv = v - v0;
                // Premultiplied, so that the transparency around the picture softens its edge
                // without darkening it.
                double sum[4] = {0, 0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    const int sx = u0 + (k & 1), sy = v0 + (k >> 1);
                    if (!inside(sx, sy)) continue;
                    const double weight = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                    const std::uint8_t* p = from.pixels + static_cast<std::ptrdiff_t>(sy) * from.pitch + sx * 4;
                    const double alpha = weight * p[3];
                    for (int c = 0; c < 3; ++c) sum[c] += alpha * p[c];
                    sum[3] += alpha;
                }
                std::uint8_t* px = out + x * 4;
                if (sum[3] <= 0) {
                    px[0] = px[1] = px[2] = px[3] = 0;
                    continue;
                }
                for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(std::lround(sum[c] / sum[3] * turn.mod[c] / 255.0));
                px[3] = static_cast<std::uint8_t>(std::lround(sum[3] * turn.mod[3] / 255.0));
            }
        }
    };
    constexpr int kBandRows = 16;
    const int bands = (to.h + kBandRows - 1) / kBandRows;
    if (pool && static_cast<long>(to.w) * to.h >= 128L * 128L) {
        pool->run(static_cast<std::size_t>(bands), [&](std::size_t i) {
            const int y0 = static_cast<int>(i) * kBandRows;
            rows(y0, std::min(to.h, y0 + kBandRows));
        });
    } else {
        rows(0, to.h);
    }
}

} // namespace skirmbox::sdl
