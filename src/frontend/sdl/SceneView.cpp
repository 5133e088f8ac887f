#include "frontend/sdl/SceneView.h"

#include "engine/HitTest.h"
#include "engine/InputRouter.h"
#include "engine/Widgets.h"
#include "frontend/sdl/Stretch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace skirmbox::sdl {
namespace {

using engine::ObjectKind;
using engine::Rect;

const engine::Color kInk = rgb(0x1b1236);
// Pictures kept while no longer shown, so that a screen visited again soon is drawn without
// painting it again: about three screenfuls, and never less than 12 MiB. Past that the oldest
// go, down to half, which keeps the memory of a long session flat.
constexpr std::size_t kScreenfulsKept = 3;
constexpr std::size_t kLeastTextureBudgetBytes = 12u << 20;
constexpr float kTouchTargetDp = 48;
constexpr float kDragSlopDp = 10;
constexpr double kBlinkSeconds = 0.53;

using engine::contains;
using engine::intersection;

bool hasRole(const engine::Style& style, std::string_view role) { return style.hasRole(role); }

std::uint8_t byteOf(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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

SDL_FRect floatRect(const SDL_Rect& r) { return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)}; }

bool isNumber(const std::string& text)
{
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '%' || c == '-' || c == '+' || c == 'x' || c == ' ' || c == '/'; });
}

Face faceFor(const engine::Style& style, const std::string& text)
{
    if (hasRole(style, "title")) return Face::Heavy;
    if (style.fontSize >= 56 || isNumber(text)) return Face::Title;
    return style.bold ? Face::BodyBold : Face::Body;
}

std::string colourKey(const engine::Color& c)
{
    return std::to_string(byteOf(c.r)) + "," + std::to_string(byteOf(c.g)) + "," + std::to_string(byteOf(c.b)) + "," +
           std::to_string(byteOf(c.a));
}

// FNV-1a over the bytes of values.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v)
    {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s)
    {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

void digestObject(const engine::SceneObject& o, Digest& d)
{
    d.value(&o);
    d.value(o.active());
    if (!o.active()) return;
    switch (o.kind()) {
    case ObjectKind::Text: {
        const auto& t = static_cast<const engine::TextLabel&>(o);
        d.text(t.text);
        d.value(t.color);
        break;
    }
    case ObjectKind::Image: {
        const auto& i = static_cast<const engine::Image&>(o);
        d.text(i.sprite.name);
        d.value(i.color);
        d.value(i.fill());
        break;
    }
    case ObjectKind::Slider: {
        const auto& s = static_cast<const engine::Slider&>(o);
        d.value(s.min());
        d.value(s.max());
        d.value(s.value());
        break;
    }
    case ObjectKind::Button: {
        const auto& b = static_cast<const engine::Button&>(o);
        d.text(b.sprite.name);
        d.value(b.interactable);
        d.value(b.color);
        break;
    }
    case ObjectKind::InputField: d.text(static_cast<const engine::InputField&>(o).text); break;
    case ObjectKind::Animator:
        for (const auto& [key, on] : static_cast<const engine::Animator&>(o).params()) {
            d.text(key);
            d.value(on);
        }
        break;
    default: break;
    }
    for (const auto& child : o.children()) digestObject(*child, d);
}

// A translucent sunburst for the box's opening.
Canvas paintBurst(int w, int h, int firstRow, int endRow)
{
    Canvas c(w, h, firstRow, endRow);
    c.setPixelFrame();
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2, reach = static_cast<float>(std::min(w, h)) / 2;
    c.fill(shape::circle({cx, cy}, reach), [=](Vec p) {
        const float dx = p.x - cx, dy = p.y - cy;
        const float r = std::sqrt(dx * dx + dy * dy) / reach;
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
        const float a = (0.75f * (1 - r) + 0.35f * rays * (1 - r)) * (1 - r);
        return withAlpha(rgb(0xfff3b0), std::clamp(a, 0.0f, 1.0f));
    });
    return c;
}

// A rounded panel, optionally a whole screen's gradient with a faint pattern.
Canvas paintPanel(int w, int h, int firstRow, int endRow, const engine::Style& style, float pxPerDesign)
{
    Canvas c(w, h, firstRow, endRow);
    c.setPixelFrame();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float corner = style.corner * pxPerDesign;
    const Shape box = shape::roundRect(0, 0, fw, fh, corner);
    const engine::Color fill = style.fill;
    if (hasRole(style, "screen")) {
        const engine::Color top = shade(fill, 1.25f), bottom = shade(fill, 0.7f);
        c.fill(box, [=](Vec p) {
            const engine::Color base = mix(top, bottom, std::clamp(p.y / fh, 0.0f, 1.0f));
            // Soft diagonal bands, like a toy box's wrapping paper.
            const float band = std::fmod((p.x + p.y * 0.6f) / (90 * pxPerDesign) + 1000.0f, 2.0f) < 1.0f ? 1.03f : 1.0f;
            return shade(base, band);
        });
        return c;
    }
    const float line = style.outline.a > 0 ? std::max(1.5f, 5 * pxPerDesign) : 0;
    if (line > 0) c.fillOutlined(box, fill, style.outline, line);
    else c.fill(box, fill);
    if (hasRole(style, "card") && fill.a > 0)
        c.fill(shape::roundRect(line * 2, line * 2, fw - line * 4, std::min(fh * 0.25f, 60 * pxPerDesign), std::max(0.0f, corner - line)),
               withAlpha(rgb(0xffffff), 0.07f));
    return c;
}

} // namespace

