#include "frontend/sdl/SceneView.h"

#include "engine/InputRouter.h"
#include "engine/Widgets.h"
#include "frontend/sdl/SceneViewParts.h"
#include "frontend/sdl/SceneDigest.h"
#if defined(__EMSCRIPTEN__)
#include "frontend/sdl/BrowserKeyboard.h"
#endif

namespace skirmbox::sdl {

using namespace view;

namespace {

constexpr float kTouchTargetDp = 48;
constexpr float kDragSlopDp = 10;

} // namespace

SceneView::SceneView(engine::Scene& scene, SDL_Renderer* renderer, Fonts& fonts, Art& art)
    : scene_(scene), renderer_(renderer), fonts_(fonts), art_(art)
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (frame_.software())
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            setTextureFormats(forSoftware(SDL_GetWindowPixelFormat(window)));
            // (The software renderer draws into the window's surface.)
            frame_.setPictureDrawnInto([window] { return SDL_GetWindowSurface(window); });
        }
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
#if defined(__EMSCRIPTEN__)
            hideBrowserKeyboard();
#endif
            return;
        }
        Rect where;
        SDL_Rect r{0, 0, 0, 0};
        if (placeOf(*field, where)) {
            r = pixelRect(where);
            SDL_SetTextInputRect(&r);
        }
        SDL_StartTextInput();
#if defined(__EMSCRIPTEN__)
        showBrowserKeyboard(r);
#endif
    };
    fitFingers();
}

SceneView::~SceneView()
{
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    if (under_) SDL_DestroyTexture(under_);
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
    if (const engine::SceneObject* target = scene_.input().targetAt(x, y); target && motion_.tapGuarded(*target, now)) return;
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
    return digestOf(scene_.root(), scene_.input());
}

namespace {

// FNV-1a over the bytes of values, for the digest of what lies under a layer.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void value(const T& v)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
};

} // namespace

SceneView::Cut SceneView::cutUnderLayer(std::size_t first, double now, bool& fresh)
{
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const engine::InputRouter& input = scene_.input();
    Fnv d;
    d.value(ow);
    d.value(oh);
    std::vector<Cut> cuts;
    for (std::size_t i = first; i < lastPlaced_.size(); ++i) {
        const Placed& p = lastPlaced_[i];
        d.value(digestOfLook(*p.object));
        for (const Rect* r : {&p.rect, &p.base, &p.clip}) {
            d.value(r->x);
            d.value(r->y);
            d.value(r->w);
            d.value(r->h);
        }
        d.value(p.alpha);
        d.value(p.angle);
        d.value(p.glow);
        // An opening over draws nothing more, however long ago it was.
        d.value(std::min(p.openAge, static_cast<float>(Motion::kOpenSeconds + Motion::kLongestBurstSeconds)));
        d.value(revealAge(p));
        d.value(input.pressedInside() == p.object);
        if (input.focused() == p.object) d.value(std::fmod(now - input.focusedAt(), kBlinkSeconds * 2) < kBlinkSeconds);
        cuts.push_back({i + 1, d.h});
    }
    // The deepest cut already composed, or else the deepest one the last frame agrees with
    // (both lists run in the order of the objects).
    Cut chosen;
    auto last = lastCuts_.rbegin();
    for (auto c = cuts.rbegin(); c != cuts.rend(); ++c) {
        if (under_ && c->end == underCut_.end && c->digest == underCut_.digest) {
            chosen = *c;
            break;
        }
        while (last != lastCuts_.rend() && last->end > c->end) ++last;
        if (last != lastCuts_.rend() && last->end == c->end && last->digest == c->digest) {
            chosen = *c;
            break;
        }
    }
    lastCuts_ = std::move(cuts);
    fresh = chosen.end != 0 && !(under_ && underCut_.end == chosen.end && underCut_.digest == chosen.digest);
    return chosen;
}

bool SceneView::composeUnder(std::size_t first, std::size_t cut, const SDL_Rect& stage, double now)
{
    int ow = 0, oh = 0, tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (under_ && (SDL_QueryTexture(under_, nullptr, nullptr, &tw, &th) != 0 || tw != ow || th != oh)) {
        SDL_DestroyTexture(under_);
        under_ = nullptr;
        underCut_ = {};
    }
    // What is composed already may be the start of the new part (a screen's layers coming to
    // rest one after another as it appears): then only what lies between is drawn over it.
    std::size_t from = first;
    if (under_ && underCut_.end > first && underCut_.end <= cut) {
        const std::size_t at = underCut_.end - first - 1;
        if (at < lastCuts_.size() && lastCuts_[at].end == underCut_.end && lastCuts_[at].digest == underCut_.digest) from = underCut_.end;
    }
    if (!under_) under_ = SDL_CreateTexture(renderer_, formats_.screen, SDL_TEXTUREACCESS_TARGET, ow, oh);
    if (!under_ || SDL_SetRenderTarget(renderer_, under_) != 0) return false;
    if (from == first) frame_.fill(stage, {0x1d, 0x14, 0x4e, 0xff});
    for (std::size_t i = from; i < cut; ++i)
        if (!hiddenInFade_[i]) drawPlaced(lastPlaced_[i], now);
    clearClip();
    frame_.flush();
    ++flushes_;
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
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

    // Drawing records what to draw; flush() draws it.
    lastPlaced_ = layout(now, true);
    // Under an opaque screen that covers the whole stage nothing can be seen: what lies there
    // is neither painted nor drawn (the main menu under the loading screen at start-up).
    std::size_t first = lastPlaced_.size();
    while (first > 0 && !hidesTheStage(lastPlaced_[first - 1])) --first;
    if (first > 0) --first;
    findHiddenInFades(first);
    bool fresh = false;
    Cut cut = cutUnderLayer(first, now, fresh);
    if (fresh) {
        underCut_ = composeUnder(first, cut.end, stage, now) ? cut : Cut{};
        if (underCut_.end == 0) cut = {};
    }
    if (cut.end > 0) {
        Picture composed{under_, ow, oh, stage, stage};
        frame_.copy(composed, &stage, floatRect(stage), {}, 0);
        first = cut.end;
    } else {
        frame_.fill(stage, {0x1d, 0x14, 0x4e, 0xff});
    }
    for (std::size_t i = first; i < lastPlaced_.size(); ++i)
        if (!hiddenInFade_[i]) drawPlaced(lastPlaced_[i], now);
    clearClip();
    frame_.flush();
    ++flushes_;
    evict();
}

} // namespace skirmbox::sdl
