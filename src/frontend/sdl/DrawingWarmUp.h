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
    static constexpr int kShapes = 4;                 // each side a power of two or not
    static constexpr int kPictureKinds = 3 * kShapes; // three formats, each in every shape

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
    // Pictures of each format, each side sized as a power of two or not (drivers sample the
    // two differently, and a line of text is often one and not the other), and the layers
    // drawn into.
    SDL_Texture* pictures_[kPictureKinds] = {};
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* composed_ = nullptr;
};

} // namespace skirmbox::sdl
