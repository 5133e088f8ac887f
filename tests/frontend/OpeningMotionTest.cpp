// The opening as the window draws it: every box opened, not only the first of its kind in
// a run, shakes, glows and bursts between the tap and the reveal.
#include <algorithm>
#include <map>
#include <string>
#include "GameViewTest.h"
#include "boxes/BoxController.h"
#include "boxes/Drop.h"
#include "state/JSONScript.h"

namespace skirmbox {
namespace {

class OpeningMotionTest : public testing::GameViewTest {
protected:
    void SetUp() override
    {
        GameViewTest::SetUp();
        for (const char* firstRun : {"PolicyPanel", "NamePanel"}) object(firstRun).hide();
    }

    void press(engine::SceneObject& target)
    {
        engine::Rect where;
        ASSERT_TRUE(view->placeOf(target, where)) << target.name() << " is not drawn";
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>((where.x + where.w / 2) / 2);
            e.button.y = static_cast<Sint32>((where.y + where.h / 2) / 2);
            view->handle(e, now += 0.05);
        }
    }
    std::vector<Uint32> frame()
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0) << SDL_GetError();
        return pixels;
    }
    // The mean of red less green over the picture, in 0..255.
    static double redOverGreen(const std::vector<Uint32>& pixels)
    {
        double sum = 0;
        for (Uint32 px : pixels) sum += static_cast<double>((px >> 16) & 0xff) - static_cast<double>((px >> 8) & 0xff);
        return sum / static_cast<double>(std::max<std::size_t>(1, pixels.size()));
    }
    // Shows a box screen straight away, as paying for its box does, and waits out its
    // entrance; gives the screen's controller.
    BoxController& showBoxScreen(const BoxKind& kind)
    {
        game->scene().root().find("MainMenu")->hide();
        game->scene().root().find(kind.screen)->show();
        advance(1);
        return static_cast<BoxController&>(*game->instances().at("boxController." + kind.name));
    }
    // Taps through the reveal to its finish, which closes the box screen.
    void finishOpening(BoxController& box)
    {
        ASSERT_TRUE(box.RewardObj->shown());
        for (int tap = 0; tap < 20 && box._openBox->shown(); ++tap) {
            press(*box.RewardObj);
            advance(0.5);
        }
        ASSERT_FALSE(box._openBox->shown());
        game->scene().root().find("MainMenu")->show();
        advance(1);
    }
    // The share of the picture's pixels that differ between two frames.
    static double changed(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
    {
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) differ += a[i] != b[i];
        return static_cast<double>(differ) / static_cast<double>(std::max<std::size_t>(1, a.size()));
    }
};

// Three boxes of one kind in a row: each opening's frames move from one to the next and
// differ from the closed box, as the first's do.
TEST_F(OpeningMotionTest, EveryOpeningOfAKindPlaysNotOnlyTheFirst)
{
    engine::SceneObject& root = game->scene().root();
    advance(3); // the loading screen gives way to the main menu
    auto& store = static_cast<JSONScript&>(*game->instances().at("jsonScript"));
    store.saveSkirmerList.coins = 100000;
    engine::SceneObject& screen = *root.find("BigBoxScreen");
    auto& box = static_cast<BoxController&>(*game->instances().at("boxController.bigBox"));

    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        press(*root.find("BigBoxButton"));
        advance(1);
        advance(1); // the screen's entrance is over
        ASSERT_TRUE(screen.shown());
        const std::vector<Uint32> closed = frame();

        press(*screen.find("BigBoxScreenClosedBox"));
        advance(0);
        advance(0.3);
        const std::vector<Uint32> early = frame();
        advance(0.3);
        const std::vector<Uint32> late = frame();
        EXPECT_GT(changed(closed, early), 0.05);
        EXPECT_GT(changed(early, late), 0.02) << "the box stood still while it opened";

        advance(1);
        finishOpening(box);
    }
}

// The roll decides the burst's colour: a new character's rarity, set on the animator once the
// roll has run and cleared on the next tap; and the burst is drawn in that colour.
TEST_F(OpeningMotionTest, TheBurstTakesTheColourOfTheBestInside)
{
    advance(3);
    BoxController& box = showBoxScreen(content.boxKinds.at(1));
    press(*box.open);
    advance(0);
    EXPECT_EQ(box.anim->light.a, 0) << "the colour is the roll's: none before it";
    advance(1);
    ASSERT_TRUE(box.RewardObj->shown());
    if (Drop::NewSkirmer) EXPECT_EQ(box.anim->light, content.colors.skirmerColor(Drop::NewSkirmer->rarity));
    else EXPECT_EQ(box.anim->light.a, 0);

    advance(0.1);
    box.anim->light = {1, 0, 0, 1};
    view->draw(now);
    const double red = redOverGreen(frame());
    box.anim->light = {0, 1, 0, 1};
    view->draw(now);
    const double green = redOverGreen(frame());
    EXPECT_GT(red - green, 20) << "the burst is not in the colour it was given";
    finishOpening(box);
}

