#pragma once
// The phone's on-screen keyboard for the game's text field in a browser page. A phone raises
// its keyboard only for a focused text element of the page, and its keyboard sends no key
// presses that SDL would turn into text; so the page keeps an invisible text input of its
// own (web/page.js, Module.skirmboxKeyboard) over the field the game draws, and what is
// typed into it reaches the game as SDL's text, backspace and Enter events.
#if defined(__EMSCRIPTEN__)
#include "frontend/sdl/Sdl.h"

namespace skirmbox::sdl {

// Raises the keyboard for a field drawn at `field`, in the renderer's pixels.
void showBrowserKeyboard(const SDL_Rect& field);

// Puts the keyboard away: no field has the game's focus.
void hideBrowserKeyboard();

// A key pressed and let go, as SDL would report it.
void pushKeyPress(SDL_Keycode key, SDL_Scancode scancode);

} // namespace skirmbox::sdl
#endif
