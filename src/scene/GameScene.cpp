#include "scene/GameScene.h"

#include "engine/ObjectSwitch.h"
#include "scene/Build.h"
#include "scene/Look.h"


namespace skirmbox {

GameScene::GameScene(engine::Platform& platform, const Content& content)
    : content_(content), platform_(platform), scene_(platform)
{
    for (const Skirmer& authored : content.skirmers) skirmers_.push_back(std::make_unique<Skirmer>(authored));
    // Later objects draw over earlier ones: the main menu lies under every screen it opens,
    // and the loading panel over everything while it lasts.
    buildServices();
    buildMainMenu();
    buildTrophyRoad();
    buildPass();
    buildCollection();
    buildShop();
    buildBoxScreens();
    buildAdverts();
    buildOddsAndHistory();
    buildFirstRun();
    buildSaveWarning();
    buildHouseAdvert();
    applyLook(scene_.root(), content_);
}

GameScene::~GameScene() = default;

void GameScene::start()
{
    scene_.create();
    scene_.start();
    scene_.runUntil(platform_.scheduler.now()); // the first frame
}

engine::Component& GameScene::switchOf(engine::SceneObject& screenPanel)
{
    engine::Component*& found = switches_[&screenPanel];
    if (!found) found = &scene_.attach<engine::ObjectSwitch>(screenPanel);
    return *found;
}

engine::Button& GameScene::entryButton(engine::SceneObject& screenPanel, const std::string& buttonName, const std::string& icon)
{
    const float x = 40 + 210 * static_cast<float>(navBar_->children().size());
    engine::Button& entry = build::button(*navBar_, buttonName, {x, 10, 190, 190}, icon);
    entry.bind(switchOf(*mainMenu_), "Hide");
    entry.bind(switchOf(screenPanel), "Show");
    return entry;
}

engine::Button& GameScene::closeButton(engine::SceneObject& screenPanel, engine::SceneObject* parent)
{
    engine::Button& close = build::button(parent ? *parent : screenPanel, "Close", {940, 40, 110, 110}, "icon/close");
    close.style.role = "close";
    close.bind(switchOf(screenPanel), "Hide");
    close.bind(switchOf(*mainMenu_), "Show");
    return close;
}

engine::Panel& GameScene::rewardPanel(engine::SceneObject& parent, const std::string& panelName)
{
    engine::Panel& overlay = build::panel(parent, panelName, {0, 0, 1080, 1920}, false);
    overlay.style.blocksTaps = true;
    overlay.style.role = "reward";
    engine::Button& ok = build::button(overlay, panelName + "OK", {340, 1500, 400, 150}, "button/confirm");
    ok.style.role = "close";
    ok.bind(switchOf(overlay), "Hide");
    return overlay;
}

Skirmer* GameScene::skirmer(std::string_view id) const
{
    for (const auto& s : skirmers_)
        if (s->id == id) return s.get();
    return nullptr;
}

} // namespace skirmbox
