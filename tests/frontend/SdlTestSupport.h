#pragma once
// For the window's tests: SDL on its dummy video and audio drivers with the per-user
// folders in a temporary directory, a small window with the software renderer, and the
// fonts and art the window draws with. Each test runs in a process of its own, so the
// environment is set before SDL starts.
#include "TestPlatform.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Sdl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace skirmbox::testing {

class SdlTest : public ::testing::Test {
protected:
    static constexpr int kWindowWidth = 540, kWindowHeight = 960; // half the design space

    void SetUp() override
    {
        // gtest_discover_tests' ENVIRONMENT would set only the first of these.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        window = SDL_CreateWindow("test", 0, 0, kWindowWidth, kWindowHeight, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        fonts = std::make_unique<sdl::Fonts>();
    }

    void TearDown() override
    {
        fonts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }

    // How many different colours the renderer's picture holds: a blank one has one or two.
    int coloursDrawn()
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return 0;
        std::set<Uint32> seen;
        for (std::size_t i = 0; i < pixels.size(); i += 7) seen.insert(pixels[i]);
        return static_cast<int>(seen.size());
    }

    TempDir home;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::Fonts> fonts;
};

} // namespace skirmbox::testing