SceneView::SceneView(engine::Scene& scene, SDL_Renderer* renderer, Fonts& fonts, Art& art)
    : scene_(scene), renderer_(renderer), fonts_(fonts), art_(art)
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    engine::InputRouter& input = scene_.input();
    // Taps meet the objects where they are drawn now, in the middle of their motion too.
    input.setLayout([this] {
        std::vector<engine::Placed> drawn;
        for (const Placed& p : layout(lastAnimate_ < 0 ? 0 : lastAnimate_, false)) drawn.push_back({p.object, p.rect, p.clip});
        return drawn;
    });
    input.onFocusChanged = [this](engine::InputField* field) {
        if (!field) {
            SDL_StopTextInput();
            return;
        }
        Rect where;
        if (placeOf(*field, where)) {
            SDL_Rect r = pixelRect(where);
            SDL_SetTextInputRect(&r);
        }
        SDL_StartTextInput();
    };
    fitFingers();
}

SceneView::~SceneView()
{
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    engine::InputRouter& input = scene_.input();
    if (input.focused()) SDL_StopTextInput();
    input.setLayout({});
    input.onFocusChanged = {};
}

// --- geometry -----------------------------------------------------------------------------

SceneView::Viewport SceneView::viewport() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Viewport v;
    v.scale = std::min(static_cast<float>(w) / kDesignWidth, static_cast<float>(h) / kDesignHeight);
    if (v.scale <= 0) v.scale = 1;
    v.x = (static_cast<float>(w) - kDesignWidth * v.scale) / 2;
    v.y = (static_cast<float>(h) - kDesignHeight * v.scale) / 2;
    return v;
}

Rect SceneView::toPixels(const Rect& d) const
{
    const Viewport v = viewport();
    return {v.x + d.x * v.scale, v.y + d.y * v.scale, d.w * v.scale, d.h * v.scale};
}

