#pragma once
// Some graphics drivers make each combination of drawing state into machine code the first
// time it is drawn with (Mesa's software GL takes 30-60 ms for one): the first frame of a
// screen that copies a new kind of picture, or draws into a composed layer for the first
// time, then stalls. Each kind a frame draws is drawn once here, one a turn while the loading
// screen is up, into a corner that the next frame covers and into a small layer of its own.
// (Mesa keeps what it made on disk, so later starts find it made.) SDL's software renderer
// has nothing to warm up.
#include "frontend/sdl/Sdl.h"

#include <cstddef>

namespace skirmbox::sdl {

class DrawingWarmUp {
public:
    static constexpr int kPictureKinds = 6; // three formats, each at two sizes

    // The pixel formats of the art, the text and the composed layers the view draws with.
    DrawingWarmUp(SDL_Renderer* renderer, Uint32 art, Uint32 text, Uint32 screen);
    ~DrawingWarmUp();
    DrawingWarmUp(const DrawingWarmUp&) = delete;
    DrawingWarmUp& operator=(const DrawingWarmUp&) = delete;

    // Draws the next kind and waits until it is drawn; false once all are.
    bool step();

private:
    void draw(std::size_t kind);

    SDL_Renderer* renderer_;
    bool needed_ = false;
    std::size_t next_ = 0;
    // Pictures of each format, sized both as a power of two and not (drivers sample the two
    // differently), and the layers drawn into.
    SDL_Texture* pictures_[kPictureKinds] = {};
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* composed_ = nullptr;
};

} // namespace skirmbox::sdl
