// What a player sees first: the loading panel and the first-run panels.
#include "scene/Build.h"
#include "scene/GameScene.h"

namespace skirmbox {

using namespace build;

void GameScene::buildFirstRun()
{
    screen(scene_.root(), "Loading", true);
    engine::Panel& policy = screen(scene_.root(), "PolicyPanel", true);
    label(policy, "PolicyText", {90, 500, 900, 700}, content_.policyText, 36);
    screen(scene_.root(), "NamePanel", true);
}

} // namespace skirmbox
