// In the window, a quick tap right after a screen closes does not land on what the screen
// revealed: a tap on the main menu made as the exchange closes does nothing. A moment later
// the menu takes taps again.
#include "SdlTestSupport.h"
#include "frontend/headless/ContentLoader.h"
#include "frontend/sdl/SceneView.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <memory>

namespace skirmbox {
namespace {

class TapGuardTest : public testing::SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        game = std::make_unique<GameScene>(p.platform, content);
        game->start();
        art = std::make_unique<sdl::Art>(&content, fonts.get());
        view = std::make_unique<sdl::SceneView>(game->scene(), renderer, *fonts, *art);
        view->setWindow(window);
        for (const char* firstRun : {"Loading", "PolicyPanel", "NamePanel"}) object(firstRun).hide();
        object("MainMenu").show();
        advance(1);
    }
    void TearDown() override
    {
        view.reset();
        art.reset();
        game.reset();
        SdlTest::TearDown();
    }
    engine::SceneObject& object(const char* name) { return *game->scene().root().find(name); }
    void advance(double seconds)
    {
        now += seconds;
        game->scene().runUntil(engine::secondsToTicks(now));
        view->draw(now);
    }
    void tapAt(float x, float y)
    {
        view->pointerDown(x, y, now);
        view->pointerUp(x, y, now + 0.03);
        advance(0.04);
    }
    void tapOn(engine::SceneObject& target)
    {
        engine::Rect where;
        ASSERT_TRUE(view->placeOf(target, where)) << target.name() << " is not drawn";
        tapAt(where.x + where.w / 2, where.y + where.h / 2);
    }

    testing::TestPlatform p;
    Content content = headless::builtInContent();
    std::unique_ptr<GameScene> game;
    std::unique_ptr<sdl::Art> art;
    std::unique_ptr<sdl::SceneView> view;
    double now = 0;
};

TEST_F(TapGuardTest, ATapAsAScreenClosesDoesNotReachTheMenuUnderIt)
{
    engine::SceneObject& shop = object("Shop");
    tapOn(object("ShopButton"));
    advance(1);
    ASSERT_TRUE(shop.shown());
    tapOn(*shop.find("Close"));
    ASSERT_FALSE(shop.shown());
    ASSERT_TRUE(object("MainMenu").shown());

    // A tap on the menu at once, as a finger still busy with the exchange would make it.
    tapOn(object("ShopButton"));
    EXPECT_FALSE(shop.shown());

    advance(1);
    tapOn(object("ShopButton"));
    EXPECT_TRUE(shop.shown());
}

} // namespace
} // namespace skirmbox
