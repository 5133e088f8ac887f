#include "frontend/sdl/FrameRecorder.h"

#include "frontend/sdl/TurnedCopy.h"

#include <bit>
#include <string_view>

namespace skirmbox::sdl {
namespace {

// The parts of `whole` outside every one of `holes`; false when they would be too many.
bool subtract(const SDL_Rect& whole, const std::vector<SDL_Rect>& holes, std::vector<SDL_Rect>& parts)
{
    constexpr std::size_t kMostParts = 48; // each is a command of its own
    parts.assign(1, whole);
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& hole : holes) {
        next.clear();
        for (const SDL_Rect& r : parts) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&r, &hole, &cut)) {
                next.push_back(r);
                continue;
            }
            const auto keep = [&](SDL_Rect k) {
                if (k.w > 0 && k.h > 0) next.push_back(k);
            };
            keep({r.x, r.y, r.w, cut.y - r.y});
            keep({r.x, cut.y + cut.h, r.w, r.y + r.h - cut.y - cut.h});
            keep({r.x, cut.y, cut.x - r.x, cut.h});
            keep({cut.x + cut.w, cut.y, r.x + r.w - cut.x - cut.w, cut.h});
        }
        parts.swap(next);
        if (parts.size() > kMostParts) return false;
    }
    return true;
}

} // namespace

