// In the window, a quick tap right after a screen closes does not land on what the screen
// revealed: a tap on the main menu made as the exchange closes does nothing. A moment later
// the menu takes taps again.
#include "GameViewTest.h"

namespace skirmbox {
namespace {

class TapGuardTest : public testing::GameViewTest {
protected:
    void SetUp() override
    {
        GameViewTest::SetUp();
        for (const char* firstRun : {"Loading", "PolicyPanel", "NamePanel"}) object(firstRun).hide();
        object("MainMenu").show();
        advance(1);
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
