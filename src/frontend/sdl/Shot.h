#pragma once
// Pictures of the scene without a window: the same drawing as the window's, made by SDL's
// software renderer into a surface of the size asked for and written as a PNG.
#include <filesystem>
#include <string>

namespace skirmbox {
class GameScene;
}

namespace skirmbox::sdl {

// Draws the scene as it is now into `out`; returns false with the reason in `error`.
bool writeShot(GameScene& game, const std::filesystem::path& out, int width, int height, std::string& error);

} // namespace skirmbox::sdl