FrameRecorder::FrameRecorder(SDL_Renderer* renderer, WorkerPool& pool) : renderer_(renderer), pool_(pool)
{
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

FrameRecorder::~FrameRecorder()
{
    if (turnLayer_) SDL_DestroyTexture(turnLayer_);
}

void FrameRecorder::setClip(const SDL_Rect* clip)
{
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void FrameRecorder::record(Op op)
{
    op.clipped = clipped_;
    op.clip = clip_;
    ops_.push_back(op);
}

void FrameRecorder::copy(const Picture& t, const SDL_Rect* from, const SDL_FRect& to, Mod mod, double angle)
{
    const SDL_Rect src = from ? *from : SDL_Rect{0, 0, t.w, t.h};
    // The whole pixels the software renderer copies to.
    const SDL_Rect d{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    const bool plain = (mod.r & mod.g & mod.b & mod.a) == 0xff;
    if (!software_ || angle != 0 || d.w != src.w || d.h != src.h) {
        // A plain copy of opaque pixels only replaces what it covers, with any renderer.
        SDL_Rect opaque;
        const bool replaces = plain && angle == 0 && SDL_IntersectRect(&t.solid, &src, &opaque) && SDL_RectEquals(&opaque, &src);
        record({t.texture, src, to, mod, !replaces, angle});
        return;
    }
    // Pixel to pixel, the copy can be made in parts. Fully transparent pixels change nothing
    // under any blending; where an unfaded copy meets fully opaque ones, blending gives just
    // the texture's bytes (tinted), and the software renderer blends pixel by pixel at several
    // times the cost of a plain copy.
    SDL_Rect part{0, 0, 0, 0}, solid{0, 0, 0, 0};
    if (!SDL_IntersectRect(&t.inked, &src, &part)) return;
    constexpr int kWorthSplitting = 64 * 64;
    const bool split = mod.a == 0xff && SDL_IntersectRect(&t.solid, &part, &solid) && solid.w * solid.h >= kWorthSplitting;
    const auto piece = [&](const SDL_Rect& r, bool blend) {
        if (r.w <= 0 || r.h <= 0) return;
        const SDL_FRect f{static_cast<float>(d.x + r.x - src.x), static_cast<float>(d.y + r.y - src.y), static_cast<float>(r.w),
                          static_cast<float>(r.h)};
        record({t.texture, r, f, mod, blend, 0});
    };
    if (!split) {
        piece(part, true);
        return;
    }
    piece(solid, false);
    // The rest, in up to four bands around it.
    piece({part.x, part.y, part.w, solid.y - part.y}, true);
    piece({part.x, solid.y + solid.h, part.w, part.y + part.h - solid.y - solid.h}, true);
    piece({part.x, solid.y, solid.x - part.x, solid.h}, true);
    piece({solid.x + solid.w, solid.y, part.x + part.w - solid.x - solid.w, solid.h}, true);
}

void FrameRecorder::fill(const SDL_Rect& r, Mod colour)
{
    // An opaque colour replaces what it covers: the same bytes as blending it, without the
    // software renderer's per-pixel blend.
    const SDL_FRect f{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
    record({nullptr, r, f, colour, colour.a != 0xff, 0});
}


// SDL's software renderer scales, tints and fades a blended copy in its slowest, generic
// loop, one pixel at a time on one core (a burst of light over the screen: 10-14 ms at
// 1080 x 1920), and blends a fill on one core. Large ones are drawn by our own code on
// several cores instead.
bool FrameRecorder::ownSamplingPays(const Op& op)
{
    constexpr float kWorthIt = 256 * 256;
    const bool plain = (op.mod.r & op.mod.g & op.mod.b & op.mod.a) == 0xff;
    const bool scaled = static_cast<int>(op.dst.w) != op.src.w || static_cast<int>(op.dst.h) != op.src.h;
    // (A tinted copy that replaces what it covers is one pixel to pixel: see copy().)
    return ((op.blend && scaled) || !plain) && op.dst.w * op.dst.h >= kWorthIt;
}

bool modInByteOrder(Uint32 format, Mod mod, std::array<std::uint8_t, 4>& bytes)
{
    int bpp = 0;
    Uint32 masks[4] = {0, 0, 0, 0};
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]) || bpp != 32 ||
        masks[3] != 0xff000000u)
        return false;
    const std::uint8_t colour[3] = {mod.r, mod.g, mod.b};
    for (int c = 0; c < 3; ++c) bytes[static_cast<std::size_t>(std::countr_zero(masks[c]) / 8)] = colour[c];
    bytes[3] = mod.a;
    return true;
}

bool FrameRecorder::drawTurnedCopy(const Op& op)
{
    Turn turn{static_cast<float>(op.src.x), static_cast<float>(op.src.y), static_cast<float>(op.src.w), static_cast<float>(op.src.h),
              op.dst.x, op.dst.y, op.dst.w, op.dst.h, op.angle};
    if (!modInByteOrder(artFormat_, op.mod, turn.mod)) return false;

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const auto bounds = turnedBounds(turn);
    SDL_Rect area{bounds[0], bounds[1], bounds[2], bounds[3]};
    const SDL_Rect output{0, 0, ow, oh};
    if (!SDL_IntersectRect(&area, &output, &area) || (op.clipped && !SDL_IntersectRect(&area, &op.clip, &area))) return true;

    int tw = 0, th = 0;
    void* source = nullptr;
    int sourcePitch = 0;
    if (SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th) != 0 || SDL_LockTexture(op.texture, nullptr, &source, &sourcePitch) != 0)
        return false; // (text is not made to be read back)
    const PixelsView from{static_cast<std::uint8_t*>(source), tw, th, sourcePitch};
    if (drawTurnedInPlace(op, turn, area, from)) {
        SDL_UnlockTexture(op.texture);
        return true;
    }
    int lw = 0, lh = 0;
    if (turnLayer_ && (SDL_QueryTexture(turnLayer_, nullptr, nullptr, &lw, &lh) != 0 || lw != ow || lh != oh)) {
        SDL_DestroyTexture(turnLayer_);
        turnLayer_ = nullptr;
    }
    if (!turnLayer_) {
        turnLayer_ = SDL_CreateTexture(renderer_, artFormat_, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        if (turnLayer_) SDL_SetTextureBlendMode(turnLayer_, SDL_BLENDMODE_BLEND);
    }
    void* layer = nullptr;
    int layerPitch = 0;
    const bool locked = turnLayer_ && SDL_LockTexture(turnLayer_, &area, &layer, &layerPitch) == 0;
    if (locked) {
        drawTurned(from, turn, {static_cast<std::uint8_t*>(layer), area.w, area.h, layerPitch}, area.x, area.y, &pool_);
        SDL_UnlockTexture(turnLayer_);
    }
    SDL_UnlockTexture(op.texture);
    if (!locked) return false;
    // Unblended, the copy covers its whole pixels (see copy()) and replaces what was there.
    SDL_SetTextureBlendMode(turnLayer_, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, turnLayer_, &area, &area);
    return true;
}

bool FrameRecorder::fillInPlace(const Op& op)
{
    PixelsView at{};
    SDL_Rect area{static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w), static_cast<int>(op.dst.h)};
    SDL_Surface* picture = pictureInPlace(op, area, at);
    if (!picture) return false;
    if (area.w > 0 && area.h > 0) {
        // The colour in the picture's byte order, and SDL's blend of it: dst + (src - dst) * a.
        const Uint32 colour = SDL_MapRGB(picture->format, op.mod.r, op.mod.g, op.mod.b);
        const int a = op.mod.a;
        int weighed[3]; // each byte of the colour times its alpha, rounded in
        for (int c = 0; c < 3; ++c) weighed[c] = static_cast<int>((colour >> (8 * c)) & 0xff) * a + 127;
        forEachBand(worthSharing(&pool_, at.w, at.h) ? &pool_ : nullptr, at.h, 16, [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y) {
                std::uint8_t* row = at.pixels + static_cast<std::ptrdiff_t>(y) * at.pitch;
                for (int x = 0; x < at.w; ++x)
                    for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<std::uint8_t>((weighed[c] + row[x * 4 + c] * (255 - a)) / 255);
            }
        });
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    return true;
}