SDL_Rect SceneView::pixelRect(const Rect& design) const
{
    const Rect p = toPixels(design);
    const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
    const int x1 = static_cast<int>(std::lround(p.x + p.w)), y1 = static_cast<int>(std::lround(p.y + p.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

void SceneView::windowToDesign(float wx, float wy, float& dx, float& dy) const
{
    float ratioX = 1, ratioY = 1;
    if (window_) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        if (ww > 0 && wh > 0) {
            ratioX = static_cast<float>(pw) / static_cast<float>(ww);
            ratioY = static_cast<float>(ph) / static_cast<float>(wh);
        }
    }
    const Viewport v = viewport();
    dx = (wx * ratioX - v.x) / v.scale;
    dy = (wy * ratioY - v.y) / v.scale;
}

std::vector<SceneView::Placed> SceneView::layout(double now, bool tracking)
{
    std::vector<Placed> out;
    motion_.beginWalk(now, tracking);
    const Rect everything{-100000, -100000, 200000, 200000};
    walk(scene_.root(), 0, 0, 1, 0, 0, everything, 1, 0, out, false);
    motion_.endWalk();
    return out;
}

void SceneView::walk(engine::SceneObject& object, float originX, float originY, float a, float bx, float by, const Rect& clip, float alpha,
                     float angle, std::vector<Placed>& out, bool fullScreenParent)
{
    if (!object.active()) return;
    const Rect& l = object.layout;
    const Rect abs{originX + l.x, originY + l.y, l.w, l.h};
    const bool fullScreen = !fullScreenParent && l.w >= kDesignWidth && l.h >= kDesignHeight;
    const Motion::Effect e = motion_.visit(object, fullScreen);
    const float cx = abs.x + abs.w / 2, cy = abs.y + abs.h / 2;
    const float a2 = a * e.scale;
    const float bx2 = a * (cx * (1 - e.scale) + e.dx) + bx;
    const float by2 = a * (cy * (1 - e.scale) + e.dy) + by;
    const Rect rect{a2 * abs.x + bx2, a2 * abs.y + by2, a2 * abs.w, a2 * abs.h};
    out.push_back({&object, rect, abs, clip, alpha * e.alpha, angle + e.angle, e.glow, e.openAge});

    Rect childClip = clip;
    float offsetX = 0, offsetY = 0;
    if (object.style.scrollsX || object.style.scrollsY) {
        childClip = intersection(clip, rect);
        const engine::ScrollOffset scrolled = scene_.input().scrollOf(object);
        offsetX = scrolled.x;
        offsetY = scrolled.y;
    }
    for (const auto& child : object.children())
        walk(*child, abs.x - offsetX, abs.y - offsetY, a2, bx2, by2, childClip, alpha * e.alpha, angle + e.angle, out,
             fullScreenParent || fullScreen);
}

bool SceneView::placeOf(const engine::SceneObject& object, Rect& out)
{
    for (const Placed& p : layout(lastAnimate_ < 0 ? 0 : lastAnimate_, false))
        if (p.object == &object) {
            out = p.rect;
            return object.shown();
        }
    return false;
}

float SceneView::scrollOffset(const engine::SceneObject& view) const { return scene_.input().scrollOffset(view); }

// --- input --------------------------------------------------------------------------------

void SceneView::fitFingers()
{
    // The smallest target a finger can hit, in design units: 48 device-independent pixels.
    float dpi = 0;
    const Viewport v = viewport();
    float pixelsPerDp = 1;
    if (window_) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        if (ww > 0) pixelsPerDp = static_cast<float>(pw) / static_cast<float>(ww);
        if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window_)), &dpi, nullptr, nullptr) == 0 && dpi > 200)
            pixelsPerDp = dpi / 160.0f; // phones and tablets report real densities
    }
    scene_.input().setFingerSizes(kTouchTargetDp * pixelsPerDp / v.scale, kDragSlopDp / v.scale);
}

engine::SceneObject* SceneView::targetAt(float x, float y)
{
    fitFingers();
    return scene_.input().targetAt(x, y);
}

void SceneView::pointerDown(float x, float y, double now)
{
    lastAnimate_ = std::max(lastAnimate_, now);
    fitFingers();
    scene_.input().pointerDown(x, y, now);
}

void SceneView::pointerMove(float x, float y, double now)
{
    lastAnimate_ = std::max(lastAnimate_, now);
    scene_.input().pointerMove(x, y, now);
}

void SceneView::pointerUp(float x, float y, double now)
{
    lastAnimate_ = std::max(lastAnimate_, now);
    scene_.input().pointerUp(x, y, now);
}

bool SceneView::back() { return scene_.input().back(); }

bool SceneView::handle(const SDL_Event& event, double now)
{
    lastAnimate_ = std::max(lastAnimate_, now);
    engine::InputRouter& input = scene_.input();
    float x = 0, y = 0;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
        pointerDown(x, y, now);
        return true;
    case SDL_MOUSEMOTION:
        if (!input.pointerIsDown()) return false;
        windowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), x, y);
        pointerMove(x, y, now);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
        pointerUp(x, y, now);
        return true;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        windowToDesign(static_cast<float>(mx), static_cast<float>(my), x, y);
        return scene_.input().wheel(x, y, event.wheel.preciseX, event.wheel.preciseY);
    }
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return back();
        case SDLK_BACKSPACE: input.backspace(); return input.focused() != nullptr;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return input.enter();
        case SDLK_v:
            if ((event.key.keysym.mod & KMOD_CTRL) && input.focused() && SDL_HasClipboardText()) {
                char* pasted = SDL_GetClipboardText();
                input.typeText(pasted ? pasted : "");
                SDL_free(pasted);
                return true;
            }
            return false;
        default: return false;
        }
    case SDL_TEXTINPUT:
        input.typeText(event.text.text);
        return input.focused() != nullptr;
    case SDL_WINDOWEVENT: return true;
    default: return false;
    }
}

bool SceneView::animate(double now)
{
    lastAnimate_ = std::max(lastAnimate_, now);
    scene_.input().animate(now);
    return moving();
}

bool SceneView::moving() const { return motion_.active() || scene_.input().flicking(); }

double SceneView::nextBlink(double now) const
{
    const engine::InputRouter& input = scene_.input();
    if (!input.focused() || !input.focused()->shown()) return -1;
    const double phase = std::fmod(now - input.focusedAt(), kBlinkSeconds);
    return now + (kBlinkSeconds - phase);
}

