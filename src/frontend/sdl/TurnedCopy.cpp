#include "frontend/sdl/TurnedCopy.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

// A byte times a factor / 255, rounded.
std::uint8_t scaled(int value, int factor) { return static_cast<std::uint8_t>((value * factor + 127) / 255); }

std::uint32_t colourOf(const std::uint8_t* pixel) { return pixel[0] | pixel[1] << 8 | pixel[2] << 16; }

// Four translucent taps inside the picture, the most of a soft glow's pixels. A glow is one
// colour in many alphas: where the taps agree on it, their weighted alpha is all there is to
// work out. False leaves the pixel to the general way.
bool translucentInside(const std::array<const std::uint8_t*, 4>& taps, const int (&weights)[4], const std::array<std::uint8_t, 4>& mod,
                       std::uint8_t* px)
{
    if (taps[0][3] == 0 || colourOf(taps[0]) != colourOf(taps[1]) || colourOf(taps[0]) != colourOf(taps[2]) ||
        colourOf(taps[0]) != colourOf(taps[3])) {
        if ((taps[0][3] | taps[1][3] | taps[2][3] | taps[3][3]) != 0) return false;
        px[0] = px[1] = px[2] = px[3] = 0;
        return true;
    }
    const int alpha = taps[0][3] * weights[0] + taps[1][3] * weights[1] + taps[2][3] * weights[2] + taps[3][3] * weights[3];
    for (int c = 0; c < 3; ++c) px[c] = scaled(taps[0][c], mod[static_cast<std::size_t>(c)]);
    px[3] = scaled((alpha + 32768) >> 16, mod[3]);
    return true;
}

} // namespace

void drawTurned(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool)
{
    if (turn.w <= 0 || turn.h <= 0 || turn.srcW <= 0 || turn.srcH <= 0) return;
    const double a = turn.degrees * std::numbers::pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    const double cx = turn.x + turn.w / 2.0, cy = turn.y + turn.h / 2.0;
    // Target pixel centre to source coordinates: turned back, then scaled; along a row both
    // move by a constant step.
    const double perX = turn.srcW / turn.w, perY = turn.srcH / turn.h;
    const auto stepU = static_cast<float>(cosA * perX), stepV = static_cast<float>(-sinA * perY);
    const int left = std::max(0, static_cast<int>(std::floor(turn.srcX))), top = std::max(0, static_cast<int>(std::floor(turn.srcY)));
    const int right = std::min(from.w, static_cast<int>(std::ceil(turn.srcX + turn.srcW)));
    const int bottom = std::min(from.h, static_cast<int>(std::ceil(turn.srcY + turn.srcH)));
    const auto source = [&](int x, int y) { return from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch + x * 4; };
    const auto inside = [&](int x, int y) { return x >= left && x < right && y >= top && y < bottom; };
    const auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
            const double dy = atY + y + 0.5 - cy, dx0 = atX + 0.5 - cx;
            auto u = static_cast<float>(turn.srcX + (dx0 * cosA + dy * sinA + turn.w / 2.0) * perX - 0.5);
            auto v = static_cast<float>(turn.srcY + (-dx0 * sinA + dy * cosA + turn.h / 2.0) * perY - 0.5);
            for (int x = 0; x < to.w; ++x, u += stepU, v += stepV) {
                std::uint8_t* px = out + x * 4;
                // (Truncating from a positive offset floors: the coordinates here are within a
                // few picture sizes of it, which are at most 4096.)
                const int u0 = static_cast<int>(u + 16384.0f) - 16384, v0 = static_cast<int>(v + 16384.0f) - 16384;
                if (u0 < left - 1 || u0 >= right || v0 < top - 1 || v0 >= bottom) {
                    px[0] = px[1] = px[2] = px[3] = 0;
                    continue;
                }
                // Weights in 1/256ths; a tap outside the picture is transparent.
                const int fu = static_cast<int>((u - static_cast<float>(u0)) * 256), fv = static_cast<int>((v - static_cast<float>(v0)) * 256);
                const int weights[4] = {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv};
                if (u0 >= left && u0 + 1 < right && v0 >= top && v0 + 1 < bottom) {
                    // Inside the picture, the most of it: the four taps at once.
                    const std::uint8_t* upper = source(u0, v0);
                    const std::uint8_t* lower = source(u0, v0 + 1);
                    if ((upper[3] & upper[7] & lower[3] & lower[7]) == 255) {
                        for (int c = 0; c < 4; ++c) {
                            const int sum = upper[c] * weights[0] + upper[4 + c] * weights[1] + lower[c] * weights[2] + lower[4 + c] * weights[3];
                            px[c] = scaled((sum + 32768) >> 16, turn.mod[static_cast<std::size_t>(c)]);
                        }
                        continue;
                    }
                    if (translucentInside({upper, upper + 4, lower, lower + 4}, weights, turn.mod, px)) continue;
                }
                const std::uint8_t* taps[4] = {nullptr, nullptr, nullptr, nullptr};
                int alpha = 0; // up to 255 << 16
                bool opaque = true;
                for (int k = 0; k < 4; ++k) {
                    const int sx = u0 + (k & 1), sy = v0 + (k >> 1);
                    if (!inside(sx, sy) || weights[k] == 0) continue;
                    taps[k] = source(sx, sy);
                    alpha += taps[k][3] * weights[k];
                    opaque = opaque && taps[k][3] == 255;
                }
                if (alpha == 0) {
                    px[0] = px[1] = px[2] = px[3] = 0;
                    continue;
                }
                if (opaque) {
                    for (int c = 0; c < 3; ++c) {
                        int sum = 0;
                        for (int k = 0; k < 4; ++k)
                            if (taps[k]) sum += taps[k][c] * weights[k];
                        px[c] = scaled((sum + 32768) >> 16, turn.mod[static_cast<std::size_t>(c)]);
                    }
                } else {
                    // Premultiplied, so that the transparency around the picture softens its
                    // edge without darkening it.
                    const float perAlpha = 1.0f / static_cast<float>(alpha);
                    for (int c = 0; c < 3; ++c) {
                        float sum = 0;
                        for (int k = 0; k < 4; ++k)
                            if (taps[k]) sum += static_cast<float>(taps[k][c] * taps[k][3]) * static_cast<float>(weights[k]);
                        px[c] = scaled(std::min(255, static_cast<int>(sum * perAlpha + 0.5f)), turn.mod[static_cast<std::size_t>(c)]);
                    }
                }
                px[3] = scaled(static_cast<int>((alpha + 32768) >> 16), turn.mod[3]);
            }
        }
    };
    forEachBand(worthSharing(pool, to.w, to.h) ? pool : nullptr, to.h, 16, rows);
}

} // namespace skirmbox::sdl
