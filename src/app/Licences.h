// The licence texts built into the binary (cmake/Licences.cmake embeds them at build time).
#pragma once

#include <string_view>

namespace skirmbox::app {

// The game's own licence.
std::string_view gameLicenceText();
// The licences of the libraries the game is built with: the JSON library, SDL2, SDL2_ttf,
// zlib and FreeType.
std::string_view libraryLicenceText();

} // namespace skirmbox::app