std::uint64_t SceneView::fingerprint() const
{
    Digest d;
    digestObject(scene_.root(), d);
    scene_.input().digest(d);
    return d.h;
}

// --- drawing ------------------------------------------------------------------------------

const SceneView::Texture* SceneView::artTexture(const std::string& key, int w, int h, const Painter& paint, const SDL_Rect* stretchTo)
{
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    if (!frame_.software()) stretchTo = nullptr; // (only the software renderer is given one)
    const std::string fullKey = stretchTo ? key + "@to" + std::to_string(stretchTo->w) + "x" + std::to_string(stretchTo->h) : key;
    auto found = textures_.find(fullKey);
    if (found != textures_.end()) {
        found->second.lastUsed = drawCount_;
        return &found->second;
    }
    std::vector<std::uint8_t> pixels = paintInBands(w, h, paint, &painters_);
    const int tw = stretchTo ? stretchTo->w : w, th = stretchTo ? stretchTo->h : h;
    // The software renderer's textures are surfaces in memory: a streaming one is written in
    // place, with no copy on the side. Its rows are made an odd number of pixels long (the
    // last one, left transparent, is never copied): SDL copies opaque pixels from rows whose
    // length is a multiple of 8 bytes with stores that bypass the cache, and the blended
    // copies drawn over them then wait on memory (half of a frame's time, measured); other
    // rows it copies with memcpy.
    const int allocatedWidth = frame_.software() ? (tw | 1) : tw;
    SDL_Texture* t = SDL_CreateTexture(renderer_, formats_.art, frame_.software() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       allocatedWidth, th);
    if (!t) return nullptr;
    Texture made;
    made.texture = t;
    made.w = tw;
    made.h = th;
    bool ok = false;
    if (frame_.software()) {
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, nullptr, &data, &pitch) == 0) {
            if (stretchTo) {
                // Stretched once, as the software renderer would stretch the smaller picture
                // at every copy. Each channel is stretched alike, so it is stretched in the
                // painted byte order and then put in the texture's.
                stretchLinear({pixels.data(), w, h, w * 4}, {static_cast<std::uint8_t*>(data), tw, th, pitch}, &painters_);
                ok = formats_.art == SDL_PIXELFORMAT_RGBA32 ||
                     SDL_ConvertPixels(tw, th, SDL_PIXELFORMAT_RGBA32, data, pitch, formats_.art, data, pitch) == 0;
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
    }
    if (!ok) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    found = textures_.emplace(fullKey, made).first;
    found->second.lastUsed = drawCount_;
    return &found->second;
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
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        found = textures_.emplace(key, made).first;
    }
    found->second.lastUsed = drawCount_;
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

