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
    const bool share = worthSharing(pool, w, h);
    if (share) {
        // A few bands a thread, so that one slow band (the busy middle of a picture) does not
        // keep the others waiting.
        const int bands = static_cast<int>(pool->threads() + 1) * 3;
        bandRows = std::min(bandRows, std::max(8, (h + bands - 1) / bands));
    }
    forEachBand(share ? pool : nullptr, h, bandRows, [&](int first, int end) {
        const std::vector<std::uint8_t> band = paint(w, h, first, end).rgba();
        std::memcpy(&pixels[static_cast<std::size_t>(first) * rowBytes], band.data(), band.size());
    });
    return pixels;
}

} // namespace skirmbox::sdl
