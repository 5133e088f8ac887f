#include "frontend/sdl/BrowserKeyboard.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstring>
#include <initializer_list>

EM_JS(void, skirmbox_keyboard_show, (int x, int y, int w, int h), { Module.skirmboxKeyboard.show(x, y, w, h); });
EM_JS(void, skirmbox_keyboard_hide, (), { Module.skirmboxKeyboard.hide(); });

namespace skirmbox::sdl {

void pushKeyPress(SDL_Keycode key, SDL_Scancode scancode)
{
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
}

namespace {

bool continuesCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

void showBrowserKeyboard(const SDL_Rect& field) { skirmbox_keyboard_show(field.x, field.y, field.w, field.h); }

void hideBrowserKeyboard() { skirmbox_keyboard_hide(); }

} // namespace skirmbox::sdl

// Text the player typed into the page's input, as UTF-8. An SDL text event holds fewer bytes
// than a pasted name may have, so longer text goes in several, each cut between characters.
extern "C" EMSCRIPTEN_KEEPALIVE void skirmbox_type_text(const char* text)
{
    constexpr std::size_t room = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    std::size_t left = std::strlen(text);
    while (left > 0) {
        std::size_t take = left < room ? left : room;
        while (take < left && take > 0 && skirmbox::sdl::continuesCodePoint(text[take])) --take;
        if (take == 0) return; // (not UTF-8: no character fits)
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
        std::memcpy(event.text.text, text, take);
        SDL_PushEvent(&event);
        text += take;
        left -= take;
    }
}

// The keyboard's erase key: one character before the caret, as Backspace.
extern "C" EMSCRIPTEN_KEEPALIVE void skirmbox_erase() { skirmbox::sdl::pushKeyPress(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); }

// The keyboard's done key, as Enter.
extern "C" EMSCRIPTEN_KEEPALIVE void skirmbox_enter() { skirmbox::sdl::pushKeyPress(SDLK_RETURN, SDL_SCANCODE_RETURN); }
#endif