void SceneView::evict()
{
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const std::size_t budget = std::max(kLeastTextureBudgetBytes, kScreenfulsKept * static_cast<std::size_t>(std::max(ow, 0)) *
                                                                      static_cast<std::size_t>(std::max(oh, 0)) * 4);
    std::size_t bytes = 0;
    for (const auto& [key, t] : textures_) bytes += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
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

void SceneView::setClip(const Rect& clip)
{
    if (clip.w >= 100000) {
        clearClip();
        return;
    }
    clip_ = pixelRect(clip);
    clipped_ = true;
    frame_.setClip(&clip_);
}

void SceneView::clearClip()
{
    clipped_ = false;
    frame_.setClip(nullptr);
}

void SceneView::draw(double now)
{
    ++drawCount_;
    lastAnimate_ = std::max(lastAnimate_, now);
    clearClip();
    const SDL_Rect stage = pixelRect({0, 0, kDesignWidth, kDesignHeight});
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The bars beside a stage that does not fill the picture; one that does covers them all.
    if (stage.x > 0 || stage.y > 0 || stage.x + stage.w < ow || stage.y + stage.h < oh) {
        SDL_SetRenderDrawColor(renderer_, 0x0e, 0x08, 0x26, 0xff);
        SDL_RenderClear(renderer_);
    }
    frame_.fill(stage, {0x1d, 0x14, 0x4e, 0xff});

    // Drawing records what to draw; flush() draws it.
    lastPlaced_ = layout(now, true);
    // Under an opaque screen that covers the whole stage nothing can be seen: what lies there
    // is neither painted nor drawn (the main menu under the loading screen at start-up).
    std::size_t first = lastPlaced_.size();
    while (first > 0 && !hidesTheStage(lastPlaced_[first - 1])) --first;
    if (first > 0) --first;
    for (std::size_t i = first; i < lastPlaced_.size(); ++i) drawPlaced(lastPlaced_[i], now);
    clearClip();
    frame_.flush();
    evict();
}

const SceneView::Texture* SceneView::panelTexture(const Placed& p, const SDL_Rect& dst, const engine::Style& style)
{
    const Viewport v = viewport();
    const bool screen = hasRole(style, "screen");
    // Screens are big and smooth: half the pixels look the same once stretched.
    const int w = screen ? std::max(1, dst.w / 2) : static_cast<int>(std::lround(p.base.w * v.scale));
    const int h = screen ? std::max(1, dst.h / 2) : static_cast<int>(std::lround(p.base.h * v.scale));
    const float pxPerDesign = screen ? v.scale / 2 : v.scale;
    const std::string key = "@panel/" + style.role + "/" + colourKey(style.fill) + "/" + colourKey(style.outline) + "/" +
                            std::to_string(style.corner) + "/" + std::to_string(w) + "x" + std::to_string(h);
    const auto paint = [&](int tw, int th, int firstRow, int endRow) { return paintPanel(tw, th, firstRow, endRow, style, pxPerDesign); };
    const SDL_FRect to = floatRect(dst);
    const bool steady = p.rect.w == p.base.w && p.rect.h == p.base.h;
    const bool stretched = stretchBeforehand(w, h, to, steady);
    return artTexture(key, w, h, paint, stretched ? &dst : nullptr);
}

void SceneView::drawBackground(const Placed& p, const SDL_Rect& dst, const engine::Style& style)
{
    if (style.fill.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const Texture* t = panelTexture(p, dst, style);
    if (!t) return;
    const SDL_FRect to = floatRect(dst);
    if (hasRole(style, "card")) {
        // A soft drop shadow under cards.
        const SDL_FRect shadow{to.x, to.y + 10 * viewport().scale, to.w, to.h};
        frame_.copy(*t, nullptr, shadow, {0, 0, 0, byteOf(0.35f * p.alpha)}, 0);
    }
    frame_.copy(*t, nullptr, to, {0xff, 0xff, 0xff, byteOf(p.alpha)}, 0);
}

bool SceneView::hidesTheStage(const Placed& p)
{
    const engine::Style& style = p.object->style;
    if (p.object->kind() != ObjectKind::Panel || !hasRole(style, "screen") || byteOf(p.alpha) != 0xff || byteOf(style.fill.a) != 0xff) return false;
    const SDL_Rect stage = pixelRect({0, 0, kDesignWidth, kDesignHeight});
    const SDL_Rect dst = pixelRect(p.rect);
    SDL_Rect within;
    if (!SDL_IntersectRect(&stage, &dst, &within) || !SDL_RectEquals(&within, &stage)) return false;
    setClip(p.clip);
    const bool clippedAway = clipped_ && (!SDL_IntersectRect(&stage, &clip_, &within) || !SDL_RectEquals(&within, &stage));
    // The picture itself must be opaque all over (it is painted here once, for the frame).
    const Texture* t = clippedAway ? nullptr : panelTexture(p, dst, style);
    clearClip();
    return t && t->solid.x == 0 && t->solid.y == 0 && t->solid.w == t->w && t->solid.h == t->h;
}

void SceneView::drawPicture(const std::string& sprite, const SDL_Rect& dst, const Rect& base, float fill, engine::Color tint, float alpha,
                            float angle, bool steady)
{
    if (sprite.empty() || dst.w <= 0 || dst.h <= 0 || fill <= 0) return;
    const Viewport v = viewport();
    int w = static_cast<int>(std::lround(base.w * v.scale));
    int h = static_cast<int>(std::lround(base.h * v.scale));
    SDL_FRect to{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w), static_cast<float>(dst.h)};
    SDL_Rect from{0, 0, 0, 0};
    const bool bar = Art::isBar(sprite);
    if (Art::isBackdrop(sprite)) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    if (bar && fill < 1) {
        // A bar is painted at its filled width, so that its rounded end follows the fill.
        w = std::max(h, static_cast<int>(std::lround(static_cast<float>(w) * fill)));
        to.w = std::max(to.h, to.w * fill);
    }
    const std::string key = sprite + "@" + std::to_string(w) + "x" + std::to_string(h);
    const auto paint = [&](int tw, int th, int firstRow, int endRow) { return art_.paint(sprite, tw, th, firstRow, endRow); };
    const bool part = !bar && fill < 1;
    // Stretched beforehand, the copy is of the texture's own size: the whole pixels of `to`.
    const SDL_Rect whole{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    const bool stretched = !part && angle == 0 && stretchBeforehand(w, h, to, steady);
    const Texture* t = artTexture(key, w, h, paint, stretched ? &whole : nullptr);
    if (!t) return;
    from = {0, 0, t->w, t->h};
    if (part) {
        from.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * fill)));
        to.w *= fill;
    }
    frame_.copy(*t, &from, to, {byteOf(tint.r), byteOf(tint.g), byteOf(tint.b), byteOf(tint.a * alpha)}, angle);
}

