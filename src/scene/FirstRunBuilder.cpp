// What a player sees first: the loading panel, the policy and name panels, and the links.
#include "engine/PlayOnShown.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "shell/FanContent.h"
#include "shell/LoadingScreen.h"
#include "shell/StartPanelManager.h"
#include "state/JSONScript.h"

namespace skirmbox {

using namespace build;

void GameScene::buildFirstRun()
{
    // The menu music starts when loading ends.
    engine::Panel& music = panel(scene_.root(), "MenuMusic", {}, false);
    auto& musicSource = make<engine::AudioSource>(music, "Music", {});
    musicSource.clip = {"music/theme"};
    scene_.attach<engine::PlayOnShown>(music).source = &musicSource;

    auto& starts = scene_.attach<StartPanelManager>(scene_.root());
    starts.jsonScript = jsonScript_;
    name("startPanelManager", starts);
    starts.Name = &label(*mainMenu_, "PlayerName", {40, 290, 700, 70}, "", 44);

    engine::Panel& namePanel = screen(scene_.root(), "NamePanel", true);
    label(namePanel, "NameTitle", {90, 560, 900, 120}, "What shall we call you?", 64);
    auto& input = make<engine::InputField>(namePanel, "NameInput", {140, 760, 800, 140});
    input.placeholder = "Your name";
    input.maxChars = StartPanelManager::kMaxNameChars;
    engine::Button& confirm = button(namePanel, "NameConfirm", {290, 980, 500, 150}, "button/confirm");
    confirm.bind(starts, "PastName");
    starts.textName = &input;
    starts.panelName = &namePanel;

    engine::Panel& policy = screen(scene_.root(), "PolicyPanel", true);
    label(policy, "PolicyTitle", {90, 360, 900, 120}, "Before you play", 64);
    label(policy, "PolicyText", {90, 500, 900, 800}, content_.policyText, 36);
    engine::Button& accept = button(policy, "PolicyAccept", {290, 1400, 500, 150}, "button/accept");
    accept.bind(starts, "AcceptPolitical");
    starts.panelPolit = &policy;

    // Link buttons, in content order: the first sits on the policy panel, the others on
    // the main menu.
    for (std::size_t i = 0; i < content_.links.size(); ++i) {
        engine::SceneObject& parent = i == 0 ? static_cast<engine::SceneObject&>(policy) : *mainMenu_;
        const engine::Rect rect = i == 0 ? engine::Rect{290, 1240, 500, 110} : engine::Rect{940, 410 + 130 * static_cast<float>(i - 1), 110, 110};
        engine::Button& link = button(parent, "Link" + std::to_string(i), rect, "icon/link");
        auto& fan = scene_.attach<FanContent>(link);
        fan.url = content_.links[i];
        links_.push_back(&fan);
    }

    engine::Panel& loading = screen(scene_.root(), "Loading", true);
    auto& loader = scene_.attach<LoadingScreen>(loading);
    loader.count = &label(loading, "LoadingCount", {290, 1500, 500, 100}, "", 56);
    loader.slider = &image(loading, "LoadingBar", {140, 1620, 800, 50}, "bar/loading");
    loader.source = &music;
    loader.loadScreen = &loading;
    loader.mainMenu = mainMenu_;
    name("loadingScreen", loader);
}

} // namespace skirmbox
