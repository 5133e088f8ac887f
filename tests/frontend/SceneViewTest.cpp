// The window's input, driven the way a player does: SDL mouse and key events at window
// coordinates, half the design space (the test window is 540 x 960).
#include "SdlTestSupport.h"
#include "engine/Scene.h"
#include "frontend/sdl/PictureStore.h"
#include "frontend/sdl/SceneView.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace skirmbox {
namespace {

using namespace engine;

// Counts the taps its bound buttons pass on.
class Counter : public Component {
public:
    Counter() : Component("Counter") { expose("Hit", &Counter::Hit); }
    int hits = 0;
    void Hit() { ++hits; }
};

class SceneViewTest : public testing::SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        art = std::make_unique<sdl::Art>(nullptr, fonts.get());
        view = std::make_unique<sdl::SceneView>(scene, renderer, *fonts, *art);
        view->setWindow(window);
        scene.create();
        scene.start();
    }
    void TearDown() override
    {
        view.reset();
        SdlTest::TearDown();
    }

    // What the renderer holds now, as ARGB8888 pixels.
    std::vector<Uint32> picture()
    {
        SDL_RenderFlush(renderer);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
        return pixels;
    }
    // A panel over the whole stage, drawn as a screen is.
    Panel& screenPanel(const std::string& name, engine::Color fill)
    {
        Panel& screen = scene.root().add<Panel>(name);
        screen.layout = {0, 0, 1080, 1920};
        screen.style.role = "screen";
        screen.style.fill = fill;
        return screen;
    }

    Button& buttonAt(SceneObject& parent, const std::string& name, Rect rect, Counter& counter)
    {
        Button& b = parent.add<Button>(name);
        b.layout = rect;
        b.sprite = {"button/test"};
        b.bind(counter, "Hit");
        return b;
    }

    // Events carry window coordinates: half the design ones here.
    void send(Uint32 type, float designX, float designY)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(designX / 2);
            e.motion.y = static_cast<Sint32>(designY / 2);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(designX / 2);
            e.button.y = static_cast<Sint32>(designY / 2);
        }
        view->handle(e, clock += 0.02);
    }
    void click(float x, float y)
    {
        send(SDL_MOUSEBUTTONDOWN, x, y);
        send(SDL_MOUSEBUTTONUP, x, y);
    }
    void key(SDL_Keycode sym)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        view->handle(e, clock += 0.02);
    }

    testing::TestPlatform p;
    Scene scene{p.platform};
    std::unique_ptr<sdl::Art> art;
    std::unique_ptr<sdl::SceneView> view;
    double clock = 0;
};

TEST_F(SceneViewTest, ATapReachesOnlyTheTopmostShownButtonUnderThePointer)
{
    Panel& host = scene.root().add<Panel>("Host");
    Counter& lower = scene.attach<Counter>(host);
    Counter& upper = scene.attach<Counter>(host);
    buttonAt(host, "Lower", {100, 100, 400, 400}, lower);
    Button& top = buttonAt(host, "Upper", {300, 300, 400, 400}, upper); // later sibling: drawn on top

    struct Case {
        float x, y;
        int lowerHits, upperHits;
    };
    const Case cases[] = {
        {200, 200, 1, 0}, // the lower one's own part
        {400, 400, 0, 1}, // where both lie: the one on top
        {650, 650, 0, 1}, // the upper one's own part
        {900, 1500, 0, 0}, // neither
    };
    for (const Case& c : cases) {
        lower.hits = upper.hits = 0;
        click(c.x, c.y);
        EXPECT_EQ(lower.hits, c.lowerHits) << "at " << c.x << "," << c.y;
        EXPECT_EQ(upper.hits, c.upperHits) << "at " << c.x << "," << c.y;
    }
    // With the upper button hidden, the overlap belongs to the lower one again.
    top.hide();
    lower.hits = upper.hits = 0;
    click(400, 400);
    EXPECT_EQ(lower.hits, 1);
    EXPECT_EQ(upper.hits, 0);
}

