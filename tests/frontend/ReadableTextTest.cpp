// Every text the player is shown reads against what is drawn under it, on every screen and
// at the window sizes players have: 4.5:1 for ordinary text, 3:1 for large titles. The
// pictures are the window's own, drawn by the off-screen renderer. Each label is found in
// them by drawing the screen three times: as it is, with no text at all, and with every
// text in pure green; the pixels green took are the letters themselves (their shadows and
// edges are not). The text's colour is that of the letters in the first picture where they
// cover pixels whole, and under every pixel they touch the second shows what lies under
// them, whatever tints or overlaps it there.
#include "ScreenWalk.h"
#include "SdlTestSupport.h"
#include "engine/HitTest.h"
#include "engine/Widgets.h"
#include "frontend/sdl/OffScreen.h"
#include "frontend/sdl/SceneView.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace skirmbox {
namespace {

struct WindowSize {
    int width, height;
};

struct Rgb {
    float r, g, b;
};

float channel(float c)
{
    c /= 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float luminance(Rgb c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }
float contrast(Rgb a, Rgb b)
{
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class Picture {
public:
    explicit Picture(SDL_Surface* s) : w_(s->w), h_(s->h), pixels_(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h))
    {
        SDL_LockSurface(s);
        for (int y = 0; y < h_; ++y)
            std::memcpy(&pixels_[static_cast<std::size_t>(y * w_)], static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                        static_cast<std::size_t>(w_) * 4);
        SDL_UnlockSurface(s);
    }
    Rgb at(int x, int y) const
    {
        const Uint32 p = pixels_[static_cast<std::size_t>(y * w_ + x)];
        return {static_cast<float>((p >> 16) & 0xff), static_cast<float>((p >> 8) & 0xff), static_cast<float>(p & 0xff)};
    }

private:
    int w_, h_;
    std::vector<Uint32> pixels_;
};

std::string pathOf(const engine::SceneObject& o)
{
    std::string path = o.name();
    for (const engine::SceneObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "." + path;
    return path;
}

void forEachShownLabel(engine::SceneObject& o, const std::function<void(engine::TextLabel&)>& f)
{
    if (!o.active()) return;
    if (auto* label = dynamic_cast<engine::TextLabel*>(&o); label && !label->text.empty()) f(*label);
    for (const auto& child : o.children()) forEachShownLabel(*child, f);
}

class ReadableTextTest : public testing::SdlTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(ReadableTextTest, EveryShownTextStandsOutFromWhatLiesUnderIt)
{
    const WindowSize size = GetParam();
    sdl::OffScreen picture(size.width, size.height);
    ASSERT_TRUE(picture.ok()) << picture.error();
    int checked = 0;
    testing::ScreenWalk walk([&](GameScene& game, const std::string& where) {
        sdl::Art art(&game.content(), fonts.get());
        sdl::SceneView view(game.scene(), picture.renderer(), *fonts, art);
        view.setTextureFormats(sdl::OffScreen::textureFormats());
        double now = 100;
        const auto draw = [&] {
            view.draw(now += 10);
            SDL_RenderFlush(picture.renderer());
            return Picture(picture.picture());
        };
        draw(); // what appears pops or fades in: look once it has
        const Picture asShown = draw();
        std::vector<engine::TextLabel*> labels;
        forEachShownLabel(game.scene().root(), [&](engine::TextLabel& l) { labels.push_back(&l); });
        // The texts stay as they are (a number that changes counts up again), unseen.
        std::vector<engine::Color> colours;
        for (engine::TextLabel* l : labels) {
            colours.push_back(l->color);
            l->color.a = 0;
        }
        const Picture under = draw();
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->color = {0, 1, 0, colours[i].a};
        const Picture green = draw();
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->color = colours[i];

        // A text under a dialog is dimmed on purpose: the dialog is what is to be read.
        const std::vector<engine::Placed> placed = game.scene().input().placed();
        const auto underADialog = [&](const engine::TextLabel& l) {
            bool past = false;
            for (const engine::Placed& p : placed) {
                if (p.object == &l) {
                    past = true;
                    continue;
                }
                if (!past || p.object->kind() != engine::ObjectKind::Panel || !p.object->style.blocksTaps) continue;
                bool ancestor = false;
                for (const engine::SceneObject* o = &l; o; o = o->parent()) ancestor = ancestor || o == p.object;
                if (ancestor) continue;
                engine::Rect at;
                if (view.placeOf(l, at) && engine::contains(p.rect, at.x + at.w / 2, at.y + at.h / 2)) return true;
            }
            return false;
        };
        for (engine::TextLabel* l : labels) {
            engine::Rect design;
            if (!view.placeOf(*l, design) || underADialog(*l)) continue;
            const engine::Rect px = view.toPixels(design);
            const int x0 = std::max(0, static_cast<int>(px.x)), y0 = std::max(0, static_cast<int>(px.y));
            const int x1 = std::min(size.width, static_cast<int>(std::ceil(px.x + px.w)));
            const int y1 = std::min(size.height, static_cast<int>(std::ceil(px.y + px.h)));
            // How much greener than what lies under it a pixel turned.
            const auto greener = [&](int x, int y) {
                const Rgb g = green.at(x, y), b = under.at(x, y);
                return (g.g - b.g) - ((g.r - b.r) + (g.b - b.b)) / 2;
            };
            float most = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) most = std::max(most, greener(x, y));
            if (most < 40) continue; // nothing of it can be seen: covered, or clipped away
            // The text's colour where its letters cover the pixels whole; what lies under it
            // wherever they cover any of them.
            Rgb ink{0, 0, 0};
            int whole = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (greener(x, y) >= 0.9f * most) {
                        const Rgb c = asShown.at(x, y);
                        ink = {ink.r + c.r, ink.g + c.g, ink.b + c.b};
                        ++whole;
                    }
            ink = {ink.r / static_cast<float>(whole), ink.g / static_cast<float>(whole), ink.b / static_cast<float>(whole)};
            std::vector<float> ratios;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (greener(x, y) >= 0.35f * most) ratios.push_back(contrast(ink, under.at(x, y)));
            if (ratios.size() < 6) continue;
            std::sort(ratios.begin(), ratios.end());
            const float ratio = ratios[ratios.size() / 10]; // nine letter pixels in ten at least this
            const bool large = l->style.fontSize >= 48 || l->style.hasRole("headline");
            const float needed = large ? 3.0f : 4.5f;
            ++checked;
            EXPECT_GE(ratio, needed) << where << ": " << pathOf(*l) << " \"" << l->text.substr(0, 40) << "\" at " << size.width << "x"
                                     << size.height << " reads " << std::round(ratio * 10) / 10 << ":1";
        }
    });
    walk.run();
    EXPECT_GT(checked, 200);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ReadableTextTest,
                         ::testing::Values(WindowSize{720, 1280}, WindowSize{1080, 1920}, WindowSize{1920, 1080}),
                         [](const auto& sized) { return std::to_string(sized.param.width) + "x" + std::to_string(sized.param.height); });

} // namespace
} // namespace skirmbox
