#pragma once
// For the window's tests of the whole game: the game started on the built-in content and
// drawn by the window's view, on SDL's dummy drivers, with a clock the test moves.
#include "SdlTestSupport.h"
#include "frontend/headless/ContentLoader.h"
#include "frontend/sdl/SceneView.h"
#include "scene/Content.h"
#include "scene/GameScene.h"

#include <memory>

namespace skirmbox::testing {

class GameViewTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        game = std::make_unique<GameScene>(p.platform, content);
        game->start();
        art = std::make_unique<sdl::Art>(&content, fonts.get());
        view = std::make_unique<sdl::SceneView>(game->scene(), renderer, *fonts, *art);
        view->setWindow(window);
    }
    void TearDown() override
    {
        view.reset();
        art.reset();
        game.reset();
        SdlTest::TearDown();
    }

    engine::SceneObject& object(const char* name) { return *game->scene().root().find(name); }
    // The game's clock moved on by `seconds`, and a frame drawn then.
    void advance(double seconds)
    {
        now += seconds;
        game->scene().runUntil(engine::secondsToTicks(now));
        view->draw(now);
    }

    TestPlatform p;
    Content content = headless::builtInContent();
    std::unique_ptr<GameScene> game;
    std::unique_ptr<sdl::Art> art;
    std::unique_ptr<sdl::SceneView> view;
    double now = 0;
};

} // namespace skirmbox::testing
