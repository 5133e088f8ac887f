#pragma once
// What a frame draws, recorded in order and then drawn at once. On SDL's software renderer,
// where every pixel costs, a copy is cut to the pixels that can change anything, its opaque
// part is copied without blending, what later opaque copies cover is left out, and a turned
// copy is drawn by our own code (see TurnedCopy); other renderers draw what was recorded.
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/TurnedCopy.h"
#include "frontend/sdl/WorkerPool.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace skirmbox::sdl {

// A copy's colour and alpha modulation; a fill's colour.
struct Mod {
    std::uint8_t r = 0xff, g = 0xff, b = 0xff, a = 0xff;
};

// A copy's colour and alpha modulation as our own drawing takes it (see Turn): in the byte
// order of 32-bit pixels of `format`, the alpha the fourth byte; false for a format whose
// pixels are not so.
bool modInByteOrder(Uint32 format, Mod mod, std::array<std::uint8_t, 4>& bytes);

// A texture and where its pixels are: every pixel outside `inked` is fully transparent, every
// one inside `solid` fully opaque (either may be empty): what a copy can leave out, or need not
// blend.
struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    SDL_Rect inked{0, 0, 0, 0}, solid{0, 0, 0, 0};
};

class FrameRecorder {
public:
    FrameRecorder(SDL_Renderer* renderer, WorkerPool& pool);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // SDL's software renderer, whose every pixel costs.
    bool software() const { return software_; }
    // The pixel format of the pictures that may be turned.
    void setArtFormat(Uint32 format) { artFormat_ = format; }
    // The picture the software renderer draws into when no texture is its target (the
    // window's surface, an off-screen picture), asked for at each frame since the window's
    // may change; what our own code samples is then blended straight into it.
    void setPictureDrawnInto(std::function<SDL_Surface*()> picture) { pictureDrawnInto_ = std::move(picture); }
    // The clip rectangle, in pixels, of what is recorded next; nullptr for none.
    void setClip(const SDL_Rect* clip);

    // As SDL_RenderCopy(Ex)F would copy it.
    void copy(const Picture& picture, const SDL_Rect* from, const SDL_FRect& to, Mod mod, double angle);
    // As SDL_RenderFillRect would fill it, blended.
    void fill(const SDL_Rect& r, Mod colour);
    // Draws what was recorded, and forgets it.
    void flush();
    // Forgets what was recorded, undrawn.
    void discard() { ops_.clear(); }

private:
    // A copy of a texture, or a fill (no texture; `mod` is its colour), with the clip
    // rectangle it is drawn in.
    struct Op {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        Mod mod;
        bool blend = true;
        double angle = 0;
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
    };
    void record(Op op);
    // A turned copy drawn by our own code; false to leave it to SDL.
    bool drawTurnedCopy(const Op& op);
    // The same, blended straight into the picture drawn into; false when it cannot be.
    bool drawTurnedInPlace(const Op& op, const Turn& turn, const SDL_Rect& area, const PixelsView& source);
    // A blended fill made the same way.
    bool fillInPlace(const Op& op);
    // The picture drawn into, locked, with `area` cut to it and `at` its pixels there;
    // nullptr when our own code cannot draw into it.
    SDL_Surface* pictureInPlace(const Op& op, SDL_Rect& area, PixelsView& at);
    static bool ownSamplingPays(const Op& op);

    SDL_Renderer* renderer_;
    WorkerPool& pool_;
    bool software_ = false;
    Uint32 artFormat_ = SDL_PIXELFORMAT_RGBA32;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<Op> ops_;
    std::vector<Op> drawing_; // what flush() draws: ops_ cut to what shows
    std::function<SDL_Surface*()> pictureDrawnInto_;
    SDL_Texture* turnLayer_ = nullptr; // where turned copies are drawn, while anything turns
};

} // namespace skirmbox::sdl
