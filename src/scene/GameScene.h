#pragma once
// The game's scene made from the content document: the character records, the tree of
// screens, every component with its references set and its buttons bound. The front end
// (window or script runner) owns the platform and drives the lifecycle.
#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "scene/Build.h"
#include "scene/Content.h"
#include "state/SaveRecord.h"
#include "state/Skirmer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skirmbox {

class HouseAdvertScreen;
class JSONScript;
class MobAdsInitialize;
class Player;
class SkirmPassManager;
class SettingsManager;
class SourceManager;
class TrophyManager;

class GameScene {
public:
    GameScene(engine::Platform& platform, const Content& content);
    ~GameScene();

    engine::Scene& scene() { return scene_; }
    // The content the scene was made from; the window draws and voices characters from it.
    const Content& content() const { return content_; }

    // Creation steps, scene-start steps and the first frame.
    void start();

    // The component instances as scripts name them ("player", "boxController.bigBox").
    const std::map<std::string, engine::Component*, std::less<>>& instances() const { return instances_; }
    // The exchange offers and link buttons, in content order.
    const std::vector<engine::Component*>& shop() const { return shop_; }
    const std::vector<engine::Component*>& links() const { return links_; }
    Skirmer* skirmer(std::string_view id) const;
    // The screen a stand-in advertising service shows our house adverts on.
    engine::AdvertOverlay& advertOverlay() const;

private:
    void buildServices();
    void buildMainMenu();
    void buildPass();
    void buildCollection();
    void buildShop();
    void buildBoxScreens();
    void buildAdverts();
    void buildOddsAndHistory();
    void buildTrophyRoad();
    void buildFirstRun();
    void buildSaveWarning();
    void buildHouseAdvert();
    void buildSounds();
    void name(const std::string& instance, engine::Component& component) { instances_[instance] = &component; }

    // What builders take from the ones before them. Each raises build::BuildError naming
    // what is missing when asked for before the builder that makes it has run.
    engine::Panel& mainMenu() const { return built(mainMenu_, "main menu"); }
    engine::Panel& navBar() const { return built(navBar_, "main menu's bar"); }
    engine::Panel& boxScreen(const std::string& kind) const;
    template <class T>
    T& instance(const std::string& instanceName) const
    {
        const auto found = instances_.find(instanceName);
        T* component = found == instances_.end() ? nullptr : dynamic_cast<T*>(found->second);
        return built(component, instanceName.c_str());
    }
    template <class T>
    static T& built(T* part, const char* what)
    {
        if (!part) throw build::BuildError(std::string("the scene's ") + what + " is needed before it is built");
        return *part;
    }

    // Navigation between screens: a switch per screen panel, an entry button on the main
    // menu's bar (its icon over its caption) that hides the menu and shows the screen, and a
    // close control (the one Escape and the back key press) that hides the screen and shows
    // the menu again.
    engine::Component& switchOf(engine::SceneObject& screenPanel);
    engine::Button& entryButton(engine::SceneObject& screenPanel, const std::string& buttonName, const std::string& icon,
                                const std::string& caption);
    engine::Button& closeButton(engine::SceneObject& screenPanel, engine::SceneObject* parent = nullptr);
    // A reward panel with an "OK" control that only hides the panel. Over a screen it dims
    // the screen; one over every screen (made on the root) is a screen of its own, on the
    // background given.
    // A dialog over its screen sits on a card of its own, so that nothing of the screen it
    // dims shows through its texts; a screen-sized one has its own background instead. An
    // offer made in such a panel is closed by a close control of its own instead of "OK",
    // apart from the button that takes the offer.
    enum class Backing { Card, Screen };
    enum class Dismiss { Ok, Close };
    engine::Panel& rewardPanel(engine::SceneObject& parent, const std::string& panelName, Backing backing = Backing::Card,
                               Dismiss dismiss = Dismiss::Ok);
    engine::Panel& rewardScreen(const std::string& panelName, engine::Color background);

    // The named sound the content binds to a role ("navigation", "claim", ...); empty when
    // the role is silent. A button plays its role's sound first among its bindings.
    std::string soundFor(std::string_view role) const;
    void bindSound(engine::Button& button, std::string_view role);
    // What a purchase sounds like: the role's sound when paid, the error when refused; it
    // also tells the price answering the purchase (see priceOn) whether it was refused.
    std::function<void(bool paid)> purchaseSound(std::string_view paidRole);
    // Makes `label` the price of what `buyer` buys, paid from `balance`: dimmed while the
    // player cannot pay it, shaken when they tap for it anyway (see PriceTag).
    // `dimmed` is its colour then (one that reads on what lies under the label).
    void priceOn(engine::TextLabel& label, engine::Button* buyer, std::int32_t SaveSkirmerList::*balance,
                 engine::Color dimmed = {0.62f, 0.58f, 0.78f, 1});

    const Content& content_;
    engine::Platform& platform_;
    std::vector<std::unique_ptr<Skirmer>> skirmers_;
    engine::Scene scene_;
    std::map<std::string, engine::Component*, std::less<>> instances_;
    std::vector<engine::Component*> shop_;
    std::vector<engine::Component*> links_;

    JSONScript* jsonScript_ = nullptr;
    HouseAdvertScreen* houseAdvert_ = nullptr;
    Player* player_ = nullptr;
    SettingsManager* settings_ = nullptr;
    SourceManager* sources_ = nullptr;
    TrophyManager* trophyManager_ = nullptr;
    SkirmPassManager* skirmPassManager_ = nullptr;
    MobAdsInitialize* adverts_ = nullptr;
    std::map<std::string, engine::Panel*> boxScreens_;
    engine::Panel* mainMenu_ = nullptr;
    engine::Panel* navBar_ = nullptr;
    std::map<engine::SceneObject*, engine::Component*> switches_;
    bool purchaseRefused_ = false; // the last purchase's outcome, for its price to answer
};

} // namespace skirmbox
