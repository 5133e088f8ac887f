#include "frontend/sdl/TurnedCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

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

using Mods = std::array<std::uint8_t, 4>;

// A byte times a factor / 255, rounded.
std::uint8_t scaled(int value, int factor) { return static_cast<std::uint8_t>((value * factor + 127) / 255); }

std::uint32_t colourOf(const std::uint8_t* pixel) { return pixel[0] | pixel[1] << 8 | pixel[2] << 16; }

void transparent(std::uint8_t* px) { px[0] = px[1] = px[2] = px[3] = 0; }

// One target pixel from the four source pixels around its centre, weighed in 1/65536ths; a
// tap outside the picture (nullptr) is transparent. Straight alpha.
void sample(const std::array<const std::uint8_t*, 4>& taps, const std::array<int, 4>& weights, const Mods& mod, std::uint8_t* px)
{
    if (weights[0] == 65536 && taps[0]) {
        // On a source pixel's centre (a copy at its own size): that pixel.
        for (int c = 0; c < 4; ++c) px[c] = scaled(taps[0][c], mod[static_cast<std::size_t>(c)]);
        return;
    }
    if (taps[0] && taps[1] && taps[2] && taps[3]) {
        if ((taps[0][3] & taps[1][3] & taps[2][3] & taps[3][3]) == 255) {
            for (int c = 0; c < 4; ++c) {
                const int sum = taps[0][c] * weights[0] + taps[1][c] * weights[1] + taps[2][c] * weights[2] + taps[3][c] * weights[3];
                px[c] = scaled((sum + 32768) >> 16, mod[static_cast<std::size_t>(c)]);
            }
            return;
        }
        // A glow is one colour in many alphas: where the taps agree on it, their weighted
        // alpha is all there is to work out.
        const std::uint32_t colour = colourOf(taps[0]);
        if (colour == colourOf(taps[1]) && colour == colourOf(taps[2]) && colour == colourOf(taps[3])) {
            const int alpha = taps[0][3] * weights[0] + taps[1][3] * weights[1] + taps[2][3] * weights[2] + taps[3][3] * weights[3];
            if (alpha == 0) return transparent(px);
            for (int c = 0; c < 3; ++c) px[c] = scaled(taps[0][c], mod[static_cast<std::size_t>(c)]);
            px[3] = scaled((alpha + 32768) >> 16, mod[3]);
            return;
        }
    }
    int alpha = 0; // up to 255 << 16
    bool opaque = true;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!taps[k] || weights[k] == 0) continue;
        alpha += taps[k][3] * weights[k];
        opaque = opaque && taps[k][3] == 255;
    }
    if (alpha == 0) return transparent(px);
    if (opaque) {
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (std::size_t k = 0; k < 4; ++k)
                if (taps[k] && weights[k]) sum += taps[k][c] * weights[k];
            px[c] = scaled((sum + 32768) >> 16, mod[static_cast<std::size_t>(c)]);
        }
    } else {
        // Premultiplied, so that the transparency around the picture softens its edge
        // without darkening it.
        const float perAlpha = 1.0f / static_cast<float>(alpha);
        for (int c = 0; c < 3; ++c) {
            float sum = 0;
            for (std::size_t k = 0; k < 4; ++k)
                if (taps[k] && weights[k]) sum += static_cast<float>(taps[k][c] * taps[k][3]) * static_cast<float>(weights[k]);
            px[c] = scaled(std::min(255, static_cast<int>(sum * perAlpha + 0.5f)), mod[static_cast<std::size_t>(c)]);
        }
    }
    px[3] = scaled((alpha + 32768) >> 16, mod[3]);
}

std::array<int, 4> weightsOf(int fu, int fv) { return {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv}; }