TEST_F(SceneViewTest, AHiddenParentHidesItsButtonsFromTaps)
{
    Panel& parent = scene.root().add<Panel>("Parent");
    parent.layout = {0, 0, 1080, 1920};
    Panel& inner = parent.add<Panel>("Inner");
    inner.layout = {100, 100, 800, 800};
    Counter& counter = scene.attach<Counter>(inner);
    buttonAt(inner, "Button", {100, 100, 300, 300}, counter); // at 200..500 in design space

    parent.hide();
    click(350, 350);
    EXPECT_EQ(counter.hits, 0);
    parent.show();
    click(350, 350);
    EXPECT_EQ(counter.hits, 1);
    click(700, 700); // inside the parent panels, outside the button
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(SceneViewTest, AScreenThatBlocksTapsKeepsThemFromWhatLiesUnderIt)
{
    Counter& counter = scene.attach<Counter>(scene.root());
    buttonAt(scene.root(), "Under", {100, 100, 300, 300}, counter);
    Panel& cover = scene.root().add<Panel>("Cover");
    cover.layout = {0, 0, 1080, 1920};
    cover.style.blocksTaps = true;
    click(250, 250);
    EXPECT_EQ(counter.hits, 0);
    cover.hide();
    click(250, 250);
    EXPECT_EQ(counter.hits, 1);
}

// What lies under an opaque screen over the whole stage is left out; under a translucent
// one, or one that leaves part of the stage, it shows as it did.
// What lies under an opaque screen, or under a backdrop picture drawn whole over the stage,
// is neither painted nor drawn; anything that lets it show through must not hide it.
TEST_F(SceneViewTest, OnlyAnOpaqueScreenOrBackdropOverTheWholeStageHidesWhatLiesUnderIt)
{
    Panel& under = scene.root().add<Panel>("Under");
    under.layout = {100, 100, 300, 300};
    under.style.fill = {1, 0, 0, 1};
    Panel& screen = scene.root().add<Panel>("Screen");
    screen.style.role = "screen";
    Image& backdrop = scene.root().add<Image>("Backdrop");
    backdrop.sprite = {"bg/closed"};
    const auto pixelAt = [&](float x, float y) {
        for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05); // past the screens' transitions
        SDL_RenderFlush(renderer);
        Uint32 pixel = 0;
        const SDL_Rect at{static_cast<int>(x / 2), static_cast<int>(y / 2), 1, 1}; // the window is half the design space
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
        return pixel;
    };
    struct Case {
        bool picture; // the backdrop over the stage, else the screen
        Rect layout;
        float alpha;
        float probeY; // at x 250, inside the red panel
        bool redCounts;
    };
    for (const Case& c : {Case{false, {0, 0, 1080, 1920}, 1, 250, false}, Case{false, {0, 0, 1080, 1920}, 0.5f, 250, true},
                          Case{false, {0, 200, 1080, 1720}, 1, 150, true}, Case{false, {0, 200, 1080, 1720}, 1, 250, false},
                          Case{true, {0, 0, 1080, 1920}, 1, 250, false}, Case{true, {0, 0, 1080, 1920}, 0.5f, 250, true},
                          Case{true, {0, 200, 1080, 1720}, 1, 150, true}}) {
        SCOPED_TRACE(std::string(c.picture ? "backdrop" : "screen") + " from y " + std::to_string(c.layout.y) + ", alpha " +
                     std::to_string(c.alpha) + ", at y " + std::to_string(c.probeY));
        screen.layout = c.layout;
        screen.style.fill = {0.1f, 0.1f, 0.9f, c.alpha};
        backdrop.layout = c.layout;
        backdrop.color = {1, 1, 1, c.alpha};
        if (c.picture) {
            screen.hide();
            backdrop.show();
        } else {
            screen.show();
            backdrop.hide();
        }
        under.show();
        const Uint32 with = pixelAt(250, c.probeY);
        under.hide();
        const Uint32 without = pixelAt(250, c.probeY);
        EXPECT_EQ(with != without, c.redCounts);
    }
}

