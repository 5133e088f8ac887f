#include "scene/GameScene.h"


namespace skirmbox {

GameScene::GameScene(engine::Platform& platform, const Content& content)
    : content_(content), platform_(platform), scene_(platform)
{
    for (const Skirmer& authored : content.skirmers) skirmers_.push_back(std::make_unique<Skirmer>(authored));
    buildServices();
    buildTrophyRoad();
    buildBoxScreens();
    buildMainMenu();
    buildFirstRun();
}

GameScene::~GameScene() = default;

void GameScene::start()
{
    scene_.create();
    scene_.start();
    scene_.runUntil(platform_.scheduler.now()); // the first frame
}

Skirmer* GameScene::skirmer(std::string_view id) const
{
    for (const auto& s : skirmers_)
        if (s->id == id) return s.get();
    return nullptr;
}

} // namespace skirmbox
