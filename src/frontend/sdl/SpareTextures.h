#pragma once
// Big textures let go, kept to be taken back at the same size. A screenful made afresh costs
// 5-7 ms at 1080 x 1920 (its memory is zeroed, page by page, as the system hands it over), so
// a screen whose backdrops were let go while another was shown paid that for each of them on
// its first frame; one taken back costs nothing, and its pixels are written over whole.
#include "frontend/sdl/Sdl.h"

#include <cstddef>
#include <vector>

namespace skirmbox::sdl {

class SpareTextures {
public:
    SpareTextures() = default;
    ~SpareTextures();
    SpareTextures(const SpareTextures&) = delete;
    SpareTextures& operator=(const SpareTextures&) = delete;

    // A spare of this kind, or else a new texture (nullptr if SDL cannot make one).
    SDL_Texture* make(SDL_Renderer* renderer, Uint32 format, int access, int w, int h);
    // Keeps a big texture as a spare (the newest); a small one is destroyed.
    void letGo(SDL_Texture* texture);
    // Destroys the oldest spares until they hold at most `room` bytes.
    void trim(std::size_t room);
    std::size_t bytes() const { return bytes_; }

private:
    struct Spare {
        SDL_Texture* texture = nullptr;
        Uint32 format = 0;
        int access = 0, w = 0, h = 0;
    };
    std::vector<Spare> spares_; // oldest first
    std::size_t bytes_ = 0;
};

} // namespace skirmbox::sdl