TEST_F(SceneViewTest, AScreenFadingInShowsWhatLiesUnderItButNotWhatItsOwnBackdropCovers)
{
    Panel& under = scene.root().add<Panel>("Under");
    under.layout = {100, 100, 300, 300};
    under.style.fill = {1, 0, 0, 1};
    Panel& screen = screenPanel("Screen", {0.1f, 0.1f, 0.9f, 1});
    Panel& inner = screen.add<Panel>("Inner");
    inner.layout = {100, 100, 300, 300};
    inner.style.fill = {0, 1, 0, 1};
    Image& backdrop = screen.add<Image>("Backdrop");
    backdrop.layout = {0, 0, 1080, 1920};
    backdrop.sprite = {"bg/closed"};
    // The screen shown afresh, and a picture of it halfway through its fade (what was shown
    // again under it at rest by then).
    const auto midFade = [&] {
        screen.hide();
        for (int frame = 0; frame < 12; ++frame) view->draw(clock += 0.05);
        screen.show();
        view->draw(clock += 0.02);
        view->draw(clock += 0.08);
        return picture();
    };
    const std::vector<Uint32> all = midFade();
    const std::size_t probe = 170 * 540 + 125; // design (250, 340): inside both panels, however far the screen has slid
    under.hide();
    EXPECT_NE(midFade()[probe], all[probe]) << "what lies under the fading screen shows through it";
    under.show();
    inner.hide();
    EXPECT_EQ(midFade(), all) << "what the screen's own backdrop covers stays covered as it fades";
    inner.show();
    backdrop.color = {1, 1, 1, 0.5f};
    const std::vector<Uint32> halfBackdrop = midFade();
    inner.hide();
    EXPECT_NE(midFade()[probe], halfBackdrop[probe]) << "a translucent backdrop covers nothing";
}

TEST_F(SceneViewTest, WhatLiesUnderATranslucentLayerIsDrawnTheSameFromFrameToFrameAndFollowsItsChanges)
{
    Panel& card = scene.root().add<Panel>("Card");
    card.layout = {100, 300, 600, 500};
    card.style.fill = {0.9f, 0.5f, 0.1f, 1};
    card.style.corner = 40;
    TextLabel& label = card.add<TextLabel>("Label");
    label.layout = {0, 0, 600, 200};
    label.text = "Under the layer";
    Panel& dim = scene.root().add<Panel>("Dim");
    dim.layout = {0, 0, 1080, 1920};
    dim.style.fill = {0, 0, 0, 0.6f};
    Panel& dialog = scene.root().add<Panel>("Dialog");
    dialog.layout = {200, 900, 680, 600};
    dialog.style.fill = {0.3f, 0.8f, 0.9f, 0.9f};
    dialog.style.corner = 32;
    for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05); // past the transitions
    std::vector<Uint32> before = picture();
    // After a change the first frame draws everything; the next ones compose what lies under
    // the layer once and then copy it: all three must be the same picture.
    const std::vector<std::function<void()>> changes{[] {}, [&] { label.text = "Changed"; }, [&] { card.layout.x = 150; },
                                                     [&] { card.style.fill = {0.2f, 0.9f, 0.3f, 1}; }, [&] { card.hide(); }};
    for (std::size_t c = 0; c < changes.size(); ++c) {
        SCOPED_TRACE("change " + std::to_string(c));
        changes[c]();
        view->draw(clock += 0.05);
        const std::vector<Uint32> direct = picture();
        EXPECT_EQ(direct == before, c == 0);
        for (int frame = 0; frame < 3; ++frame) {
            view->draw(clock += 0.05);
            EXPECT_TRUE(picture() == direct) << "frame " << frame;
        }
        before = direct;
    }
}

