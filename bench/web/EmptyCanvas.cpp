// The yardstick of the web benchmark: a page that opens an SDL window on its canvas the way
// the game does, clears it to the game's background at every animation frame and says when
// its first frame is drawn, with nothing of the game in it.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

SDL_Renderer* renderer = nullptr;

void frame()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x1b, 0x14, 0x3c, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace

int main()
{
    const Uint64 started = SDL_GetTicks64();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    double w = 390, h = 844;
    emscripten_get_element_css_size("#canvas", &w, &h);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(w),
                                          static_cast<int>(h), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    frame();
    SDL_Log("first frame drawn %u ms after start", static_cast<unsigned>(SDL_GetTicks64() - started));
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