void SceneView::drawText(const std::string& text, const engine::Style& style, const SDL_Rect& box, engine::Color colour, float alpha, bool shadow,
                         int insetLeft)
{
    if (text.empty() || box.w <= 0 || box.h <= 0) return;
    const Viewport v = viewport();
    const Face face = faceFor(style, text);
    const int px = std::max(6, static_cast<int>(std::lround(style.fontSize * v.scale)));
    const float padDesign = hasRole(style, "card") ? 56.0f : std::min(style.corner, 24.0f);
    const int pad = style.fill.a > 0 ? static_cast<int>(std::lround(padDesign * v.scale)) : 0;
    const SDL_Rect area{box.x + insetLeft + pad, box.y, box.w - insetLeft - pad * 2, box.h};
    if (area.w <= 0) return;
    const TextLayout& layout = fitText(text, face, px, area.w, area.h);
    const int total = layout.lineHeight * static_cast<int>(layout.lines.size());
    int y = area.y + (area.h - total) / 2;
    const float shadowOffset = std::max(1.0f, static_cast<float>(layout.px) * 0.07f);
    // Text is white. Its colour, and its alpha unless it is fading, go into its texture: SDL's
    // software blitters copy a modulated texture several times slower than a plain one.
    const bool fading = alpha < 1;
    const auto inTexture = [&](Mod mod) { return fading ? Mod{mod.r, mod.g, mod.b, 0xff} : mod; };
    const auto leftToCopy = [&](Mod mod) { return Mod{0xff, 0xff, 0xff, fading ? mod.a : std::uint8_t{0xff}}; };
    const Mod ink{byteOf(colour.r), byteOf(colour.g), byteOf(colour.b), byteOf(alpha * colour.a)};
    const Mod dark{0x10, 0x08, 0x28, byteOf(0.55f * alpha * colour.a)};
    for (const TextLine& line : layout.lines) {
        if (const Texture* t = textTexture(layout.face, layout.px, line.text, inTexture(ink))) {
            const int tw = t->w, th = t->h;
            int x = area.x + (area.w - tw) / 2;
            if (style.align == engine::TextAlign::Left) x = area.x;
            if (style.align == engine::TextAlign::Right) x = area.x + area.w - tw;
            if (shadow) {
                const SDL_FRect s{static_cast<float>(x), static_cast<float>(y) + shadowOffset, static_cast<float>(tw), static_cast<float>(th)};
                if (const Texture* under = textTexture(layout.face, layout.px, line.text, inTexture(dark))) frame_.copy(*under, nullptr, s, leftToCopy(dark), 0);
            }
            const SDL_FRect d{static_cast<float>(x), static_cast<float>(y), static_cast<float>(tw), static_cast<float>(th)};
            frame_.copy(*t, nullptr, d, leftToCopy(ink), 0);
        }
        y += layout.lineHeight;
    }
}

void SceneView::drawSlider(const Placed& p, const SDL_Rect& dst)
{
    const auto& s = static_cast<const engine::Slider&>(*p.object);
    const float range = s.max() - s.min();
    const float t = range > 0 ? std::clamp((s.value() - s.min()) / range, 0.0f, 1.0f) : (s.value() >= s.max() ? 1.0f : 0.0f);
    engine::Style track = p.object->style;
    if (track.fill.a <= 0) track.fill = withAlpha(rgb(0x120a33), 0.9f);
    if (track.outline.a <= 0) track.outline = kInk;
    if (hasRole(track, "segment")) {
        // Road segments join end to end into one line: square ends, flat colours.
        frame_.fill(dst, {byteOf(track.fill.r), byteOf(track.fill.g), byteOf(track.fill.b), byteOf(track.fill.a * p.alpha)});
        SDL_Rect done{dst.x, dst.y, static_cast<int>(std::lround(static_cast<float>(dst.w) * t)), dst.h};
        frame_.fill(done, {0xff, 0xc9, 0x33, byteOf(p.alpha)});
        SDL_Rect shine{done.x, done.y + dst.h / 6, done.w, std::max(1, dst.h / 5)};
        frame_.fill(shine, {0xff, 0xf0, 0xa8, byteOf(p.alpha)});
        return;
    }
    track.corner = p.base.h / 2;
    drawBackground(p, dst, track);
    const Viewport v = viewport();
    const int inset = std::max(2, static_cast<int>(std::lround(5 * v.scale)));
    const SDL_Rect inner{dst.x + inset, dst.y + inset, dst.w - inset * 2, dst.h - inset * 2};
    const Rect innerBase{0, 0, p.base.w - 10, p.base.h - 10};
    if (t > 0) drawPicture("bar/slider", inner, innerBase, t, engine::Color::white(), p.alpha, 0, p.rect.w == p.base.w && p.rect.h == p.base.h);
}