// Pictures kept from an earlier run are drawn as they were painted, to the byte.
TEST_F(SceneViewTest, APictureKeptFromAnEarlierRunIsDrawnAsPainted)
{
    screenPanel("Screen", {0.3f, 0.2f, 0.6f, 1});
    Panel& card = scene.root().add<Panel>("Card");
    card.layout = {100, 300, 600, 500};
    card.style.fill = {0.9f, 0.5f, 0.1f, 0.8f};
    card.style.corner = 40;
    Counter& counter = scene.attach<Counter>(card);
    buttonAt(card, "Go", {50, 50, 400, 160}, counter);
    testing::TempDir kept;
    std::vector<Uint32> painted;
    {
        sdl::PictureStore store(kept.path(), "build");
        sdl::SceneView first(scene, renderer, *fonts, *art);
        first.setPictureStore(&store);
        for (int frame = 0; frame < 30; ++frame) first.draw(clock += 0.05); // past the transitions
        painted = picture();
    }
    ASSERT_FALSE(std::filesystem::is_empty(kept.path())) << "nothing was kept";
    sdl::PictureStore store(kept.path(), "build");
    sdl::SceneView second(scene, renderer, *fonts, *art);
    second.setPictureStore(&store);
    second.draw(clock += 0.05);
    EXPECT_TRUE(picture() == painted);

    // And it was the kept pictures that were drawn: changed on disk, the picture changes.
    for (const auto& entry : std::filesystem::directory_iterator(kept.path())) {
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-4096, std::ios::end);
        file.write(std::string(4096, '\x7f').data(), 4096);
    }
    sdl::SceneView third(scene, renderer, *fonts, *art);
    third.setPictureStore(&store);
    third.draw(clock += 0.05);
    EXPECT_FALSE(picture() == painted);
}

TEST_F(SceneViewTest, ATintedBackdropIsItsPictureTintedAndOneKeptPictureServesEveryTint)
{
    Image& backdrop = scene.root().add<Image>("Backdrop");
    backdrop.layout = {0, 0, 1080, 1920};
    backdrop.sprite = {"bg/closed"};
    const auto drawn = [&](engine::Color tint, sdl::PictureStore* store) {
        backdrop.color = tint;
        sdl::SceneView fresh(scene, renderer, *fonts, *art);
        fresh.setPictureStore(store);
        for (int frame = 0; frame < 10; ++frame) fresh.draw(clock += 0.05);
        return picture();
    };
    const engine::Color orange{1, 0.56f, 0.12f, 1}, violet{0.66f, 0.45f, 1, 1};
    const std::vector<Uint32> untinted = drawn(engine::Color::white(), nullptr), tinted = drawn(orange, nullptr);
    ASSERT_EQ(untinted.size(), tinted.size());
    int off = 0;
    for (std::size_t i = 0; i < untinted.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const float factor = shift == 16 ? orange.r : shift == 8 ? orange.g : orange.b;
            const int expected = static_cast<int>(std::lround(static_cast<float>((untinted[i] >> shift) & 0xff) * std::round(factor * 255) / 255));
            off += std::abs(static_cast<int>((tinted[i] >> shift) & 0xff) - expected) > 1;
        }
    EXPECT_EQ(off, 0) << "each colour byte is the untinted one times the tint";

    testing::TempDir kept;
    sdl::PictureStore store(kept.path(), "build");
    drawn(orange, &store);
    const auto files = std::distance(std::filesystem::directory_iterator(kept.path()), {});
    EXPECT_TRUE(drawn(violet, &store) == drawn(violet, nullptr)) << "another tint of the kept picture is drawn as painted";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept.path()), {}), files) << "one picture is kept for all its tints";
}

// What is hidden is painted ahead into the kept pictures, and nothing else is done with it:
// the window does not wake for it, and its showing reads the pictures back.
TEST_F(SceneViewTest, PicturesOfWhatIsHiddenArePaintedAheadIntoTheKeptOnes)
{
    screenPanel("Shown", {0.3f, 0.2f, 0.6f, 1});
    Panel& hidden = screenPanel("Hidden", {0.8f, 0.3f, 0.2f, 1});
    Counter& counter = scene.attach<Counter>(hidden);
    buttonAt(hidden, "Go", {100, 600, 400, 160}, counter);
    hidden.hide();
    // A card that pops in, at a place whose pixels round to another size than it is painted
    // at: drawn at rest from a picture stretched to its place, while popping in from the one
    // painted.
    Panel& card = scene.root().add<Panel>("Card");
    card.layout = {91, 381, 901, 1161};
    card.style.fill = {0.2f, 0.6f, 0.9f, 0.9f};
    card.style.corner = 40;
    card.hide();
    // A portrait that a hidden card will show, named only later (as a roll would name it).
    Image& portrait = card.add<Image>("Portrait");
    portrait.layout = {150, 100, 600, 600};
    for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05);
    ASSERT_FALSE(view->paintAhead(1)) << "there is nowhere to keep pictures: nothing to paint ahead";

    testing::TempDir kept;
    sdl::PictureStore store(kept.path(), "build");
    view->setPictureStore(&store);
    const auto keptCount = [&] {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(kept.path())) ++n;
        return n;
    };
    while (view->paintAhead(0.001)) {
    }
    EXPECT_GE(keptCount(), 2) << "the hidden screen and its button";
    EXPECT_FALSE(view->moving());
    EXPECT_FALSE(view->paintAhead(1)) << "painted once";
    const int listed = keptCount();
    portrait.mayShow = {{"portrait/Pip"}};
    EXPECT_TRUE(view->paintNamedAhead());
    EXPECT_GT(keptCount(), listed) << "the picture named since the listing";
    EXPECT_FALSE(view->paintNamedAhead()) << "painted once";
    portrait.sprite = {"portrait/Pip"};

    hidden.show();
    card.show();
    const int before = keptCount();
    for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05);
    EXPECT_EQ(keptCount(), before) << "its showing painted its pictures again, at other sizes than those painted ahead";
}

