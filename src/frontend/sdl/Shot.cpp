/*
 * Draws a game's scene once into an off-screen picture and saves it as a PNG. The view renders
 * into the picture's surface, whose pixels are then converted to RGBA and handed to the PNG
 * writer. Failures come back as false with the reason in the error string.
 */
#include "frontend/sdl/Shot.h"

#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/OffScreen.h"
#include "frontend/sdl/PngFile.h"
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Sdl.h"
#include "scene/GameScene.h"

#include <vector>

namespace skirmbox::sdl {
namespace {

bool writePicture(SDL_Surface* picture, const std::filesystem::path& out, std::string& error)
{
    // Rows are packed at width * 4 bytes, whatever the surface's own pitch.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture->w) * static_cast<std::size_t>(picture->h) * 4);
    if (SDL_LockSurface(picture) != 0) {
        error = std::string("cannot write ") + out.string() + ": " + SDL_GetError();
        return false;
    }
    const int converted = SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels, picture->pitch,
                                            SDL_PIXELFORMAT_RGBA32, rgba.data(), picture->w * 4);
    SDL_UnlockSurface(picture);
    if (converted != 0) {
        error = std::string("cannot write ") + out.string() + ": " + SDL_GetError();
        return false;
    }
    return writePng(out, rgba, picture->w, picture->h, error);
}

} // namespace

bool writeShot(GameScene& game, const std::filesystem::path& out, int width, int height, std::string& error)
{
    // At the upper bound the RGBA copy alone takes 8192 * 8192 * 4 bytes, 256 MiB.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "the picture's size must be from 1x1 to 8192x8192";
        return false;
    }
    // Fonts already started by the caller stay up afterwards.
    const bool ttfWasUp = TTF_WasInit() > 0;
    if (!ttfWasUp && TTF_Init() != 0) {
        error = std::string("fonts: ") + TTF_GetError();
        return false;
    }
    bool written = false;
    {
        OffScreen picture(width, height);
        if (!picture.ok()) {
            error = picture.error();
        } else {
            {
                // This inner scope destroys the view, then the art and fonts, while the renderer
                // and the font library still exist.
                Fonts fonts;
                Art art(&game.content(), &fonts);
                SceneView view(game.scene(), picture.renderer(), fonts, art);
                view.setTextureFormats(OffScreen::textureFormats());
                view.setPictureDrawnInto(picture.picture());
                view.draw(0);
                // SDL may queue drawing commands, so they are carried out before the surface's
                // pixels are read directly.
                SDL_RenderFlush(picture.renderer());
            }
            written = writePicture(picture.picture(), out, error);
        }
    }
    if (!ttfWasUp) TTF_Quit();
    return written;
}

} // namespace skirmbox::sdl