// x / 255 rounded, for x from 0 to 255 * 255, in each 16-bit half of `lanes` at once.
inline std::uint32_t per255(std::uint32_t lanes)
{
    const std::uint32_t t = lanes + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A straight-alpha pixel over an opaque one (its fourth byte is left as it was).
inline void blendOver(const std::uint8_t* px, std::uint8_t* onto)
{
    const std::uint32_t a = px[3];
    if (a == 0) return;
    if (a == 255) {
        onto[0] = px[0], onto[1] = px[1], onto[2] = px[2];
        return;
    }
    const std::uint32_t from02 = px[0] | static_cast<std::uint32_t>(px[2]) << 16, onto02 = onto[0] | static_cast<std::uint32_t>(onto[2]) << 16;
    const std::uint32_t mixed02 = per255(from02 * a + onto02 * (255 - a));
    const std::uint32_t mixed1 = per255(px[1] * a + onto[1] * (255 - a));
    onto[0] = static_cast<std::uint8_t>(mixed02);
    onto[1] = static_cast<std::uint8_t>(mixed1);
    onto[2] = static_cast<std::uint8_t>(mixed02 >> 16);
}

// Where the picture's pixels are, and the rows and taps around a sampling point.
struct Source {
    const PixelsView& from;
    int left, top, right, bottom;

    Source(const PixelsView& picture, const Turn& turn)
        : from(picture), left(std::max(0, static_cast<int>(std::floor(turn.srcX)))), top(std::max(0, static_cast<int>(std::floor(turn.srcY)))),
          right(std::min(picture.w, static_cast<int>(std::ceil(turn.srcX + turn.srcW)))),
          bottom(std::min(picture.h, static_cast<int>(std::ceil(turn.srcY + turn.srcH))))
    {
    }
    const std::uint8_t* row(int y) const { return y >= top && y < bottom ? from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch : nullptr; }
    bool nearby(int u0, int v0) const { return u0 >= left - 1 && u0 < right && v0 >= top - 1 && v0 < bottom; }
    std::array<const std::uint8_t*, 4> taps(const std::uint8_t* upper, const std::uint8_t* lower, int u0) const
    {
        const bool l = u0 >= left, r = u0 + 1 < right;
        return {upper && l ? upper + u0 * 4 : nullptr, upper && r ? upper + (u0 + 1) * 4 : nullptr, lower && l ? lower + u0 * 4 : nullptr,
                lower && r ? lower + (u0 + 1) * 4 : nullptr};
    }
};

// The common cases of sample(), worked out in place: four taps inside the picture, all opaque
// (a picture scaled) or all one colour (a glow). False for any other, left to sample().
[[gnu::always_inline]] inline bool sampleInside(const Source& source, const std::uint8_t* upper, const std::uint8_t* lower, int u0, int fu, int fv,
                                                const Mods& mod, std::uint8_t* px)
{
    if (!upper || !lower || u0 < source.left || u0 + 1 >= source.right) return false;
    const std::uint8_t* a = upper + u0 * 4;
    const std::uint8_t* b = a + 4;
    const std::uint8_t* c = lower + u0 * 4;
    const std::uint8_t* d = c + 4;
    const int w0 = (256 - fu) * (256 - fv), w1 = fu * (256 - fv), w2 = (256 - fu) * fv, w3 = fu * fv;
    if ((a[3] & b[3] & c[3] & d[3]) == 255) {
        for (std::size_t k = 0; k < 3; ++k) px[k] = scaled((a[k] * w0 + b[k] * w1 + c[k] * w2 + d[k] * w3 + 32768) >> 16, mod[k]);
        px[3] = mod[3];
        return true;
    }
    const std::uint32_t colour = colourOf(a);
    if (colour != colourOf(b) || colour != colourOf(c) || colour != colourOf(d)) return false;
    const int alpha = a[3] * w0 + b[3] * w1 + c[3] * w2 + d[3] * w3;
    if (alpha == 0) {
        transparent(px);
        return true;
    }
    for (std::size_t k = 0; k < 3; ++k) px[k] = scaled(a[k], mod[k]);
    px[3] = scaled((alpha + 32768) >> 16, mod[3]);
    return true;
}

// (Truncating from a positive offset floors: the coordinates here are within a few picture
// sizes of it, which are at most 4096.)
int floorOf(float v) { return static_cast<int>(v + 16384.0f) - 16384; }

template <Meets meets>
void put(const std::uint8_t* sampled, std::uint8_t* target)
{
    if constexpr (meets == Meets::BlendsOver) blendOver(sampled, target);
    else std::copy(sampled, sampled + 4, target);
}

// Samples kept from the row above and the pixel before, where a picture is drawn at two and
// a half times its size or more (a burst of light over the screen): each source pixel then
// covers several target pixels, and one sample for four of them looks the same.
struct Coarse {
    bool on = false;
    std::vector<std::array<std::uint8_t, 4>> row;
    std::vector<std::uint8_t> inside;
};

// One row of the target: `sampleAt(x, out)` works out a pixel, false where it is outside the
// picture.
template <Meets meets, class SampleAt>
void drawRow(std::uint8_t* out, int width, bool rowAbove, Coarse& coarse, const SampleAt& sampleAt)
{
    for (int x = 0; x < width; ++x) {
        std::uint8_t* target = out + x * 4;
        const auto at = static_cast<std::size_t>(x);
        bool inside = false;
        std::uint8_t sampled[4] = {0, 0, 0, 0};
        if (coarse.on && rowAbove) {
            inside = coarse.inside[at];
            std::copy(coarse.row[at].begin(), coarse.row[at].end(), sampled);
        } else if (coarse.on && (x & 1) && coarse.inside[at - 1]) {
            inside = true;
            std::copy(coarse.row[at - 1].begin(), coarse.row[at - 1].end(), sampled);
        } else {
            inside = sampleAt(x, sampled);
        }
        if (coarse.on && !rowAbove) {
            coarse.inside[at] = inside;
            std::copy(sampled, sampled + 4, coarse.row[at].begin());
        }
        if (inside) put<meets>(sampled, target);
        else if constexpr (meets == Meets::Replaces) transparent(target);
    }
}

// A copy at its own size, on whole pixels (a card fading in, a tinted picture): each target
// pixel is one source pixel, its bytes looked up in a table of the tint.
bool onWholePixels(const Turn& turn)
{
    const auto whole = [](float v) { return v == std::floor(v); };
    return turn.degrees == 0 && turn.w == turn.srcW && turn.h == turn.srcH && whole(turn.x) && whole(turn.y) && whole(turn.srcX) &&
           whole(turn.srcY) && whole(turn.srcW) && whole(turn.srcH);
}

// Each byte value times its factor / 255, for each byte of a pixel.
using ByteTables = std::array<std::array<std::uint8_t, 256>, 4>;
ByteTables tablesOf(const Mods& mod)
{
    ByteTables times{};
    for (std::size_t c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) times[c][static_cast<std::size_t>(v)] = scaled(v, mod[c]);
    return times;
}

template <Meets meets>
void drawPixelForPixel(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool)
{
    const ByteTables times = tablesOf(turn.mod);
    const Source source(from, turn);
    const int shiftX = static_cast<int>(turn.srcX - turn.x) + atX, shiftY = static_cast<int>(turn.srcY - turn.y) + atY;
    forEachBand(worthSharing(pool, to.w, to.h) ? pool : nullptr, to.h, 16, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
            const std::uint8_t* row = source.row(y + shiftY);
            for (int x = 0; x < to.w; ++x, out += 4) {
                const int u = x + shiftX;
                if (!row || u < source.left || u >= source.right) {
                    if constexpr (meets == Meets::Replaces) transparent(out);
                    continue;
                }
                const std::uint8_t* in = row + u * 4;
                const std::uint8_t px[4] = {times[0][in[0]], times[1][in[1]], times[2][in[2]], times[3][in[3]]};
                put<meets>(px, out);
            }
        }
    });
}