// Layers coming to rest one after another: what is composed grows by what came to rest, and
// each frame is still the picture a view drawing it afresh makes.
TEST_F(SceneViewTest, WhatIsComposedGrowsAsLayersComeToRestAndStaysTheSamePicture)
{
    std::vector<Panel*> layers;
    for (int i = 0; i < 4; ++i) {
        Panel& layer = scene.root().add<Panel>("Layer" + std::to_string(i));
        layer.layout = {60.0f * static_cast<float>(i), 200.0f + 150.0f * static_cast<float>(i), 700, 600};
        layer.style.fill = {0.2f + 0.2f * static_cast<float>(i), 0.5f, 0.9f - 0.2f * static_cast<float>(i), 0.7f};
        layer.style.corner = 30;
        layers.push_back(&layer);
    }
    const auto drawn = [&](sdl::SceneView& v, double at) {
        v.draw(at);
        return picture();
    };
    for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05); // past the transitions
    // The layers, from the bottom up, stop changing one frame after another.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (std::size_t i = static_cast<std::size_t>(std::min(frame, 4)); i < layers.size(); ++i)
            layers[i]->style.fill.a = 0.5f + 0.04f * static_cast<float>(frame);
        const std::vector<Uint32> composed = drawn(*view, clock += 0.05);
        sdl::SceneView fresh(scene, renderer, *fonts, *art);
        EXPECT_TRUE(drawn(fresh, clock) == composed);
    }
}

// Over the texture budget, a new screenful takes over the memory of one no frame drew last:
// every frame is still the picture a view drawing it afresh makes.
TEST_F(SceneViewTest, ABackdropMadeInTheMemoryOfAnOlderOneIsDrawnAsPainted)
{
    Image& backdrop = scene.root().add<Image>("Backdrop");
    backdrop.layout = {0, 0, 1080, 1920};
    Panel& card = scene.root().add<Panel>("Card");
    card.layout = {100, 300, 880, 900};
    card.style.fill = {0.9f, 0.5f, 0.1f, 0.6f};
    card.style.corner = 40;
    for (int frame = 0; frame < 30; ++frame) view->draw(clock += 0.05); // past the transitions
    const std::string kinds[] = {"closed", "coins", "gems", "starpower", "gadget", "chromatic", "plain"};
    for (int round = 0; round < 2; ++round)
        for (const std::string& kind : kinds) {
            SCOPED_TRACE("bg/" + kind + ", round " + std::to_string(round));
            backdrop.sprite = {"bg/" + kind};
            for (int frame = 0; frame < 3; ++frame) view->draw(clock += 0.05);
            const std::vector<Uint32> drawn = picture();
            sdl::SceneView fresh(scene, renderer, *fonts, *art);
            fresh.draw(clock);
            EXPECT_TRUE(picture() == drawn);
        }
}

