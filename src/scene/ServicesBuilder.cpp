// The services every screen uses: the save store (created first), sound, and the player
// profile; and the banner that says when progress cannot be saved.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "shell/MobAdsInitialize.h"
#include "shell/SettingsManager.h"
#include "shell/SourceManager.h"
#include "state/JSONScript.h"
#include "state/Player.h"

namespace skirmbox {

using namespace build;

void GameScene::buildServices()
{
    engine::Panel& services = panel(scene_.root(), "Services", {});
    // The save store comes first: its creation step must run before anyone reads the record.
    jsonScript_ = &scene_.attach<JSONScript>(services, content_.initialSave);
    name("jsonScript", *jsonScript_);

    auto& listener = make<engine::AudioListener>(services, "Listener", {});
    auto& soundSource = make<engine::AudioSource>(services, "SoundSource", {});

    settings_ = &scene_.attach<SettingsManager>(services);
    settings_->jsonScript = jsonScript_;
    settings_->audioLis = &listener;
    name("settingsManager", *settings_);

    sources_ = &scene_.attach<SourceManager>(services);
    sources_->sourcePlay = content_.sounds;
    sources_->audioSource = &soundSource;
    name("sourceManager", *sources_);

    adverts_ = &scene_.attach<MobAdsInitialize>(services);
    name("mobAdsInitialize", *adverts_);

    engine::Panel& game = panel(scene_.root(), "Game", {});
    player_ = &scene_.attach<Player>(game);
    player_->jsonScript = jsonScript_;
    player_->settingsManager = settings_;
    for (const auto& s : skirmers_) player_->AllSkirmers.push_back(s.get());
    name("player", *player_);
}

void GameScene::buildSaveWarning()
{
    // Over everything, and letting every tap through: while saves fail (a full or
    // read-only disk) the player is told that progress is not being kept.
    // At the foot of the screen, under the main menu's boxes and beside the skip control.
    engine::Panel& banner = panel(scene_.root(), "SaveWarning", {90, 1842, 660, 64}, false);
    banner.style.fill = {0.62f, 0.1f, 0.2f, 0.94f};
    banner.style.outline = {0.11f, 0.07f, 0.21f, 1};
    banner.style.corner = 32;
    engine::TextLabel& text = label(banner, "SaveWarningText", {24, 6, 612, 52}, "Progress can't be saved right now", 32);
    text.style.bold = true;
    text.color = {1, 1, 1, 1};
    jsonScript_->onSaveOutcome = [&banner](bool failing) { banner.setActive(failing); };
}

} // namespace skirmbox