template <Meets meets>
void drawInto(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool)
{
    if (onWholePixels(turn)) return drawPixelForPixel<meets>(from, turn, to, atX, atY, pool);
    const Source source(from, turn);
    const double perX = turn.srcW / turn.w, perY = turn.srcH / turn.h;
    const bool coarse = perX <= 0.4 && perY <= 0.4;
    const auto rowOfV = [&](float v, int& v0, int& fv) {
        v0 = floorOf(v);
        fv = static_cast<int>((v - static_cast<float>(v0)) * 256);
    };
    const auto bands = [&](const auto& rows) {
        forEachBand(worthSharing(pool, to.w, to.h) ? pool : nullptr, to.h, 16, [&](int y0, int y1) {
            Coarse kept;
            kept.on = coarse;
            if (coarse) kept.row.resize(static_cast<std::size_t>(to.w)), kept.inside.resize(static_cast<std::size_t>(to.w));
            for (int y = y0; y < y1; ++y) rows(y, (y - y0) & 1, kept);
        });
    };
    if (turn.degrees == 0) {
        // Unturned, every row meets the same source columns: worked out once.
        std::vector<int> columns(static_cast<std::size_t>(to.w)), fractions(static_cast<std::size_t>(to.w));
        for (int x = 0; x < to.w; ++x) {
            const auto u = static_cast<float>(turn.srcX + (atX + x + 0.5 - turn.x) * perX - 0.5);
            columns[static_cast<std::size_t>(x)] = floorOf(u);
            fractions[static_cast<std::size_t>(x)] = static_cast<int>((u - static_cast<float>(floorOf(u))) * 256);
        }
        bands([&](int y, bool rowAbove, Coarse& kept) {
            int v0 = 0, fv = 0;
            rowOfV(static_cast<float>(turn.srcY + (atY + y + 0.5 - turn.y) * perY - 0.5), v0, fv);
            const std::uint8_t* upper = source.row(v0);
            const std::uint8_t* lower = source.row(v0 + 1);
            drawRow<meets>(to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch, to.w, rowAbove, kept, [&](int x, std::uint8_t* sampled) {
                const int u0 = columns[static_cast<std::size_t>(x)];
                if (!source.nearby(u0, v0)) return false;
                const int fu = fractions[static_cast<std::size_t>(x)];
                if (!sampleInside(source, upper, lower, u0, fu, fv, turn.mod, sampled))
                    sample(source.taps(upper, lower, u0), weightsOf(fu, fv), turn.mod, sampled);
                return true;
            });
        });
        return;
    }
    const double a = turn.degrees * std::numbers::pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    const double cx = turn.x + turn.w / 2.0, cy = turn.y + turn.h / 2.0;
    // Target pixel centre to source coordinates: turned back, then scaled; along a row both
    // move by a constant step.
    const auto stepU = static_cast<float>(cosA * perX), stepV = static_cast<float>(-sinA * perY);
    bands([&](int y, bool rowAbove, Coarse& kept) {
        const double dy = atY + y + 0.5 - cy, dx0 = atX + 0.5 - cx;
        const auto u = static_cast<float>(turn.srcX + (dx0 * cosA + dy * sinA + turn.w / 2.0) * perX - 0.5);
        const auto v = static_cast<float>(turn.srcY + (-dx0 * sinA + dy * cosA + turn.h / 2.0) * perY - 0.5);
        drawRow<meets>(to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch, to.w, rowAbove, kept, [&](int x, std::uint8_t* sampled) {
            const float ux = u + stepU * static_cast<float>(x), vx = v + stepV * static_cast<float>(x);
            const int u0 = floorOf(ux);
            int v0 = 0, fv = 0;
            rowOfV(vx, v0, fv);
            if (!source.nearby(u0, v0)) return false;
            const int fu = static_cast<int>((ux - static_cast<float>(u0)) * 256);
            const std::uint8_t* upper = source.row(v0);
            const std::uint8_t* lower = source.row(v0 + 1);
            if (!sampleInside(source, upper, lower, u0, fu, fv, turn.mod, sampled))
                sample(source.taps(upper, lower, u0), weightsOf(fu, fv), turn.mod, sampled);
            return true;
        });
    });
}

} // namespace

void tintInPlace(const PixelsView& pixels, const std::array<std::uint8_t, 4>& mod, WorkerPool* pool)
{
    const ByteTables times = tablesOf(mod);
    forEachBand(worthSharing(pool, pixels.w, pixels.h) ? pool : nullptr, pixels.h, 16, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* px = pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
            for (int x = 0; x < pixels.w; ++x, px += 4)
                for (std::size_t c = 0; c < 4; ++c) px[c] = times[c][px[c]];
        }
    });
}

void drawTurned(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool, Meets meets)
{
    if (turn.w <= 0 || turn.h <= 0 || turn.srcW <= 0 || turn.srcH <= 0) return;
    if (meets == Meets::Replaces) drawInto<Meets::Replaces>(from, turn, to, atX, atY, pool);
    else drawInto<Meets::BlendsOver>(from, turn, to, atX, atY, pool);
}

} // namespace skirmbox::sdl
