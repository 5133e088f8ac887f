#include "scene/GameScene.h"

#include "scene/Build.h"
#include "shell/SettingsManager.h"
#include "shell/SourceManager.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "tracks/TrophyManager.h"

namespace skirmbox {

using namespace build;

namespace {

void bindAll(engine::Button& button, engine::Component& target, const std::vector<BindingSpec>& specs)
{
    for (const BindingSpec& spec : specs) button.bind(target, spec.operation, spec.arg);
}

} // namespace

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

    engine::Panel& game = panel(scene_.root(), "Game", {});
    player_ = &scene_.attach<Player>(game);
    player_->jsonScript = jsonScript_;
    player_->settingsManager = settings_;
    for (const auto& s : skirmers_) player_->AllSkirmers.push_back(s.get());
    name("player", *player_);
}

void GameScene::buildTrophyRoad()
{
    engine::Panel& road = screen(scene_.root(), "TrophyRoad", false);
    trophyManager_ = &scene_.attach<TrophyManager>(road);
    name("trophyManager", *trophyManager_);
    engine::Panel& row = panel(road, "Road", {0, 300, 1080, 1400});
    row.style.scrollsX = true;
    constexpr float kSlotWidth = 300;
    for (std::size_t i = 0; i < content_.trophyRoad.size(); ++i) {
        const RoadSlotContent& authored = content_.trophyRoad[i];
        const float x = 60 + kSlotWidth * static_cast<float>(i);
        const std::string n = std::to_string(i);
        auto& slider = make<engine::Slider>(row, "RoadSlider" + n, {x, 1000, kSlotWidth, 40}, authored.min, authored.max);
        engine::Panel& slotPanel = panel(row, "Slot" + n, {x, 200, kSlotWidth - 20, 700});

        TrophyAward slot;
        slot.CountOnRoad = authored.CountOnRoad;
        slot.idAward = authored.idAward;
        slot.RangImg = authored.RangImg;
        slot.AwardIcon = authored.AwardIcon;
        slot.TextReat = authored.TextReat;
        engine::Button& award = button(slotPanel, "Award" + n, {20, 200, kSlotWidth - 60, 300}, authored.AwardIcon.name);
        award.interactable = false;
        slot.Award = &award;
        engine::Panel& marker = panel(row, "Reat" + n, {x, 1060, 120, 80}, false);
        slot.Reat = &marker;
        slot.CountReat = &label(marker, "CountReat" + n, {0, 0, 120, 80});
        slot.WriteTextReat = &label(slotPanel, "WriteTextReat" + n, {0, 0, kSlotWidth - 20, 80}, std::to_string(authored.TextReat));
        slot.GetAward = &image(slotPanel, "GetAward" + n, {kSlotWidth - 120, 420, 80, 80}, "mark/collected");
        slot.GetAward->hide();
        trophyManager_->trophyAward.push_back(std::move(slot));
        trophyManager_->sliderRoad.emplace_back("TrophyManager.sliderRoad", &slider);
        bindAll(award, *trophyManager_, authored.bindings);
    }
    player_->trophyManager = trophyManager_;
}

void GameScene::buildBoxScreens()
{
    static constexpr std::pair<const char*, const char*> kScreens[] = {
        {"box", "BoxScreen"}, {"bigBox", "BigBoxScreen"}, {"megabox", "MegaBoxScreen"}};
    for (const auto& [key, objectName] : kScreens) boxScreens_[key] = &screen(scene_.root(), objectName, false);
    player_->_big = boxScreens_.at("bigBox");
    player_->_mega = boxScreens_.at("megabox");
}

void GameScene::buildMainMenu()
{
    engine::Panel& menu = screen(scene_.root(), "MainMenu", false);
    engine::Panel& header = panel(menu, "Header", {0, 0, 1080, 260});
    player_->_coins = &label(header, "CoinsText", {40, 40, 300, 80}, "0");
    player_->_gems = &label(header, "GemsText", {380, 40, 300, 80}, "0");
    player_->trophyValue = &label(header, "TrophyText", {720, 40, 320, 80}, "0");
    player_->_rangImg = &image(header, "RankIcon", {40, 150, 100, 100}, "rank/0");
    player_->sliderMain = &make<engine::Slider>(header, "TrophySlider", {160, 180, 700, 40}, 0.0f, 1.0f);
    player_->awrdMain = &image(header, "NextRewardIcon", {880, 150, 100, 100}, "reward/box");
    player_->_mainSprite = &image(menu, "MainSkirmer", {240, 420, 600, 600}, "portrait/none");

    engine::Button& soundOn = button(menu, "SoundOn", {940, 280, 110, 110}, "icon/sound-on");
    soundOn.bind(*settings_, "MusicSettings", std::string("off"));
    engine::Button& soundOff = button(menu, "SoundOff", {940, 280, 110, 110}, "icon/sound-off");
    soundOff.bind(*settings_, "MusicSettings", std::string("on"));
    settings_->btnOn = &soundOn;
    settings_->btnOff = &soundOff;

    engine::Button& bigBox = button(menu, "BigBoxButton", {380, 1500, 320, 320}, "reward/bigbox");
    bindAll(bigBox, *player_, content_.bigBoxBindings);
    engine::Button& megaBox = button(menu, "MegaBoxButton", {720, 1500, 320, 320}, "reward/megabox");
    bindAll(megaBox, *player_, content_.megaBoxBindings);
}

void GameScene::buildFirstRun()
{
    screen(scene_.root(), "Loading", true);
    engine::Panel& policy = screen(scene_.root(), "PolicyPanel", true);
    label(policy, "PolicyText", {90, 500, 900, 700}, content_.policyText, 36);
    screen(scene_.root(), "NamePanel", true);
}

} // namespace skirmbox
