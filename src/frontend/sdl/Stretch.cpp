#include "frontend/sdl/Stretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skirmbox::sdl {
namespace {

// Where an output pixel's centre falls between two source pixels, in 1/256ths.
struct Tap {
    int first, second, weight; // the weight of `second`
};

std::vector<Tap> taps(int from, int to)
{
    std::vector<Tap> out(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
        const int first = static_cast<int>(at);
        out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1), static_cast<int>(std::lround((at - first) * 256))};
    }
    return out;
}

} // namespace

void stretchLinear(const PixelsView& from, const PixelsView& to, WorkerPool* pool)
{
    const std::vector<Tap> across = taps(from.w, to.w), down = taps(from.h, to.h);
    const auto row = [&](const PixelsView& v, int y) { return v.pixels + static_cast<std::ptrdiff_t>(y) * v.pitch; };
    const auto stretchRows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const Tap& d = down[static_cast<std::size_t>(y)];
            const std::uint8_t* upper = row(from, d.first);
            const std::uint8_t* lower = row(from, d.second);
            std::uint8_t* out = row(to, y);
            for (int x = 0; x < to.w; ++x) {
                const Tap& a = across[static_cast<std::size_t>(x)];
                const std::uint8_t* p00 = upper + a.first * 4;
                const std::uint8_t* p01 = upper + a.second * 4;
                const std::uint8_t* p10 = lower + a.first * 4;
                const std::uint8_t* p11 = lower + a.second * 4;
                for (int c = 0; c < 4; ++c) {
                    const int top = p00[c] * (256 - a.weight) + p01[c] * a.weight;
                    const int bottom = p10[c] * (256 - a.weight) + p11[c] * a.weight;
                    out[x * 4 + c] = static_cast<std::uint8_t>((top * (256 - d.weight) + bottom * d.weight + 32768) >> 16);
                }
            }
        }
    };
    constexpr int kBandRows = 32;
    const int bands = (to.h + kBandRows - 1) / kBandRows;
    const auto band = [&](std::size_t i) {
        const int y0 = static_cast<int>(i) * kBandRows;
        stretchRows(y0, std::min(to.h, y0 + kBandRows));
    };
    if (pool && static_cast<long>(to.w) * to.h >= 128L * 128L) {
        pool->run(static_cast<std::size_t>(bands), band);
    } else {
        stretchRows(0, to.h);
    }
}

} // namespace skirmbox::sdl