void SceneView::drawInputField(const Placed& p, const SDL_Rect& dst, double now)
{
    const auto& field = static_cast<const engine::InputField&>(*p.object);
    engine::Style style = field.style;
    if (style.fill.a <= 0) style.fill = rgb(0xf6f3ff);
    if (style.outline.a <= 0) style.outline = kInk;
    if (style.corner <= 0) style.corner = 32;
    const bool focused = scene_.input().focused() == &field;
    if (focused) style.outline = rgb(0x7c5cff);
    drawBackground(p, dst, style);
    const Viewport v = viewport();
    const int inset = static_cast<int>(std::lround(36 * v.scale));
    const SDL_Rect box{dst.x + inset, dst.y, dst.w - inset * 2, dst.h};
    engine::Style textStyle = style;
    textStyle.fill = {0, 0, 0, 0};
    const bool empty = field.text.empty();
    const std::string& shown = empty ? field.placeholder : field.text;
    drawText(shown, textStyle, box, empty ? rgb(0x8c86ad) : rgb(0x241a4a), p.alpha, false);
    if (focused && std::fmod(now - scene_.input().focusedAt(), kBlinkSeconds * 2) < kBlinkSeconds) {
        const int px = std::max(6, static_cast<int>(std::lround(style.fontSize * v.scale)));
        const Face face = faceFor(textStyle, field.text);
        const TextLayout& layout = fitText(field.text.empty() ? " " : field.text, face, px, box.w, box.h);
        const int textWidth = empty ? 0 : (layout.lines.empty() ? 0 : layout.lines.back().width);
        int x = box.x + (box.w + textWidth) / 2;
        if (style.align == engine::TextAlign::Left) x = box.x + textWidth;
        if (style.align == engine::TextAlign::Right) x = box.x + box.w;
        const int caretH = static_cast<int>(static_cast<float>(layout.px) * 1.1f);
        const SDL_Rect caret{x + 2, dst.y + (dst.h - caretH) / 2, std::max(2, static_cast<int>(std::lround(5 * v.scale))), caretH};
        frame_.fill(caret, {0x7c, 0x5c, 0xff, 0xff});
    }
}

void SceneView::drawOpening(const Placed& p, const SDL_Rect& dst)
{
    // The closed box the player tapped is hidden at once; the animator shows it shaking and
    // swelling in a burst of light for the second before it opens, then bursting in a flash.
    std::string sprite = "reward/box";
    if (const engine::SceneObject* parent = p.object->parent())
        for (const auto& sibling : parent->children()) {
            const std::string* name = nullptr;
            if (sibling->kind() == ObjectKind::Button) name = &static_cast<const engine::Button&>(*sibling).sprite.name;
            if (sibling->kind() == ObjectKind::Image) name = &static_cast<const engine::Image&>(*sibling).sprite.name;
            if (name && name->rfind("box/", 0) == 0) {
                sprite = *name;
                break;
            }
        }
    const Viewport v = viewport();
    const float burst = std::clamp((p.openAge - static_cast<float>(Motion::kOpenSeconds)) / static_cast<float>(Motion::kBurstSeconds), 0.0f, 1.0f);
    if (burst >= 1) return;
    const int side = static_cast<int>(std::lround(std::max(p.base.w, p.base.h) * 1.8f * v.scale / 2));
    if (const Texture* t = artTexture("@burst@" + std::to_string(side), side, side, paintBurst)) {
        const float size = static_cast<float>(std::max(dst.w, dst.h)) * 1.8f * (0.7f + 0.6f * p.glow + burst);
        const SDL_FRect to{static_cast<float>(dst.x) + static_cast<float>(dst.w) / 2 - size / 2,
                           static_cast<float>(dst.y) + static_cast<float>(dst.h) / 2 - size / 2, size, size};
        frame_.copy(*t, nullptr, to, {0xff, 0xff, 0xff, byteOf(p.glow * p.alpha * (1 - burst))}, static_cast<double>(p.openAge) * 25.0);
    }
    const float grow = 1 + 0.5f * burst;
    const Rect base = p.base;
    const SDL_Rect box{dst.x + static_cast<int>(static_cast<float>(dst.w) * (1 - grow) / 2), dst.y + static_cast<int>(static_cast<float>(dst.h) * (1 - grow) / 2),
                       static_cast<int>(static_cast<float>(dst.w) * grow), static_cast<int>(static_cast<float>(dst.h) * grow)};
    drawPicture(sprite, box, base, 1, engine::Color::white(), p.alpha * (1 - burst), p.angle, false);
    // The flash, brightest the moment the box opens.
    const float flash = p.openAge < Motion::kOpenSeconds ? std::clamp((p.glow - 0.8f) / 0.2f, 0.0f, 1.0f) : 1 - burst;
    if (flash > 0) {
        clearClip();
        const SDL_Rect stage = pixelRect({0, 0, kDesignWidth, kDesignHeight});
        frame_.fill(stage, {255, 250, 230, byteOf(0.85f * flash * p.alpha)});
    }
}

