// The game's own screens, drawn by the window's renderer.
#include "SdlTestSupport.h"
#include "engine/Json.h"
#include "frontend/sdl/SceneView.h"
#include "frontend/sdl/Shot.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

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
    Content content = builtInContent();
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
    SDL_Surface* picture = IMG_Load(out.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 216);
    EXPECT_EQ(picture->h, 384);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; y += 3)
        for (int x = 0; x < rgba->w; x += 3) colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
    EXPECT_GT(colours.size(), 40u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);

    EXPECT_FALSE(sdl::writeShot(*game, out, 0, 384, error));
}

} // namespace
} // namespace skirmbox
