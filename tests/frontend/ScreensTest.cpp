// The game's own screens, drawn by the window's renderer.
#include "PngRead.h"
#include "SdlTestSupport.h"
#include "engine/Json.h"
#include "frontend/sdl/SceneView.h"
#include "boxes/BoxController.h"
#include "frontend/sdl/Shot.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"
#include "tracks/SkirmPassManager.h"

namespace skirmbox {
namespace {

class ScreensTest : public testing::SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        game = std::make_unique<GameScene>(p.platform, content);
        game->start();
    }
    void TearDown() override
    {
        game.reset();
        SdlTest::TearDown();
    }

    testing::TestPlatform p;
    Content content = headless::builtInContent();
    std::unique_ptr<GameScene> game;
};

TEST_F(ScreensTest, EveryScreenDrawsAsAPictureOfItsOwn)
{
    sdl::Art art(&content, fonts.get());
    sdl::SceneView view(game->scene(), renderer, *fonts, art);
    std::vector<engine::SceneObject*> screens;
    for (const auto& child : game->scene().root().children())
        if (child->layout.w >= 1080 && child->layout.h >= 1920) screens.push_back(child.get());
    ASSERT_GE(screens.size(), 5u); // loading, policy, name, main menu, trophy road at least

    double now = 0;
    for (engine::SceneObject* screen : screens) {
        for (engine::SceneObject* other : screens) other->setActive(other == screen);
        view.draw(now += 10); // a screen that appears fades in: draw it once it has
        view.draw(now += 10);
        EXPECT_GT(coloursDrawn(), 40) << screen->name() << " drew next to nothing";
    }
}

TEST_F(ScreensTest, EverySpriteTheContentNamesHasArtOfItsOwn)
{
    sdl::Art art(&content, fonts.get());
    std::vector<std::string> names;
    for (const Skirmer& s : content.skirmers) {
        names.insert(names.end(), {s.Image.name, s.MiniImage.name, s.panelColor.name});
        for (const StarPower& power : s.Starpowers()) names.push_back(power.sprite.name);
        for (const Gadget& gadget : s.Gadget()) names.push_back(gadget.sprite.name);
    }
    for (const RoadSlotContent& slot : content.trophyRoad) names.insert(names.end(), {slot.RangImg.name, slot.AwardIcon.name});
    for (const PassTierContent& tier : content.pass)
        names.insert(names.end(), {tier.freeItemClose.name, tier.freeItemOpen.name, tier.BuyItemClose.name, tier.BuyItemOpen.name,
                                   tier.freeIcon.name, tier.buyIcon.name});
    content.colors.forEachSprite([&](const char*, engine::Sprite& s) { names.push_back(s.name); });
    for (const std::string& name : names) {
        if (name.empty()) continue;
        EXPECT_TRUE(art.knows(name)) << name << " would be drawn as the generic glyph";
    }
    // A name nobody knows still gets a picture, never a blank.
    const sdl::Canvas unknown = art.paint("nothing/like-this", 64, 64);
    const std::vector<std::uint8_t> pixels = unknown.rgba();
    std::size_t covered = 0;
    for (std::size_t i = 3; i < pixels.size(); i += 4) covered += pixels[i] > 128;
    EXPECT_GT(covered, pixels.size() / 4 / 3);
}

TEST_F(ScreensTest, AScreenshotHasTheAskedSizeAndIsNotBlank)
{
    const std::filesystem::path out = home.path() / "shot.png";
    std::string error;
    ASSERT_TRUE(sdl::writeShot(*game, out, 216, 384, error)) << error;
    const testing::PngPicture picture = testing::readPng(out);
    ASSERT_EQ(picture.problem, "");
    EXPECT_EQ(picture.width, 216);
    EXPECT_EQ(picture.height, 384);
    std::set<std::uint32_t> colours;
    for (std::size_t y = 0; y < 384; y += 3)
        for (std::size_t x = 0; x < 216; x += 3) {
            const std::uint8_t* pixel = picture.rgba.data() + (y * 216 + x) * 4;
            colours.insert(static_cast<std::uint32_t>(pixel[0]) << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3]);
        }
    EXPECT_GT(colours.size(), 40u);

    EXPECT_FALSE(sdl::writeShot(*game, out, 0, 384, error));
}

