#pragma once
// A picture turned and scaled by our own code, for the software renderer: SDL's makes a
// scaled, a turned and a masking copy of the picture at its full drawn size for each turned
// copy (28 MiB for one frame of a mega box's opening burst). This samples the picture
// straight into the pixels where it lands, bilinearly, the rows spread over a pool.
#include "frontend/sdl/Stretch.h"
#include "frontend/sdl/WorkerPool.h"

#include <array>
#include <cstdint>

namespace skirmbox::sdl {

struct Turn {
    // The part of the source picture to draw, in its pixels.
    float srcX, srcY, srcW, srcH;
    // Where it is drawn before turning, in the target's pixels; it turns about its centre.
    float x, y, w, h;
    double degrees; // clockwise on the screen
    // Each byte of a source pixel is multiplied by its factor / 255 (in the pixels' byte order;
    // the alpha is the fourth byte).
    std::array<std::uint8_t, 4> mod{0xff, 0xff, 0xff, 0xff};
};

// The smallest whole-pixel rectangle (x, y, w, h) holding the turned picture.
std::array<int, 4> turnedBounds(const Turn& turn);

// How the turned picture meets `to`: it replaces it (over transparency: straight alpha), or
// it is blended over it (what was there is opaque: its fourth byte is left as it was).
enum class Meets { Replaces, BlendsOver };

// Draws into `to`, which holds the target's pixels from (atX, atY) on, in the byte order of
// `from`.
void drawTurned(const PixelsView& from, const Turn& turn, const PixelsView& to, int atX, int atY, WorkerPool* pool,
                Meets meets = Meets::Replaces);

// Multiplies each byte of the pixels by its factor / 255 (in their byte order), as a tinted
// copy would.
void tintInPlace(const PixelsView& pixels, const std::array<std::uint8_t, 4>& mod, WorkerPool* pool);

} // namespace skirmbox::sdl
