#pragma once
// A picture in memory and SDL's software renderer drawing into it: what `skirmbox shot`
// draws with, and what the frame benchmark measures. The picture is ARGB8888, and the view
// makes its art in that format and its text in the byte order it has in the window: SDL 2's
// software blitters have their fast paths (with the same arithmetic as their generic one)
// for such targets only, so a frame takes them all and its pixels are those the renderer
// gives into any other picture.
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Sdl.h"

#include <string>

namespace skirmbox::sdl {

class OffScreen {
public:
    // From 1x1 to 8192x8192; check ok().
    OffScreen(int width, int height);
    ~OffScreen();
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* picture() const { return surface_; }
    // The formats a view drawing into this picture makes its textures in.
    static SceneView::TextureFormats textureFormats() { return {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

} // namespace skirmbox::sdl
