// What a player sees first: the loading panel, the policy and name panels, and the links.
#include "engine/PlayOnShown.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "shell/FanContent.h"
#include "shell/LoadingScreen.h"
#include "shell/StartPanelManager.h"
#include "state/JSONScript.h"

namespace skirmbox {

using namespace build;

// Builds the first-run screens as children of the root. Later siblings draw over earlier ones, so
// the name panel goes in first, the policy panel over it and the loading panel over both. It needs
// the main menu already built, since mainMenu() throws a BuildError until then.
void GameScene::buildFirstRun()
{
    // The menu music starts when loading ends.
    engine::Panel& music = panel(scene_.root(), "MenuMusic", {}, false);
    auto& musicSource = make<engine::AudioSource>(music, "Music", {});
    musicSource.clip = {"music/theme"};
    scene_.attach<engine::PlayOnShown>(music).source = &musicSource;

    auto& starts = scene_.attach<StartPanelManager>(scene_.root());
    // A plain member pointer that starts null: unlike mainMenu(), reading it too early raises
    // nothing, so the step that sets it has to run first.
    starts.jsonScript = jsonScript_;
    // Registers the component under the name scripts look up; registering the same name again
    // would replace the earlier entry.
    name("startPanelManager", starts);
    starts.Name = &label(mainMenu(), "PlayerName", {40, 290, 700, 70}, "", 50);
    starts.Name->style.align = engine::TextAlign::Left;
    starts.Name->style.bold = true;

    engine::Panel& namePanel = screen(scene_.root(), "NamePanel", true, look::hex(0x25186f));
    label(namePanel, "NameTitle", {90, 560, 900, 120}, "What shall we call you?", 64);
    auto& input = make<engine::InputField>(namePanel, "NameInput", {140, 760, 800, 140});
    input.placeholder = "Your name";
    // The limit comes from the manager, so the field and the code that takes the name share one
    // number.
    input.maxChars = StartPanelManager::kMaxNameChars;
    input.style.fontSize = 56;
    input.style.corner = 44;
    engine::Button& confirm = button(namePanel, "NameConfirm", {290, 980, 500, 150}, "button/confirm");
    look::caption(confirm, "Let's go!");
    confirm.bind(starts, "PastName");
    bindSound(confirm, "navigation");
    // Submitting the field goes through the confirm button, which keeps a single path to PastName.
    input.submit = &confirm;
    starts.textName = &input;
    starts.panelName = &namePanel;
    // front() on an empty vector is undefined, so content without characters simply gets no
    // mascot.
    if (!content_.skirmers.empty()) image(namePanel, "LookMascot", {340, 170, 400, 400}, content_.skirmers.front().Image.name);

    engine::Panel& policy = screen(scene_.root(), "PolicyPanel", true, look::hex(0x25186f));
    label(policy, "PolicyTitle", {90, 330, 900, 120}, "Before you play", 64);
    engine::TextLabel& policyText = label(policy, "PolicyText", {90, 480, 900, 720}, content_.policyText, 38);
    look::card(policyText.style, 44);
    policyText.style.align = engine::TextAlign::Left;
    engine::Button& accept = button(policy, "PolicyAccept", {290, 1400, 500, 150}, "button/accept");
    look::caption(accept, "Accept");
    accept.bind(starts, "AcceptPolitical");
    bindSound(accept, "navigation");
    starts.panelPolit = &policy;

    // Link buttons, in content order: the first sits on the policy panel, the others on
    // the main menu.
    for (std::size_t i = 0; i < content_.links.size(); ++i) {
        engine::SceneObject& parent = i == 0 ? static_cast<engine::SceneObject&>(policy) : mainMenu();
        // The subtraction is reached only for i of 1 or more, so the unsigned index cannot wrap.
        // Link 1 sits at y 440, link 2 at 600 and link 3 at 760, leaving 30 units between buttons
        // 130 high.
        const engine::Rect rect = i == 0 ? engine::Rect{290, 1240, 500, 110} : engine::Rect{925, 440 + 160 * static_cast<float>(i - 1), 130, 130};
        engine::Button& link = button(parent, "Link" + std::to_string(i), rect, "icon/link");
        // The inset is 110 * 0.9 = 99, so the text starts to the right of the icon.
        if (i == 0) look::caption(link, "Privacy policy", rect.h * 0.9f); // beside the icon at its left end
        auto& fan = scene_.attach<FanContent>(link);
        fan.url = content_.links[i];
        bindSound(link, "navigation"); // before the opening its component binds at start
        // Appended in loop order, which is what keeps links() in content order.
        links_.push_back(&fan);
    }

    engine::Panel& loading = screen(scene_.root(), "Loading", true, look::hex(0x2c1a7c));
    auto& loader = scene_.attach<LoadingScreen>(loading);
    loader.count = &label(loading, "LoadingCount", {290, 1500, 500, 100}, "", 64);
    loader.slider = &image(loading, "LoadingBar", {140, 1620, 800, 50}, "bar/loading");
    // The last argument repeats the bar's height of 50 to give round ends of radius 25; change the
    // two together.
    look::pill(loader.slider->style, look::kWell, 50);
    // The music panel made at the top of this method, which carries the PlayOnShown component.
    loader.source = &music;
    loader.loadScreen = &loading;
    loader.mainMenu = &mainMenu();
    name("loadingScreen", loader);
    image(loading, "LookLogo", {265, 330, 550, 550}, "reward/megabox");
    look::deco(loading, "Title", {40, 900, 1000, 210}, "SKIRMBOX", 176, look::kGold, "title");
    look::deco(loading, "Subtitle", {40, 1110, 1000, 90}, "THE TOY LEAGUE", 56, look::kLilac, "title");
    look::deco(loading, "Tip", {90, 1740, 900, 110}, "Every box you open brings the next reward on the Trophy Road closer.", 34, look::kLilac);
}

} // namespace skirmbox
