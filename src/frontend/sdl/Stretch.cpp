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
    // Down first, a whole source row at a time (which the compiler makes vector code), then
    // across: the same sums as taking the four pixels at once, with no rounding in between.
    const std::size_t rowValues = static_cast<std::size_t>(from.w) * 4;
    const auto stretchRows = [&](int y0, int y1) {
        std::vector<std::uint16_t> mixed(rowValues);
        for (int y = y0; y < y1; ++y) {
            const Tap& d = down[static_cast<std::size_t>(y)];
            const std::uint8_t* upper = row(from, d.first);
            const std::uint8_t* lower = row(from, d.second);
            const int keep = 256 - d.weight, take = d.weight;
            for (std::size_t i = 0; i < rowValues; ++i) mixed[i] = static_cast<std::uint16_t>(upper[i] * keep + lower[i] * take);
            std::uint8_t* out = row(to, y);
            for (int x = 0; x < to.w; ++x) {
                const Tap& a = across[static_cast<std::size_t>(x)];
                const std::uint16_t* left = &mixed[static_cast<std::size_t>(a.first) * 4];
                const std::uint16_t* right = &mixed[static_cast<std::size_t>(a.second) * 4];
                for (int c = 0; c < 4; ++c)
                    out[x * 4 + c] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(left[c]) * static_cast<std::uint32_t>(256 - a.weight) +
                                                                static_cast<std::uint32_t>(right[c]) * static_cast<std::uint32_t>(a.weight) + 32768) >>
                                                               16);
            }
        }
    };
    forEachBand(worthSharing(pool, to.w, to.h) ? pool : nullptr, to.h, 32, stretchRows);
}

} // namespace skirmbox::sdl
