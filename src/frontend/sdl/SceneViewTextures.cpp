#include "frontend/sdl/SceneView.h"

#include "engine/InputRouter.h"
#include "engine/Widgets.h"
#include "frontend/sdl/SceneViewParts.h"
#include "frontend/sdl/Stretch.h"
#include "frontend/sdl/TurnedCopy.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

namespace skirmbox::sdl {

using namespace view;

namespace {

// Pictures kept while no longer shown, so that a screen visited again soon is drawn without
// making its textures again: about two screenfuls, and never less than 8 MiB. Past that the
// oldest go, down to half, which keeps the memory of a long session flat. (A picture let go
// comes back from the pictures kept on disk in a fraction of a millisecond, where there are.)
constexpr std::size_t kScreenfulsKept = 2;
constexpr std::size_t kLeastTextureBudgetBytes = 8u << 20;
// Smaller textures are made in a fraction of a millisecond.
constexpr std::size_t kSmallestRecycledBytes = 1u << 20;
// Gives white ARGB8888 text (as the fonts render it) a colour and an alpha, as SDL's colour
// and alpha modulation would at every copy.
bool tintWhiteText(SDL_Surface& s, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    if (s.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(&s) != 0) return false;
    const Uint32 rgb = static_cast<Uint32>(red) << 16 | static_cast<Uint32>(green) << 8 | blue;
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) row[x] = ((row[x] >> 24) * alpha / 255) << 24 | rgb;
    }
    SDL_UnlockSurface(&s);
    return true;
}

} // namespace

const SceneView::Texture* SceneView::artTexture(const std::string& key, int w, int h, const Painter& paint, const SDL_Rect* stretchTo, Mod tint)
{
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    if (!frame_.software()) stretchTo = nullptr; // (only the software renderer is given one)
    const std::string untinted = stretchTo ? key + "@to" + std::to_string(stretchTo->w) + "x" + std::to_string(stretchTo->h) : key;
    const bool tinted = (tint.r & tint.g & tint.b) != 0xff;
    const std::string fullKey = tinted ? untinted + "#" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b) : untinted;
    auto found = textures_.find(fullKey);
    if (found != textures_.end()) {
        found->second.lastUsed = drawCount_;
        found->second.drawnBy = flushes_ + 1;
        return &found->second;
    }
    const int tw = stretchTo ? stretchTo->w : w, th = stretchTo ? stretchTo->h : h;
    // The software renderer's textures are surfaces in memory: a streaming one is written in
    // place, with no copy on the side. Its rows are made an odd number of pixels long (the
    // last one, left transparent, is never copied): SDL copies opaque pixels from rows whose
    // length is a multiple of 8 bytes with stores that bypass the cache, and the blended
    // copies drawn over them then wait on memory (half of a frame's time, measured); other
    // rows it copies with memcpy.
    const int allocatedWidth = frame_.software() ? (tw | 1) : tw;
    SDL_Texture* t = makeTexture(formats_.art, frame_.software() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, allocatedWidth, th);
    if (!t) return nullptr;
    Texture made;
    made.texture = t;
    made.w = tw;
    made.h = th;
    // Kept from an earlier run as the texture holds it: painted, stretched, in its format. A
    // tinted picture is kept untinted, and tinted as it is read back (in a fraction of the
    // time painting takes): one kept picture for all its tints.
    const std::string keptKey = untinted + "/" + SDL_GetPixelFormatName(formats_.art);
    bool ok = store_ && loadKept(t, made, keptKey, tint);
    if (!ok) {
        std::vector<std::uint8_t> uploaded;
        ok = paintInto(t, made, w, h, paint, stretchTo, uploaded);
        if (ok && store_) keep(t, made, keptKey, uploaded);
        if (ok && tinted) ok = tintTexture(t, made, tint, uploaded);
    }
    if (!ok) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return &cache(fullKey, made);
}

SceneView::Texture& SceneView::cache(const std::string& key, const Texture& made)
{
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    Texture& kept = textures_.emplace(key, made).first->second;
    if (madeNow_) madeNow_->push_back(key);
    kept.lastUsed = drawCount_;
    kept.drawnBy = flushes_ + 1;
    return kept;
}