TEST_F(SceneViewTest, ADragThatScrollsIsNotATapButAStillPressIs)
{
    Panel& row = scene.root().add<Panel>("Row");
    row.layout = {0, 300, 1080, 600};
    row.style.scrollsX = true;
    Counter& counter = scene.attach<Counter>(row);
    for (int i = 0; i < 10; ++i) buttonAt(row, "Item" + std::to_string(i), {60.0f + 300.0f * static_cast<float>(i), 100, 260, 400}, counter);
    view->draw(clock);

    send(SDL_MOUSEBUTTONDOWN, 200, 600);
    for (int step = 1; step <= 10; ++step) send(SDL_MOUSEMOTION, 200.0f - 40.0f * static_cast<float>(step), 600);
    send(SDL_MOUSEBUTTONUP, -200, 600);
    EXPECT_EQ(counter.hits, 0);
    EXPECT_GT(view->scrollOffset(row), 300);

    // After the drag the row stays scrolled: what is under the pointer now is tapped.
    const float offset = view->scrollOffset(row);
    Rect where;
    ASSERT_TRUE(view->placeOf(*row.children()[3], where));
    EXPECT_NEAR(where.x, 60 + 900 - offset, 1);
    click(where.x + where.w / 2, where.y + where.h / 2);
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(SceneViewTest, EscapeTapsTheTopmostShownInteractableCloseControl)
{
    Counter& first = scene.attach<Counter>(scene.root());
    Counter& second = scene.attach<Counter>(scene.root());
    Counter& other = scene.attach<Counter>(scene.root());
    Button& lowerClose = buttonAt(scene.root(), "LowerClose", {900, 40, 120, 120}, first);
    lowerClose.style.role = "close";
    Button& upperClose = buttonAt(scene.root(), "UpperClose", {900, 40, 120, 120}, second);
    upperClose.style.role = "close";
    buttonAt(scene.root(), "NotAClose", {0, 0, 100, 100}, other); // topmost, but not a close control

    key(SDLK_ESCAPE);
    EXPECT_EQ(second.hits, 1);
    EXPECT_EQ(first.hits, 0);
    // A close control that cannot be pressed (a box being opened) or is hidden is passed over.
    upperClose.interactable = false;
    key(SDLK_AC_BACK);
    EXPECT_EQ(first.hits, 1);
    lowerClose.hide();
    key(SDLK_ESCAPE);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1);
    EXPECT_EQ(other.hits, 0);
}

TEST_F(SceneViewTest, ALayerWithoutACloseControlKeepsTheBackKeyFromWhatLiesUnder)
{
    Counter& counter = scene.attach<Counter>(scene.root());
    Button& close = buttonAt(scene.root(), "Close", {900, 40, 120, 120}, counter);
    close.style.role = "close";
    Panel& layer = scene.root().add<Panel>("Layer");
    layer.layout = {0, 0, 1080, 1920};
    layer.style.blocksTaps = true;
    key(SDLK_ESCAPE);
    click(960, 100);
    EXPECT_EQ(counter.hits, 0);
    layer.hide();
    key(SDLK_ESCAPE);
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(SceneViewTest, ASmallButtonIsTappableWithinFortyEightDevicePixels)
{
    Counter& counter = scene.attach<Counter>(scene.root());
    buttonAt(scene.root(), "Tiny", {500, 900, 20, 20}, counter); // 10 x 10 window pixels
    // 48 window pixels are 96 design units here: the target reaches 48 units from its centre.
    click(510 + 40, 910);
    EXPECT_EQ(counter.hits, 1);
    click(510 + 60, 910);
    EXPECT_EQ(counter.hits, 1);
}

TEST_F(SceneViewTest, TheInputFieldTakesTypedTextWithinItsLimit)
{
    InputField& field = scene.root().add<InputField>("Name");
    field.layout = {140, 760, 800, 140};
    field.maxChars = 5;
    click(540, 830);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Rob\xC3\xA9rtin"); // an é in the middle
    view->handle(e, clock += 0.02);
    EXPECT_EQ(field.text, "Rob\xC3\xA9r"); // five characters, six bytes
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field.text, "Rob");
    click(540, 1500); // elsewhere: the field lets go of the keyboard
    view->handle(e, clock += 0.02);
    EXPECT_EQ(field.text, "Rob");
}

} // namespace
} // namespace skirmbox
