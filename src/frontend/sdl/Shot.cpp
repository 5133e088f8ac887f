#include "frontend/sdl/Shot.h"

#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/OffScreen.h"
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Sdl.h"
#include "scene/GameScene.h"

namespace skirmbox::sdl {

bool writeShot(GameScene& game, const std::filesystem::path& out, int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "the picture's size must be from 1x1 to 8192x8192";
        return false;
    }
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
                Fonts fonts;
                Art art(&game.content(), &fonts);
                SceneView view(game.scene(), picture.renderer(), fonts, art);
                view.setTextureFormats(OffScreen::textureFormats());
                view.draw(0);
                SDL_RenderFlush(picture.renderer());
            }
            written = IMG_SavePNG(picture.picture(), out.string().c_str()) == 0;
            if (!written) error = std::string("cannot write ") + out.string() + ": " + IMG_GetError();
        }
    }
    if (!ttfWasUp) TTF_Quit();
    return written;
}

} // namespace skirmbox::sdl
