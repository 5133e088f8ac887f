#include "frontend/sdl/DrawingWarmUp.h"

#include <string_view>
#include <vector>

namespace skirmbox::sdl {
namespace {

// Big enough to cover whole tiles of the picture drawn into (drivers fill those their own way).
constexpr int kSide = 128;
constexpr int kKindsPerTarget = DrawingWarmUp::kPictureKinds + 2; // the pictures, a fill and a composed layer
constexpr int kTargets = 2; // the window and a layer
constexpr int kClips = 2;   // unclipped and clipped
constexpr std::size_t kKinds = kKindsPerTarget * kTargets * kClips;

// A side of a picture: a power of two, or not.
constexpr int sideOf(bool powerOfTwo) { return powerOfTwo ? kSide : kSide + 2; }

SDL_Texture* pictureOf(SDL_Renderer* renderer, Uint32 format, int access, int w, int h)
{
    SDL_Texture* t = SDL_CreateTexture(renderer, format, access, w, h);
    if (!t) return nullptr;
    if (access == SDL_TEXTUREACCESS_STATIC) {
        const std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0x80ffffffu);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace

DrawingWarmUp::DrawingWarmUp(SDL_Renderer* renderer, Uint32 art, Uint32 text, Uint32 screen) : renderer_(renderer)
{
    SDL_RendererInfo info;
    needed_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) != "software";
    if (!needed_) return;
    const Uint32 formats[3] = {art, text, screen};
    for (int i = 0; i < kPictureKinds; ++i) {
        const int shape = i % kShapes;
        pictures_[i] = pictureOf(renderer_, formats[i / kShapes], SDL_TEXTUREACCESS_STATIC, sideOf(shape & 1), sideOf(shape & 2));
        // (Text and art are smoothly scaled; a composed layer is copied at its size.)
        if (pictures_[i] && i / kShapes < 2) SDL_SetTextureScaleMode(pictures_[i], SDL_ScaleModeLinear);
    }
    layer_ = pictureOf(renderer_, screen, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    composed_ = pictureOf(renderer_, screen, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
}

DrawingWarmUp::~DrawingWarmUp()
{
    for (SDL_Texture* t : pictures_)
        if (t) SDL_DestroyTexture(t);
    if (layer_) SDL_DestroyTexture(layer_);
    if (composed_) SDL_DestroyTexture(composed_);
}

bool DrawingWarmUp::step()
{
    if (!needed_ || next_ >= kKinds) return false;
    draw(next_++);
    return next_ < kKinds;
}

void DrawingWarmUp::draw(std::size_t kind)
{
    const int what = static_cast<int>(kind) % kKindsPerTarget;
    const bool intoLayer = (kind / kKindsPerTarget) % kTargets == 1;
    const bool clipped = kind / (kKindsPerTarget * kTargets) == 1;
    if (intoLayer && (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0)) return;
    const SDL_Rect corner{0, 0, kSide, kSide};
    if (clipped) SDL_RenderSetClipRect(renderer_, &corner);
    // Each blended, and opaque (a copy or fill the view knows replaces what it covers).
    if (what < kPictureKinds) {
        if (SDL_Texture* t = pictures_[what]) {
            // At its own size, scaled up and down, turned, tinted or faded or both, on and off
            // the pixel grid, whole or a part, blended or not: a driver may draw each in its
            // own way (Mesa's software one compiles each, for up to 100 ms at its first use).
            const int shape = what % DrawingWarmUp::kShapes;
            const float w = static_cast<float>(sideOf(shape & 1)), h = static_cast<float>(sideOf(shape & 2)), k = kSide;
            const SDL_FRect copies[] = {{0, 0, w, h}, {0, 0, k * 1.5f, k * 1.5f}, {0.5f, 0.5f, k * 0.6f, k * 0.6f}, {-8, -8, k, k}};
            // (Parts: a line, and a little one at its own size on whole pixels, as a word is.)
            const SDL_Rect parts[] = {{2, 2, kSide / 2, 1}, {4, 6, 40, 24}};
            const SDL_FRect partsAt[] = {{3, 3, kSide / 2, 1}, {20, 30, 40, 24}};
            for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
                SDL_SetTextureBlendMode(t, blend);
                for (const bool tinted : {false, true})
                    for (const bool faded : {false, true}) {
                        SDL_SetTextureColorMod(t, tinted ? 0xc0 : 0xff, tinted ? 0xe0 : 0xff, 0xff);
                        SDL_SetTextureAlphaMod(t, faded ? 0xc0 : 0xff);
                        for (const SDL_FRect& to : copies) SDL_RenderCopyF(renderer_, t, nullptr, &to);
                        for (int i = 0; i < 2; ++i) SDL_RenderCopyF(renderer_, t, &parts[i], &partsAt[i]);
                        SDL_RenderCopyExF(renderer_, t, nullptr, &copies[1], 12.0, nullptr, SDL_FLIP_NONE);
                    }
            }
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    } else if (what == kPictureKinds) {
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x10, 0x40, 0x80);
        SDL_RenderFillRect(renderer_, &corner);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x10, 0x40, 0xff);
        SDL_RenderFillRect(renderer_, &corner);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else if (composed_) {
        SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, composed_, &corner, &corner);
    }
    // Waits until it is drawn, which is when the driver makes what it needs.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (intoLayer) SDL_SetRenderTarget(renderer_, nullptr);
}

} // namespace skirmbox::sdl
