#pragma once
// Painting a picture in horizontal bands. A band's floats are little memory where a whole
// picture's would be many MiB for a moment, and the bands of a big picture are painted on
// several cores at once: the first frame of a screen paints a few screen-sized pictures.
#include "frontend/sdl/Canvas.h"
#include "frontend/sdl/WorkerPool.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skirmbox::sdl {

// Paints the rows from `firstRow` to before `endRow` of a w x h picture (see Canvas). It is
// called from several threads at once, each time for another band.
using Painter = std::function<Canvas(int w, int h, int firstRow, int endRow)>;

// The w x h picture as straight-alpha RGBA8, row by row. With no pool, on this thread only.
std::vector<std::uint8_t> paintInBands(int w, int h, const Painter& paint, WorkerPool* pool);

} // namespace skirmbox::sdl