bool SceneView::paintInto(SDL_Texture* t, Texture& made, int w, int h, const Painter& paint, const SDL_Rect* stretchTo,
                          std::vector<std::uint8_t>& uploaded)
{
    std::vector<std::uint8_t> pixels = paintInBands(w, h, paint, &painters_);
    bool ok = false;
    if (frame_.software()) {
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, nullptr, &data, &pitch) == 0) {
            if (stretchTo) {
                // Stretched once, as the software renderer would stretch the smaller picture
                // at every copy. Each channel is stretched alike, so it is stretched in the
                // painted byte order and then put in the texture's.
                stretchLinear({pixels.data(), w, h, w * 4}, {static_cast<std::uint8_t*>(data), made.w, made.h, pitch}, &painters_);
                ok = formats_.art == SDL_PIXELFORMAT_RGBA32 ||
                     SDL_ConvertPixels(made.w, made.h, SDL_PIXELFORMAT_RGBA32, data, pitch, formats_.art, data, pitch) == 0;
            } else {
                ok = SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, formats_.art, data, pitch) == 0;
            }
            if (ok) measure(made, data, pitch, formats_.art);
            SDL_UnlockTexture(t);
        }
    } else {
        ok = (formats_.art == SDL_PIXELFORMAT_RGBA32 ||
              SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, formats_.art, pixels.data(), w * 4) == 0) &&
             SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4) == 0;
        if (ok) measure(made, pixels.data(), w * 4, formats_.art);
        uploaded = std::move(pixels); // (a texture on the graphics card is not read back)
    }
    return ok;
}

void SceneView::keep(SDL_Texture* t, const Texture& made, const std::string& key, const std::vector<std::uint8_t>& uploaded)
{
    const std::string note = measureNote(made);
    if (!frame_.software()) {
        if (uploaded.size() == static_cast<std::size_t>(made.w) * static_cast<std::size_t>(made.h) * 4)
            store_->save(key, made.w, made.h, uploaded.data(), made.w * 4, note);
        return;
    }
    // Written straight from the texture's own pixels.
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) != 0) return;
    store_->save(key, made.w, made.h, static_cast<const std::uint8_t*>(data), pitch, note);
    SDL_UnlockTexture(t);
}

bool SceneView::loadKept(SDL_Texture* t, Texture& made, const std::string& key, Mod tint)
{
    std::string note;
    if (!frame_.software()) {
        PictureStore::Kept kept = store_->load(key, made.w, made.h);
        if (kept.pixels.empty() || !readMeasure(kept.note, made)) return false;
        tintPixels(kept.pixels.data(), made.w, made.h, made.w * 4, formats_.art, tint);
        return SDL_UpdateTexture(t, nullptr, kept.pixels.data(), made.w * 4) == 0;
    }
    // Read straight into the texture's own pixels: no screenful on the side.
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) != 0) return false;
    const bool read = store_->loadInto(key, made.w, made.h, static_cast<std::uint8_t*>(data), pitch, note);
    if (read) tintPixels(static_cast<std::uint8_t*>(data), made.w, made.h, pitch, formats_.art, tint);
    SDL_UnlockTexture(t);
    return read && readMeasure(note, made);
}

bool SceneView::tintTexture(SDL_Texture* t, const Texture& made, Mod tint, std::vector<std::uint8_t>& uploaded)
{
    if (!frame_.software()) {
        tintPixels(uploaded.data(), made.w, made.h, made.w * 4, formats_.art, tint);
        return SDL_UpdateTexture(t, nullptr, uploaded.data(), made.w * 4) == 0;
    }
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) != 0) return false;
    tintPixels(static_cast<std::uint8_t*>(data), made.w, made.h, pitch, formats_.art, tint);
    SDL_UnlockTexture(t);
    return true;
}

void SceneView::tintPixels(std::uint8_t* pixels, int w, int h, int pitch, Uint32 format, Mod tint)
{
    std::array<std::uint8_t, 4> bytes{};
    if ((tint.r & tint.g & tint.b) == 0xff || !modInByteOrder(format, {tint.r, tint.g, tint.b, 0xff}, bytes)) return;
    tintInPlace({pixels, w, h, pitch}, bytes, &painters_);
}

