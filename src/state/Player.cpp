#include "state/Player.h"

#include "engine/Saturate.h"

#include <string>

namespace skirmbox {

Player::Player() : engine::Component("Player")
{
    expose("RangIcon", &Player::RangIcon);
    expose("SldierMain", &Player::SldierMain);
    expose("OpenMegaBox", &Player::OpenMegaBox);
    expose("OpenBigBox", &Player::OpenBigBox);
}

void Player::start()
{
    settingsManager->PlayMusic();
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    trophy = save.trophySave;
    takeOwned(AllSkirmers, PlayerSkirmers, save.saveSkirmers);
    RangIcon();
    SelectSkirmer();
}

void Player::update()
{
    const SaveSkirmerList& save = jsonScript->saveSkirmerList;
    _coins->text = std::to_string(save.coins);
    _gems->text = std::to_string(save.gems);
    trophy = save.trophySave;
    trophyValue->text = std::to_string(trophy);
}

void Player::RangIcon()
{
    for (const TrophyAward& slot : trophyManager->trophyAward) {
        if (trophy < slot.CountOnRoad) break;
        _rangImg->sprite = slot.RangImg;
    }
    SldierMain();
}

void Player::SldierMain()
{
    const float count = static_cast<float>(trophy);
    engine::Slider* segment = nullptr;
    for (const auto& slider : trophyManager->sliderRoad) {
        if (slider->min() <= count && slider->max() >= count) {
            segment = &slider.get();
            break;
        }
    }
    if (!segment) return;
    sliderMain->setMax(segment->max());
    sliderMain->setMin(segment->min());
    sliderMain->setValue(count);
    for (const TrophyAward& slot : trophyManager->trophyAward)
        if (sliderMain->max() == static_cast<float>(slot.CountOnRoad)) awrdMain->sprite = slot.AwardIcon;
}

void Player::SelectSkirmer()
{
    for (const SaveSkirmer& entry : jsonScript->saveSkirmerList.saveSkirmers) {
        if (!entry.ISelectSkirmer) continue;
        for (const Skirmer* owned : PlayerSkirmers) {
            if (owned->id == entry.idSkirmer) {
                _mainSprite->sprite = owned->Image;
                break;
            }
        }
    }
}

void Player::OpenMegaBox(std::int32_t countGems) { buyBox(_mega, jsonScript->saveSkirmerList.gems, countGems); }

void Player::OpenBigBox(std::int32_t countCoin) { buyBox(_big, jsonScript->saveSkirmerList.coins, countCoin); }

void Player::buyBox(engine::Ref<engine::SceneObject>& screen, std::int32_t& balance, std::int32_t price)
{
    const bool paid = static_cast<long long>(balance) + price >= 0;
    if (onPurchase) onPurchase(paid);
    if (!paid) return;
    screen->show();
    engine::addTo(balance, price);
}

void Player::inspect(engine::Fields& f)
{
    f.add("AllSkirmers", AllSkirmers).add("PlayerSkirmers", PlayerSkirmers).add("settingsManager", settingsManager);
    f.add("_rangImg", _rangImg).add("trophyManager", trophyManager).add("_coins", _coins).add("_gems", _gems);
    f.add("jsonScript", jsonScript).add("_mega", _mega).add("_big", _big).add("trophyValue", trophyValue);
    f.add("sliderMain", sliderMain).add("awrdMain", awrdMain).add("_mainSprite", _mainSprite).add("trophy", trophy);
}

} // namespace skirmbox
