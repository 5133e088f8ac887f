// The three box screens, one per box kind.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "state/Player.h"

namespace skirmbox {

using namespace build;

void GameScene::buildBoxScreens()
{
    static constexpr std::pair<const char*, const char*> kScreens[] = {
        {"box", "BoxScreen"}, {"bigBox", "BigBoxScreen"}, {"megabox", "MegaBoxScreen"}};
    for (const auto& [key, objectName] : kScreens) {
        engine::Panel& boxScreen = screen(scene_.root(), objectName, false);
        boxScreens_[key] = &boxScreen;
        closeButton(boxScreen);
    }
    player_->_big = boxScreens_.at("bigBox");
    player_->_mega = boxScreens_.at("megabox");
}

} // namespace skirmbox
