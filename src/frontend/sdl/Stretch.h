#pragma once
// Stretching a 32-bit picture with bilinear filtering, each channel alike (so any byte order
// of the four channels will do), the rows spread over a pool's threads: a screen-sized
// picture stretched from half its size is a few milliseconds of the first frame otherwise.
#include "frontend/sdl/WorkerPool.h"

#include <cstdint>

namespace skirmbox::sdl {

struct PixelsView {
    std::uint8_t* pixels;
    int w, h, pitch; // pitch in bytes
};

// Fills `to` from `from` (neither empty). With no pool, on this thread only.
void stretchLinear(const PixelsView& from, const PixelsView& to, WorkerPool* pool);

} // namespace skirmbox::sdl
