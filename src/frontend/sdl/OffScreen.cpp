#include "frontend/sdl/OffScreen.h"

namespace skirmbox::sdl {

OffScreen::OffScreen(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error_ = "the picture's size must be from 1x1 to 8192x8192";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) error_ = std::string("renderer: ") + SDL_GetError();
}

OffScreen::~OffScreen()
{
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

} // namespace skirmbox::sdl