// What measure() found, as one line kept with the picture, and read back.
std::string SceneView::measureNote(const Texture& t)
{
    const SDL_Rect& i = t.inked;
    const SDL_Rect& s = t.solid;
    return "inked " + std::to_string(i.x) + " " + std::to_string(i.y) + " " + std::to_string(i.w) + " " + std::to_string(i.h) + " solid " +
           std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(s.w) + " " + std::to_string(s.h);
}

bool SceneView::readMeasure(const std::string& note, Texture& t)
{
    int v[8];
    if (std::sscanf(note.c_str(), "inked %d %d %d %d solid %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]) != 8) return false;
    const SDL_Rect whole{0, 0, t.w, t.h};
    const SDL_Rect inked{v[0], v[1], v[2], v[3]}, solid{v[4], v[5], v[6], v[7]};
    // Within the picture, or empty: a rectangle the copies are cut by.
    const auto within = [&](const SDL_Rect& r) {
        SDL_Rect cut;
        return (r.w == 0 && r.h == 0) || (SDL_IntersectRect(&r, &whole, &cut) && SDL_RectEquals(&cut, &r));
    };
    if (!within(inked) || !within(solid)) return false;
    t.inked = inked;
    t.solid = solid;
    return true;
}

void SceneView::measure(Texture& t, const void* pixels, int pitch, Uint32 format) const
{
    t.inked = t.solid = {0, 0, 0, 0};
    int bpp = 0;
    Uint32 rmask = 0, gmask = 0, bmask = 0, amask = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &rmask, &gmask, &bmask, &amask) || bpp != 32 || amask == 0) {
        t.inked = {0, 0, t.w, t.h}; // nothing known: all of it is drawn, and blended
        return;
    }
    const auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch); };
    const auto inked = [&](int y) {
        const Uint32* p = row(y);
        Uint32 any = 0;
        for (int x = 0; x < t.w; ++x) any |= p[x];
        return (any & amask) != 0;
    };
    int y0 = 0, y1 = t.h - 1;
    while (y0 < t.h && !inked(y0)) ++y0;
    if (y0 == t.h) return;
    while (!inked(y1)) --y1;
    // Each row's ends, looked at only as far as the sides found so far.
    int x0 = t.w, x1 = -1;
    for (int y = y0; y <= y1; ++y) {
        const Uint32* p = row(y);
        for (int x = 0; x < x0; ++x)
            if (p[x] & amask) {
                x0 = x;
                break;
            }
        for (int x = t.w - 1; x > x1; --x)
            if (p[x] & amask) {
                x1 = x;
                break;
            }
    }
    t.inked = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};

    // The largest opaque rectangle through the middle, grown a row at a time from the middle
    // row: for the rounded panels and cards it is their whole inside but the corners' bands.
    const int cx = t.w / 2, cy = t.h / 2;
    std::vector<int> left(static_cast<std::size_t>(t.h), cx), right(static_cast<std::size_t>(t.h), cx);
    for (int y = 0; y < t.h; ++y) {
        const Uint32* p = row(y);
        if ((p[cx] & amask) != amask) continue;
        int l = cx, r = cx + 1;
        while (l > 0 && (p[l - 1] & amask) == amask) --l;
        while (r < t.w && (p[r] & amask) == amask) ++r;
        left[static_cast<std::size_t>(y)] = l;
        right[static_cast<std::size_t>(y)] = r;
    }
    int top = cy, bottom = cy + 1, l = left[static_cast<std::size_t>(cy)], r = right[static_cast<std::size_t>(cy)];
    if (r <= l) return;
    long best = static_cast<long>(r - l);
    t.solid = {l, top, r - l, 1};
    for (;;) {
        const auto widthWith = [&](int y) {
            return std::min(r, right[static_cast<std::size_t>(y)]) - std::max(l, left[static_cast<std::size_t>(y)]);
        };
        const int up = top > 0 ? widthWith(top - 1) : 0, down = bottom < t.h ? widthWith(bottom) : 0;
        if (up <= 0 && down <= 0) break;
        const int y = up >= down ? --top : bottom++;
        l = std::max(l, left[static_cast<std::size_t>(y)]);
        r = std::min(r, right[static_cast<std::size_t>(y)]);
        const long area = static_cast<long>(r - l) * (bottom - top);
        if (area > best) {
            best = area;
            t.solid = {l, top, r - l, bottom - top};
        }
    }
}