TEST_F(ScreensTest, ThePassCoinsPanelLiesOverThePointsPanel)
{
    sdl::Art art(&content, fonts.get());
    sdl::SceneView view(game->scene(), renderer, *fonts, art);
    engine::SceneObject& root = game->scene().root();
    for (const char* firstRun : {"PolicyPanel", "NamePanel", "Loading"})
        if (engine::SceneObject* panel = root.find(firstRun)) panel->hide();
    auto& pass = static_cast<SkirmPassManager&>(*game->instances().at("skirmPassManager"));
    pass.object().show();
    pass.PointDrop->show(); // a power-point reward that turned into coins shows both
    pass.CoinsDrop->show();
    view.draw(10);
    engine::Rect ok;
    engine::SceneObject* coinsOk = pass.CoinsDrop->find("PassCoinsRewardOK");
    ASSERT_TRUE(coinsOk && view.placeOf(*coinsOk, ok));
    EXPECT_EQ(view.targetAt(ok.x + ok.w / 2, ok.y + ok.h / 2), coinsOk);
}

// Through the window's own input, as a player would: a box paid for on the main menu can
// be neither closed nor escaped from, opens once, and its finish is back on the menu.
TEST_F(ScreensTest, OnePaymentIsOneOpeningAndBackOnTheMainMenu)
{
    sdl::Art art(&content, fonts.get());
    sdl::SceneView view(game->scene(), renderer, *fonts, art);
    view.setWindow(window);
    engine::Scene& scene = game->scene();
    engine::SceneObject& root = scene.root();
    for (const char* firstRun : {"PolicyPanel", "NamePanel"}) root.find(firstRun)->hide();
    double now = 0;
    const auto advance = [&](double seconds) {
        now += seconds;
        scene.runUntil(engine::secondsToTicks(now));
        view.draw(now);
    };
    const auto press = [&](engine::SceneObject& target) {
        engine::Rect where;
        ASSERT_TRUE(view.placeOf(target, where)) << target.name() << " is not drawn";
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>((where.x + where.w / 2) / 2);
            e.button.y = static_cast<Sint32>((where.y + where.h / 2) / 2);
            view.handle(e, now += 0.05);
        }
    };
    const auto escape = [&] {
        for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = sym;
            view.handle(e, now += 0.05);
        }
    };
    advance(3); // the loading screen gives way to the main menu
    auto& store = static_cast<JSONScript&>(*game->instances().at("jsonScript"));
    store.saveSkirmerList.coins = 1000;
    engine::SceneObject& menu = *root.find("MainMenu");
    engine::SceneObject& screen = *root.find("BigBoxScreen");
    ASSERT_TRUE(menu.shown());

    press(*root.find("BigBoxButton"));
    advance(1);
    ASSERT_TRUE(screen.shown());
    EXPECT_LT(store.saveSkirmerList.coins, 1000);
    const std::int32_t trophies = store.saveSkirmerList.trophySave;
    escape();
    advance(1);
    EXPECT_TRUE(screen.shown()) << "the back key closed a box that was paid for";
    EXPECT_EQ(screen.find("Close"), nullptr);

    press(*screen.find("BigBoxScreenClosedBox"));
    advance(1.5);
    auto& box = static_cast<BoxController&>(*game->instances().at("boxController.bigBox"));
    ASSERT_TRUE(box.RewardObj->shown());
    escape();
    EXPECT_TRUE(box.RewardObj->shown());
    for (int tap = 0; tap < 20 && screen.shown(); ++tap) {
        press(*box.RewardObj);
        advance(0.5);
    }
    EXPECT_FALSE(screen.shown());
    EXPECT_TRUE(menu.shown());
    EXPECT_EQ(store.saveSkirmerList.trophySave, trophies + box.trophyDrop);
}

} // namespace
} // namespace skirmbox