void SceneView::drawPlaced(const Placed& p, double now)
{
    engine::SceneObject& o = *p.object;
    if (o.kind() == ObjectKind::AudioSource || o.kind() == ObjectKind::AudioListener || p.alpha <= 0.003f) return;
    const Rect visible = intersection(p.rect, p.clip);
    const bool isAnimator = o.kind() == ObjectKind::Animator;
    if ((visible.w <= 0 || visible.h <= 0) && !isAnimator) return;
    setClip(p.clip);
    SDL_Rect dst = pixelRect(p.rect);
    const engine::Style& style = o.style;
    const bool steady = p.rect.w == p.base.w && p.rect.h == p.base.h; // no motion changes its size
    switch (o.kind()) {
    case ObjectKind::Panel: drawBackground(p, dst, style); break;
    case ObjectKind::Text: {
        const auto& label = static_cast<const engine::TextLabel&>(o);
        drawBackground(p, dst, style);
        const int inset = hasRole(style, "counter") ? dst.h : 0;
        engine::Color colour = label.color;
        // Renderer hints for labels left white: "ink" for text on light pills, "headline"
        // for screen titles.
        if (colour == engine::Color::white() && hasRole(style, "ink")) colour = rgb(0x241a4a);
        if (colour == engine::Color::white() && hasRole(style, "headline")) colour = rgb(0xffe14d);
        drawText(label.text, style, dst, colour, p.alpha, !hasRole(style, "ink"), inset);
        break;
    }
    case ObjectKind::Image: {
        const auto& image = static_cast<const engine::Image&>(o);
        drawBackground(p, dst, style);
        if (image.sprite.empty() && p.base.w >= kDesignWidth && p.base.h >= kDesignHeight) {
            // A whole-screen colour (the reveal's backgrounds): light rays in that colour.
            drawPicture("bg/plain", dst, p.base, image.fill(), image.color, p.alpha, 0, steady);
        } else if (image.sprite.empty()) {
            SDL_Rect block = dst;
            block.w = static_cast<int>(std::lround(static_cast<float>(block.w) * image.fill()));
            frame_.fill(block, {byteOf(image.color.r), byteOf(image.color.g), byteOf(image.color.b), byteOf(image.color.a * p.alpha)});
        } else {
            drawPicture(image.sprite.name, dst, p.base, image.fill(), image.color, p.alpha, p.angle, steady);
        }
        break;
    }
    case ObjectKind::Slider: drawSlider(p, dst); break;
    case ObjectKind::Button: {
        const auto& button = static_cast<const engine::Button&>(o);
        engine::Color tint = button.color;
        float alpha = p.alpha;
        if (scene_.input().pressedInside() == &o) {
            // Pressed: a little smaller and darker, like a key pushed in.
            const int dw = dst.w / 20, dh = dst.h / 20;
            dst = {dst.x + dw, dst.y + dh, dst.w - dw * 2, dst.h - dh * 2};
            tint = {tint.r * 0.82f, tint.g * 0.82f, tint.b * 0.86f, tint.a};
        }
        if (!button.interactable) {
            tint = {tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.62f, tint.a};
            alpha *= 0.9f;
        }
        Placed shownAs = p;
        shownAs.alpha = alpha;
        if (style.fill.a > 0) {
            engine::Style look = style;
            look.fill = {style.fill.r * tint.r, style.fill.g * tint.g, style.fill.b * tint.b, style.fill.a};
            drawBackground(shownAs, dst, look);
        }
        drawPicture(button.sprite.name, dst, p.base, 1, tint, alpha, p.angle, steady && scene_.input().pressedInside() != &o);
        break;
    }
    case ObjectKind::InputField: drawInputField(p, dst, now); break;
    case ObjectKind::Animator:
        if (p.openAge >= 0) drawOpening(p, dst);
        break;
    default: break;
    }
}

} // namespace skirmbox::sdl
