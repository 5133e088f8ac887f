// The trophy road: one slot per content slot, with its button, marks and road slider, and
// the reward panels its slots show.
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "scene/MarkersOnBars.h"
#include "state/JSONScript.h"
#include "state/Player.h"
#include "tracks/ClaimMarks.h"
#include "tracks/TrophyManager.h"

namespace skirmbox {

using namespace build;

void GameScene::buildTrophyRoad()
{
    engine::Panel& road = screen(scene_.root(), "TrophyRoad", false, look::hex(0x182470));
    trophyManager_ = &scene_.attach<TrophyManager>(road);
    trophyManager_->jsonScript = jsonScript_;
    trophyManager_->player = player_;
    name("trophyManager", *trophyManager_);
    entryButton(road, "TrophyRoadButton", "icon/trophy-road", "Trophy Road");
    look::title(road, "TrophyRoadTitle", {150, 60, 780, 110}, "Trophy Road");
    closeButton(road);
    look::deco(road, "RoadHint", {40, 170, 1000, 70}, "Win trophies by opening boxes; collect a reward at every stop.", 34, look::hex(0xe2dbff))
        .style.bold = true;
    engine::Panel& row = panel(road, "Road", {0, 300, 1080, 1400});
    row.style.scrollsX = true;
    constexpr float kSlotWidth = 300;
    auto& onBars = scene_.attach<MarkersOnBars>(road);
    auto& marks = scene_.attach<ClaimMarks>(road);
    marks.jsonScript = jsonScript_;
    for (std::size_t i = 0; i < content_.trophyRoad.size(); ++i) {
        const RoadSlotContent& authored = content_.trophyRoad[i];
        const float x = 60 + kSlotWidth * static_cast<float>(i);
        const std::string n = std::to_string(i);
        auto& slider = make<engine::Slider>(row, "RoadSlider" + n, {x, 1000, kSlotWidth, 40}, authored.min, authored.max);
        slider.style.fill = look::kWell;
        slider.style.role = "segment";
        engine::Panel& slotPanel = panel(row, "Slot" + n, {x, 200, kSlotWidth - 20, 700});
        look::card(slotPanel.style, 40);

        TrophyAward slot;
        slot.CountOnRoad = authored.CountOnRoad;
        slot.idAward = authored.idAward;
        slot.RangImg = authored.RangImg;
        slot.AwardIcon = authored.AwardIcon;
        slot.TextReat = authored.TextReat;
        engine::Button& award = button(slotPanel, "Award" + n, {20, 200, kSlotWidth - 60, 300}, authored.AwardIcon.name);
        award.interactable = false;
        slot.Award = &award;
        engine::TextLabel& trophies = label(slotPanel, "WriteTextReat" + n, {30, 28, kSlotWidth - 80, 72}, std::to_string(authored.TextReat), 44);
        look::counter(trophies, "icon/trophy-road");
        slot.WriteTextReat = &trophies;
        look::rewardAmount(award, authored.bindings, {(kSlotWidth - 60 - 150) / 2, 310, 150, 76});
        slot.GetAward = &image(slotPanel, "GetAward" + n, {kSlotWidth - 120, 420, 80, 80}, "mark/collected");
        slot.GetAward->hide();
        engine::Image& lock = image(slotPanel, "LookRoadLock" + n, {kSlotWidth - 120, 420, 80, 80}, "mark/lock");
        marks.marks.push_back({ClaimMarks::Track::Road, authored.idAward, authored.CountOnRoad, &lock, nullptr});
        trophyManager_->trophyAward.push_back(std::move(slot));
        trophyManager_->sliderRoad.emplace_back("TrophyManager.sliderRoad", &slider);
        bindAll(award, *trophyManager_, authored.bindings);
        bindSound(award, "claim");
    }
    // The markers of the player's place on the road, made after the whole road so that one
    // standing at the end of a segment is not covered by the next.
    for (std::size_t i = 0; i < content_.trophyRoad.size(); ++i) {
        const std::string n = std::to_string(i);
        const float x = 60 + kSlotWidth * static_cast<float>(i);
        engine::Panel& marker = panel(row, "Reat" + n, {x, 980, 120, 80}, false);
        look::pill(marker.style, look::hex(0xffc42e), marker.layout.h);
        TrophyAward& slot = trophyManager_->trophyAward[i];
        slot.Reat = &marker;
        onBars.markers.emplace_back(&marker, &trophyManager_->sliderRoad[i].get());
        engine::TextLabel& count = label(marker, "CountReat" + n, {0, 0, 120, 80}, "", 44);
        count.style.role = "ink";
        slot.CountReat = &count;
    }
    player_->trophyManager = trophyManager_;

    engine::Panel& won = rewardPanel(road, "RoadSkirmerReward");
    trophyManager_->skirmer = &won;
    trophyManager_->SkirmerImage = &image(won, "RoadSkirmerImage", {240, 300, 600, 600});
    trophyManager_->SkirmerName = &label(won, "RoadSkirmerName", {90, 940, 900, 110}, "", 72);
    trophyManager_->SkirmerType = &label(won, "RoadSkirmerType", {90, 1060, 900, 70}, "", 44);
    trophyManager_->Description = &label(won, "RoadSkirmerDescription", {90, 1150, 900, 300}, "", 36);

    engine::Panel& coins = rewardPanel(road, "RoadCoinsReward");
    trophyManager_->CoinsDrop = &coins;
    image(coins, "RoadCoinsIcon", {390, 500, 300, 300}, "reward/coins");
    trophyManager_->countMoney = &label(coins, "RoadCoinsAmount", {190, 850, 700, 140}, "", 96);

    engine::Panel& points = rewardPanel(road, "RoadPointsReward");
    trophyManager_->PointDrop = &points;
    trophyManager_->icon = &image(points, "RoadPointsIcon", {390, 450, 300, 300});
    trophyManager_->skirmerName = &label(points, "RoadPointsName", {90, 780, 900, 100}, "", 60);
    trophyManager_->countPP = &label(points, "RoadPointsAmount", {190, 900, 700, 140}, "", 96);

}

} // namespace skirmbox
