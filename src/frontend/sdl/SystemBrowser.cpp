#include "frontend/sdl/SystemBrowser.h"

#include "frontend/sdl/Sdl.h"

namespace skirmbox::sdl {

void SystemBrowser::open(const std::string& address)
{
    // SDL answers 0 even when no browser is installed: only a refusal is worth a line.
    if (SDL_OpenURL(address.c_str()) != 0) log_.write(std::string("link: the system could not open it (") + SDL_GetError() + ")");
}

} // namespace skirmbox::sdl