// A bigger box bursts for longer: a moment after the smallest box's burst is over, the
// bigger ones' still shine.
TEST_F(OpeningMotionTest, ABiggerBoxBurstsLonger)
{
    advance(3);
    for (std::size_t k = 0; k < content.boxKinds.size(); ++k) {
        const BoxKind& kind = content.boxKinds[k];
        SCOPED_TRACE(kind.name);
        BoxController& box = showBoxScreen(kind);
        press(*box.open);
        advance(0);
        advance(1);
        advance(sdl::Motion::kBurstSeconds * 1.15);
        const std::vector<Uint32> withBurst = frame();
        box.anim->hide();
        view->draw(now);
        const bool stillBursting = changed(withBurst, frame()) > 0.01;
        box.anim->show();
        EXPECT_EQ(stillBursting, k > 0);
        finishOpening(box);
    }
}

// The reveal's views keep moving while they wait for the tap, and the coins count up to
// their amount and stop there; back on the main menu, nothing moves once it has come in,
// so that the window can sleep.
TEST_F(OpeningMotionTest, ARevealMovesWhileItWaitsAndTheMenuSleeps)
{
    advance(3);
    BoxController& box = showBoxScreen(content.boxKinds.at(1));
    press(*box.open);
    advance(0);
    advance(1);
    ASSERT_TRUE(box.CoinsObj->shown()) << "a big box always gives coins first";
    engine::Rect amount;
    ASSERT_TRUE(view->placeOf(*box.CoinsText, amount));
    const auto amountPixels = [&] {
        const std::vector<Uint32> all = frame();
        std::vector<Uint32> part;
        for (int y = static_cast<int>(amount.y) / 2; y < static_cast<int>(amount.y + amount.h) / 2; ++y)
            for (int x = static_cast<int>(amount.x) / 2; x < static_cast<int>(amount.x + amount.w) / 2; ++x)
                part.push_back(all.at(static_cast<std::size_t>(y * kWindowWidth + x)));
        return part;
    };
    advance(0.15);
    const std::vector<Uint32> counting = amountPixels();
    advance(1.5);
    const std::vector<Uint32> counted = amountPixels();
    advance(1.5);
    EXPECT_EQ(amountPixels(), counted) << "the amount went on changing once counted";
    EXPECT_GT(changed(counting, counted), 0.01) << "the amount did not count up";
    EXPECT_TRUE(view->moving()) << "a view waiting for its tap stood still";

    finishOpening(box);
    advance(2);
    EXPECT_FALSE(view->moving()) << "the main menu keeps the window drawing";
}

// A new character's arrival as the window draws it: a Rare's light stays about its card, a
// Legendary's bursts far past it; each arrives under a "New!" banner in its rarity's colour.
TEST_F(OpeningMotionTest, ANewCharacterArrivesUnderABannerInItsRarityGranderFromEpicUp)
{
    advance(3);
    BoxController& box = showBoxScreen(content.boxKinds.at(1));
    // Over the strip above the card, where only the reveal's backdrop and the grander lights reach.
    const auto brightness = [](const std::vector<Uint32>& pixels) {
        double sum = 0;
        const std::size_t strip = static_cast<std::size_t>(kWindowWidth) * 60;
        for (std::size_t i = 0; i < strip && i < pixels.size(); ++i) {
            const Uint32 px = pixels[i];
            sum += static_cast<double>(((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff));
        }
        return sum / static_cast<double>(strip);
    };
    std::map<Rarity, double> flash;
    for (const Rarity rarity : {Rarity::Rare, Rarity::Legendary}) {
        SCOPED_TRACE(std::string(enumName(rarity)));
        const auto found = std::find_if(content.skirmers.begin(), content.skirmers.end(), [&](const Skirmer& s) { return s.rarity == rarity; });
        ASSERT_NE(found, content.skirmers.end());
        box.SkirmerObj->hide();
        advance(0.5);
        box.SkirmerImage->sprite = found->Image;
        box.RewardObj->show();
        box.SkirmerObj->show();
        double arriving = 0; // the brightest of its first frames
        for (int f = 0; f < 12; ++f) {
            advance(0.05);
            arriving = std::max(arriving, brightness(frame()));
        }
        advance(0.9);
        // The banner's left end, beside its word, over the portrait's top (the window is half
        // the design space): filled in the rarity's colour.
        engine::Rect portrait;
        ASSERT_TRUE(view->placeOf(*box.SkirmerImage, portrait));
        const int grandeur = rarity >= Rarity::Epic ? 1 : 0;
        const float half = (300.0f + 40.0f * static_cast<float>(grandeur)) / 2 / 2;
        const int x = static_cast<int>((portrait.x + portrait.w / 2) / 2 - half + 14), y = static_cast<int>(portrait.y / 2 + 52 * 0.3f);
        const Uint32 seen = frame().at(static_cast<std::size_t>(y * kWindowWidth + x));
        const engine::Color want = art->rarityColour(rarity);
        const auto near = [](Uint32 byte, float channel) { return std::abs(static_cast<int>(byte & 0xff) - static_cast<int>(channel * 255)) < 48; };
        EXPECT_TRUE(near(seen >> 16, want.r) && near(seen >> 8, want.g) && near(seen, want.b))
            << "the banner at (" << x << ", " << y << ") is " << std::hex << seen << ", not the rarity's colour";
        advance(2);
        flash[rarity] = arriving - brightness(frame());
    }
    EXPECT_GT(flash[Rarity::Legendary], flash[Rarity::Rare] + 20) << "a Legendary arrived as plainly as a Rare";
}

} // namespace
} // namespace skirmbox
