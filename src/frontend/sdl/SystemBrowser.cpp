#include "frontend/sdl/SystemBrowser.h"

#include "frontend/sdl/Sdl.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// A new tab that cannot reach back into the game's page (SDL's own opener leaves it that
// way), and told nothing of where it was opened from.
EM_JS(void, skirmbox_open_tab, (const char* address), { window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer'); });
#endif

namespace skirmbox::sdl {

void SystemBrowser::open(const std::string& address)
{
#if defined(__EMSCRIPTEN__)
    skirmbox_open_tab(address.c_str());
#else
    // SDL answers 0 even when no browser is installed: only a refusal is worth a line.
    if (SDL_OpenURL(address.c_str()) != 0) log_.write(std::string("link: the system could not open it (") + SDL_GetError() + ")");
#endif
}

} // namespace skirmbox::sdl
