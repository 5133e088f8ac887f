// The window and the script runner reach the same object for the same tap: one game drawn
// by the window's view and one without any, taken through the same screens, answer every
// point of a grid over the design space with the same object.
#include "SdlTestSupport.h"
#include "engine/InputRouter.h"
#include "frontend/sdl/SceneView.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"

namespace skirmbox {
namespace {

std::string pathOf(const engine::SceneObject* object)
{
    if (!object) return "(nothing)";
    std::string path = object->name();
    for (const engine::SceneObject* o = object->parent(); o; o = o->parent()) path = o->name() + "." + path;
    return path;
}

class TapParityTest : public testing::SdlTest {
protected:
    struct Game {
        testing::TestPlatform p;
        std::unique_ptr<GameScene> scene;
        explicit Game(const Content& content) : scene(std::make_unique<GameScene>(p.platform, content)) { scene->start(); }
        engine::SceneObject& find(const char* name) { return *scene->scene().root().find(name); }
    };

    Content firstRunDone()
    {
        Content c = builtInContent();
        c.initialSave.IsAccept = true;
        c.initialSave.IsNamePanel = true;
        c.initialSave.coins = 10000;
        c.initialSave.gems = 10000;
        return c;
    }
};

TEST_F(TapParityTest, TheWindowAndTheScriptsReachTheSameObjectEverywhere)
{
    const Content content = firstRunDone();
    Game drawn(content), headless(content);
    sdl::Art art(&content, fonts.get());
    sdl::SceneView view(drawn.scene->scene(), renderer, *fonts, art);
    view.setWindow(window);
    double now = 0;
    const auto settle = [&] {
        now += 3;
        for (Game* g : {&drawn, &headless}) g->scene->scene().runUntil(engine::secondsToTicks(now));
        view.draw(now); // what appears moves in: draw it where it comes to rest
        view.draw(now += 10);
    };
    const auto tapBoth = [&](const char* name) {
        engine::Rect where;
        ASSERT_TRUE(view.placeOf(drawn.find(name), where)) << name;
        view.pointerDown(where.x + where.w / 2, where.y + where.h / 2, now);
        view.pointerUp(where.x + where.w / 2, where.y + where.h / 2, now + 0.05);
        ASSERT_EQ(headless.scene->scene().input().tapObject(headless.find(name)), engine::FingerTap::Ran) << name;
    };
    engine::InputRouter& scripted = headless.scene->scene().input();

    settle();
    view.targetAt(0, 0); // the window's finger size, for the script runner's too
    scripted.setFingerSizes(drawn.scene->scene().input().minSide(), 0);
    const struct {
        const char* screen;
        std::vector<const char*> taps; // from the main menu
    } screens[] = {
        {"main menu", {}},
        {"trophy road", {"TrophyRoadButton"}},
        {"collection", {"CollectionButton"}},
        {"character card", {"CollectionButton", "Card0"}},
        {"pass", {"PassButton"}},
        {"exchange", {"ShopButton"}},
        {"big box", {"BigBoxButton"}},
    };
    for (const auto& s : screens) {
        for (const char* name : s.taps) {
            tapBoth(name);
            settle();
        }
        int differ = 0;
        for (float y = 5; y < 1920; y += 30)
            for (float x = 5; x < 1080; x += 30) {
                const std::string inWindow = pathOf(view.targetAt(x, y)), inScript = pathOf(scripted.targetAt(x, y));
                if (inWindow != inScript && ++differ <= 5) ADD_FAILURE() << s.screen << " at " << x << "," << y << ": the window reaches " << inWindow << ", a script " << inScript;
            }
        EXPECT_EQ(differ, 0) << s.screen;
        // Back to the main menu by the back key in both, for the next row.
        while (!drawn.find("MainMenu").shown() || drawn.find("BigBoxScreen").shown()) {
            if (drawn.find("BigBoxScreen").shown()) {
                drawn.find("BigBoxScreen").hide();
                headless.find("BigBoxScreen").hide();
                continue;
            }
            ASSERT_TRUE(view.back()) << s.screen;
            ASSERT_TRUE(scripted.back()) << s.screen;
            settle();
        }
    }
}

} // namespace
} // namespace skirmbox
