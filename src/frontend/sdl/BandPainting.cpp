#include "frontend/sdl/BandPainting.h"

#include <algorithm>
#include <cstring>

namespace skirmbox::sdl {

std::vector<std::uint8_t> paintInBands(int w, int h, const Painter& paint, WorkerPool* pool)
{
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(h));
    constexpr std::size_t kBandFloatBytes = 1u << 20;
    int bandRows = std::max(1, static_cast<int>(kBandFloatBytes / (rowBytes * sizeof(float))));
    // Below this a picture is painted faster than the helpers are woken.
    constexpr long kWorthSharing = 128 * 128;
    const bool share = pool && static_cast<long>(w) * h >= kWorthSharing;
    if (share) {
        // A few bands a thread, so that one slow band (the busy middle of a picture) does not
        // keep the others waiting.
        const int bands = static_cast<int>(pool->threads() + 1) * 3;
        bandRows = std::min(bandRows, std::max(8, (h + bands - 1) / bands));
    }
    const int count = (h + bandRows - 1) / bandRows;
    const auto paintBand = [&](std::size_t index) {
        const int first = static_cast<int>(index) * bandRows;
        const std::vector<std::uint8_t> band = paint(w, h, first, std::min(h, first + bandRows)).rgba();
        std::memcpy(&pixels[static_cast<std::size_t>(first) * rowBytes], band.data(), band.size());
    };
    if (share) {
        pool->run(static_cast<std::size_t>(count), paintBand);
    } else {
        for (int i = 0; i < count; ++i) paintBand(static_cast<std::size_t>(i));
    }
    return pixels;
}

} // namespace skirmbox::sdl
