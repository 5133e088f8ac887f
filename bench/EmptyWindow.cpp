// An empty SDL window: the baseline of the window's process-level figures (start to first
// frame, peak memory). It starts SDL's video as the game does, opens a window of the size
// the game picks with a renderer made the same way (SDL_RENDER_DRIVER chooses it for both),
// clears it, presents once and logs the moment as the game does, from the start of main:
// "first frame drawn N ms after start". With --hold SECONDS it then waits that long (or
// until it is closed) before it exits, so that its memory can be read while it runs. With
// --one-picture it also copies one small translucent, tinted picture, as every frame of the
// game does: what the renderer's driver takes for drawing pictures at all (Mesa's software
// rasteriser, for one, compiles their shaders with LLVM).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const auto started = std::chrono::steady_clock::now();
    double holdSeconds = 0;
    bool onePicture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--hold" && i + 1 < argc) holdSeconds = std::atof(argv[++i]);
        if (std::string_view(argv[i]) == "--one-picture") onePicture = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no display: %s", SDL_GetError());
        return 1;
    }
    // The game's window: portrait 9:16, nine tenths of the usable height, at most 1280 high.
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = std::clamp(usable.h * 9 / 10, 480, 1280);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, h * 9 / 16, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no window: %s", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0x0e, 0x08, 0x26, 0xff);
    SDL_RenderClear(renderer);
    if (onePicture) {
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        if (picture) {
            const std::vector<Uint32> pixels(64 * 64, 0x80ffffffu);
            SDL_UpdateTexture(picture, nullptr, pixels.data(), 64 * 4);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(picture, 0xff, 0xc0, 0x40);
            const SDL_Rect to{10, 10, 128, 128};
            SDL_RenderCopy(renderer, picture, nullptr, &to);
            SDL_RenderPresent(renderer);
            SDL_DestroyTexture(picture);
        }
    }
    SDL_RenderPresent(renderer);
    const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "first frame drawn %lld ms after start", static_cast<long long>(firstFrame.count()));

    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(holdSeconds * 1000);
    for (bool quit = false; !quit && SDL_GetTicks64() < until;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<Uint64>(until - SDL_GetTicks64(), 1000))) && event.type == SDL_QUIT)
            quit = true;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