bool SceneView::stretchBeforehand(int w, int h, const SDL_FRect& to, bool steady) const
{
    // Only the software renderer stretches at every copy; a size that changes from frame to
    // frame (an object popping in) is left to it rather than painted again at each size.
    if (!frame_.software() || !steady) return false;
    // The whole pixels the software renderer copies to.
    const SDL_Rect d{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    return d.w > 0 && d.h > 0 && (d.w != w || d.h != h);
}

const SceneView::Texture* SceneView::textTexture(Face face, int px, const std::string& text, Mod tint)
{
    // (Looked up for every line of text at every frame: the tint goes in as four bytes.)
    std::string key = "@text/" + std::to_string(static_cast<int>(face)) + "/" + std::to_string(px) + "/";
    key += {static_cast<char>(tint.r), static_cast<char>(tint.g), static_cast<char>(tint.b), static_cast<char>(tint.a), '/'};
    key += text;
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        SDL_Surface* s = fonts_.render(face, px, text);
        if (s && !tintWhiteText(*s, tint.r, tint.g, tint.b, tint.a)) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s && s->format->format != formats_.text) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, formats_.text, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTexture(renderer_, formats_.text, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        Texture made;
        made.texture = t;
        made.w = s->w;
        made.h = s->h;
        if (t) {
            SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
            measure(made, s->pixels, s->pitch, formats_.text);
        }
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        return &cache(key, made);
    }
    found->second.lastUsed = drawCount_;
    found->second.drawnBy = flushes_ + 1;
    return &found->second;
}

const TextLayout& SceneView::fitText(const std::string& text, Face face, int px, int w, int h)
{
    if (layouts_.size() > 4000) layouts_.clear();
    const std::string key = std::to_string(static_cast<int>(face)) + "/" + std::to_string(px) + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + text;
    auto found = layouts_.find(key);
    if (found == layouts_.end()) found = layouts_.emplace(key, fonts_.fit(text, face, px, w, h)).first;
    return found->second;
}

std::size_t SceneView::textureBudget() const
{
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return std::max(kLeastTextureBudgetBytes,
                    kScreenfulsKept * static_cast<std::size_t>(std::max(ow, 0)) * static_cast<std::size_t>(std::max(oh, 0)) * 4);
}

std::size_t SceneView::textureBytes() const
{
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The composed part of the frames counts too: it is one more screenful while frames run.
    std::size_t bytes = under_ ? static_cast<std::size_t>(std::max(ow, 0)) * static_cast<std::size_t>(std::max(oh, 0)) * 4 : 0;
    for (const auto& [key, t] : textures_) bytes += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
    return bytes;
}

SDL_Texture* SceneView::makeTexture(Uint32 format, int access, int w, int h)
{
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // Over the budget already, a big one takes the memory of one of its kind that is not to be
    // drawn (the oldest): one this frame has not drawn, which the frame's end would let go
    // anyway, or one it drew only into what is composed (the main menu under a box screen
    // sliding in). Made afresh, a screenful costs 5-7 ms at 1080 x 1920, as the system zeroes
    // its memory page by page.
    if (size >= kSmallestRecycledBytes && textureBytes() + size > textureBudget()) {
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            if (it->second.drawnBy > flushes_ || (oldest != textures_.end() && oldest->second.lastUsed <= it->second.lastUsed)) continue;
            Uint32 f = 0;
            int a = 0, tw = 0, th = 0;
            if (SDL_QueryTexture(it->second.texture, &f, &a, &tw, &th) == 0 && f == format && a == access && tw == w && th == h) oldest = it;
        }
        if (oldest != textures_.end()) {
            SDL_Texture* taken = oldest->second.texture;
            textures_.erase(oldest);
            return taken;
        }
    }
    return SDL_CreateTexture(renderer_, format, access, w, h);
}

void SceneView::evict()
{
    const std::size_t budget = textureBudget();
    std::size_t bytes = textureBytes();
    if (bytes <= budget) return;
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    for (const auto& [key, t] : textures_)
        if (t.lastUsed < drawCount_) byAge.emplace_back(t.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, key] : byAge) {
        if (bytes <= budget / 2) break;
        const Texture& t = textures_[key];
        bytes -= static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
        SDL_DestroyTexture(t.texture);
        textures_.erase(key);
    }
}

} // namespace skirmbox::sdl