SDL_Surface* FrameRecorder::pictureInPlace(const Op& op, SDL_Rect& area, PixelsView& at)
{
    // Only into the picture itself (not while composing into a texture), and only where its
    // pixels have the art's byte order: SDL's own drawing before it is done first.
    if (!pictureDrawnInto_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Surface* picture = pictureDrawnInto_();
    if (!picture || picture->format->BytesPerPixel != 4 || SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
    int bpp = 0;
    Uint32 art[4] = {0, 0, 0, 0};
    if (!SDL_PixelFormatEnumToMasks(artFormat_, &bpp, &art[0], &art[1], &art[2], &art[3]) || picture->format->Rmask != art[0] ||
        picture->format->Gmask != art[1] || picture->format->Bmask != art[2])
        return nullptr;
    const SDL_Rect whole{0, 0, picture->w, picture->h};
    if (!SDL_IntersectRect(&area, &whole, &area) || (op.clipped && !SDL_IntersectRect(&area, &op.clip, &area))) area = {0, 0, 0, 0};
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0) return nullptr;
    at = {static_cast<std::uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(area.y) * picture->pitch + area.x * 4, area.w, area.h,
          picture->pitch};
    return picture;
}

bool FrameRecorder::drawTurnedInPlace(const Op& op, const Turn& turn, const SDL_Rect& area, const PixelsView& source)
{
    SDL_Rect inside = area;
    PixelsView at{};
    SDL_Surface* picture = pictureInPlace(op, inside, at);
    if (!picture) return false;
    if (inside.w > 0 && inside.h > 0) drawTurned(source, turn, at, inside.x, inside.y, &pool_, op.blend ? Meets::BlendsOver : Meets::Replaces);
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    return true;
}

void FrameRecorder::flush()
{
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const SDL_Rect output{0, 0, ow, oh};
    // Where an op writes: its whole pixels, inside its clip rectangle and the picture.
    const auto reach = [&](const Op& op) {
        SDL_Rect r{static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w), static_cast<int>(op.dst.h)};
        if (!SDL_IntersectRect(&r, &output, &r)) return SDL_Rect{0, 0, 0, 0};
        if (op.clipped && !SDL_IntersectRect(&r, &op.clip, &r)) return SDL_Rect{0, 0, 0, 0};
        return r;
    };
    // Pixel to pixel (a fill, or a copy neither stretched nor turned), an op can be cut into
    // parts that give the very same pixels.
    const auto cuttable = [](const Op& op) {
        return !op.texture || (op.angle == 0 && static_cast<int>(op.dst.w) == op.src.w && static_cast<int>(op.dst.h) == op.src.h);
    };
    std::vector<Op>& ops = drawing_;
    ops.clear();
    if (software_) {
        // An op that replaces the pixels it covers (an opaque fill, a copy of opaque pixels)
        // leaves nothing to see of what came before it there: on the software renderer, where
        // every pixel costs, the ops before it leave that part out (the stage under the
        // screen's picture, the picture under the cards and tiles).
        std::vector<SDL_Rect> reaches(ops_.size());
        for (std::size_t i = 0; i < ops_.size(); ++i) reaches[i] = reach(ops_[i]);
        std::vector<SDL_Rect> holes, parts;
        constexpr int kWorthCutting = 128 * 128;
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            const Op& op = ops_[i];
            const SDL_Rect& r = reaches[i];
            holes.clear();
            if (cuttable(op) && r.w * r.h >= kWorthCutting)
                for (std::size_t j = i + 1; j < ops_.size(); ++j)
                    if (!ops_[j].blend && ops_[j].angle == 0 && SDL_HasIntersection(&r, &reaches[j])) holes.push_back(reaches[j]);
            if (holes.empty() || !subtract(r, holes, parts)) {
                // (A turned copy may reach past its rectangle: it is always made.)
                if ((r.w > 0 && r.h > 0) || op.angle != 0) ops.push_back(op);
                continue;
            }
            for (const SDL_Rect& part : parts) {
                Op cut = op;
                cut.dst = {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w), static_cast<float>(part.h)};
                if (op.texture)
                    cut.src = {op.src.x + part.x - static_cast<int>(op.dst.x), op.src.y + part.y - static_cast<int>(op.dst.y), part.w, part.h};
                ops.push_back(cut);
            }
        }
    } else {
        ops.swap(ops_);
    }
    ops_.clear();

    bool clipped = false, turned = false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Op& op : ops) {
        if (op.clipped != clipped || (clipped && !SDL_RectEquals(&op.clip, &clip))) {
            clipped = op.clipped;
            clip = op.clip;
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        }
        const SDL_BlendMode blend = op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (!op.texture && op.blend && ownSamplingPays(op) && fillInPlace(op)) continue;
        if (!op.texture) {
            const SDL_Rect r{static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w), static_cast<int>(op.dst.h)};
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_SetRenderDrawColor(renderer_, op.mod.r, op.mod.g, op.mod.b, op.mod.a);
            SDL_RenderFillRect(renderer_, &r);
            continue;
        }
        SDL_SetTextureColorMod(op.texture, op.mod.r, op.mod.g, op.mod.b);
        SDL_SetTextureAlphaMod(op.texture, op.mod.a);
        SDL_SetTextureBlendMode(op.texture, blend);
        if (software_ && (op.angle != 0 || ownSamplingPays(op)) && drawTurnedCopy(op)) turned = true;
        else if (op.angle == 0) SDL_RenderCopyF(renderer_, op.texture, &op.src, &op.dst);
        else SDL_RenderCopyExF(renderer_, op.texture, &op.src, &op.dst, op.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ops_.clear(); // both lists keep their memory for the next frame
    if (!turned && turnLayer_) {
        SDL_DestroyTexture(turnLayer_); // a screenful, only while something turns
        turnLayer_ = nullptr;
    }
}

} // namespace skirmbox::sdl
