#include "scene/GameScene.h"

#include "engine/ObjectSwitch.h"
#include "scene/Build.h"
#include "scene/Look.h"
#include "shell/PriceTag.h"

namespace skirmbox {

GameScene::GameScene(engine::Platform& platform, const Content& content)
    : content_(content), platform_(platform), scene_(platform)
{
    for (const Skirmer& authored : content.skirmers) skirmers_.push_back(std::make_unique<Skirmer>(authored));
    // Later objects draw over earlier ones: the main menu lies under every screen it opens,
    // and the loading panel over everything while it lasts. Each builder takes what the
    // ones before it made (the lookups in GameScene.h fail, naming what is missing, when
    // one is run too early).
    buildServices();       // the save store, sound, the adverts service, the player
    buildMainMenu();       // needs the services
    buildTrophyRoad();     // needs the services and the main menu's bar
    buildPass();           // needs the services, the main menu, its bar and its refresher
    buildCollection();     // needs the services, the main menu's bar and main character
    buildShop();           // needs the save store and the main menu's bar
    buildBoxScreens();     // needs the services, the trophy road and the pass
    buildAdverts();        // needs the adverts service, the main menu and the box screens
    buildOddsAndHistory(); // needs the box screens, the main menu's box buttons and its bar
    buildFirstRun();       // needs the save store and the main menu
    buildSaveWarning();    // needs the save store
    buildHouseAdvert();    // over everything; needs nothing
    buildSounds();         // needs every screen that buys or reveals
    scene_.checkReferences();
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

engine::Button& GameScene::entryButton(engine::SceneObject& screenPanel, const std::string& buttonName, const std::string& icon,
                                       const std::string& caption)
{
    engine::Panel& bar = navBar();
    const float x = 40 + 210 * static_cast<float>(bar.children().size());
    engine::Button& entry = build::button(bar, buttonName, {x, 10, 190, 190}, icon);
    look::deco(entry, buttonName + "Caption", {-20, entry.layout.h - 6, entry.layout.w + 40, 46}, caption, 34, engine::Color::white(), "title");
    entry.bind(switchOf(mainMenu()), "Hide");
    entry.bind(switchOf(screenPanel), "Show");
    bindSound(entry, "navigation");
    return entry;
}

engine::Button& GameScene::closeButton(engine::SceneObject& screenPanel, engine::SceneObject* parent)
{
    engine::Button& close = build::button(parent ? *parent : screenPanel, "Close", {940, 40, 110, 110}, "icon/close");
    close.style.role = "close";
    close.bind(switchOf(screenPanel), "Hide");
    close.bind(switchOf(mainMenu()), "Show");
    bindSound(close, "close");
    return close;
}

engine::Panel& GameScene::rewardPanel(engine::SceneObject& parent, const std::string& panelName, Backing backing, Dismiss dismiss)
{
    engine::Panel& overlay = build::panel(parent, panelName, {0, 0, 1080, 1920}, false);
    overlay.style.blocksTaps = true;
    overlay.style.role = "reward";
    overlay.style.fill = look::kOverlay;
    if (backing == Backing::Card) look::card(build::panel(overlay, "Look" + panelName + "Card", {40, 220, 1000, 1500}).style, 48);
    const bool offer = dismiss == Dismiss::Close;
    engine::Button& ok = build::button(overlay, panelName + "OK", offer ? engine::Rect{940, 40, 110, 110} : engine::Rect{340, 1500, 400, 150},
                                       offer ? "icon/close" : "button/confirm");
    ok.style.role = "close";
    if (!offer) look::caption(ok, "OK");
    ok.bind(switchOf(overlay), "Hide");
    bindSound(ok, "close");
    return overlay;
}

engine::Panel& GameScene::rewardScreen(const std::string& panelName, engine::Color background)
{
    engine::Panel& overlay = rewardPanel(scene_.root(), panelName, Backing::Screen);
    build::screenBackground(overlay, background);
    return overlay;
}

void GameScene::priceOn(engine::TextLabel& label, engine::Button* buyer, std::int32_t SaveSkirmerList::*balance, engine::Color dimmed)
{
    auto& tag = scene_.attach<PriceTag>(label);
    tag.jsonScript = jsonScript_;
    tag.label = &label;
    tag.balance = balance;
    tag.affordable = label.color;
    tag.unaffordable = dimmed;
    tag.purchaseRefused = &purchaseRefused_;
    if (buyer) buyer->bind(tag, "Answer"); // after the purchase, which tells purchaseRefused_
}

engine::Panel& GameScene::boxScreen(const std::string& kind) const
{
    const auto found = boxScreens_.find(kind);
    return built(found == boxScreens_.end() ? nullptr : found->second, ("box screen " + kind).c_str());
}

Skirmer* GameScene::skirmer(std::string_view id) const
{
    for (const auto& s : skirmers_)
        if (s->id == id) return s.get();
    return nullptr;
}

} // namespace skirmbox
