#include "frontend/sdl/BrowserLoop.h"

#if defined(__EMSCRIPTEN__)
#include "frontend/sdl/BrowserKeyboard.h"
#include "frontend/sdl/GameSession.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

// The page's store, in web/storage.js: each call sends the file's state as it is now (its
// bytes, or its absence); the store keeps the changes in the order they were sent.
EM_JS(void, skirmbox_store_file, (const char* path), { Module.skirmboxStorage.keep(UTF8ToString(path)); });
EM_JS(int, skirmbox_store_busy, (), { return Module.skirmboxStorage.busy() ? 1 : 0; });
// The reason the store could not keep a file, once, or null; the caller frees it.
EM_JS(char*, skirmbox_store_failure, (const char* path), {
    const failure = Module.skirmboxStorage.takeFailure(UTF8ToString(path));
    return failure ? stringToNewUTF8(failure) : 0;
});

namespace skirmbox::sdl {
namespace {

GameSession* running = nullptr;

void frame()
{
    try {
        if (!running->step()) emscripten_cancel_main_loop();
    } catch (const std::exception& e) {
        // As the desktop ends the game with the reason: the page shows it with a reload.
        std::cerr << "skirmbox: " << e.what() << "\n";
        std::abort();
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*)
{
    if (event->hidden) running->toBackground();
    else running->toForeground();
    return EM_FALSE;
}

} // namespace

SDL_Point browserCanvasSize()
{
    double w = 0, h = 0;
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 || h < 1) return {390, 844};
    return {static_cast<int>(w), static_cast<int>(h)};
}

void keepInBrowserStorage(engine::DataDir& dataDir)
{
    dataDir.setChangeHook([folder = dataDir.path()](std::string_view name) -> std::optional<std::string> {
        const std::string path = (folder / std::filesystem::path(name)).string();
        std::optional<std::string> reason;
        if (char* failure = skirmbox_store_failure(path.c_str())) {
            reason = std::string("the browser did not keep the last change (") + failure + ")";
            std::free(failure);
        }
        skirmbox_store_file(path.c_str());
        return reason;
    });
}

void runInBrowser(GameSession& session, std::chrono::steady_clock::time_point started)
{
    running = &session;
    // Nothing a change shows is drawn before the store has it: a closed tab keeps what the
    // player saw.
    session.holdWhile([] { return skirmbox_store_busy() != 0; });
    // (A closing page reaches the game as SDL's app-terminating event, which saves.)
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    session.start(started);
    emscripten_set_main_loop(frame, 0, EM_FALSE);
}

} // namespace skirmbox::sdl

// The page's back gesture or key: the game closes its top view, as with Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void skirmbox_back()
{
    skirmbox::sdl::pushKeyPress(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
}
#endif
