// The character card: a view of one character opened from its grid card, where the player
// chooses the main character and buys the next power level.
#include "collection/PowerLevelTable.h"
#include "collection/SkirmersManager.h"
#include "engine/RuntimeError.h"
#include "engine/Saturate.h"

#include <charconv>
#include <cstdlib>

namespace skirmbox {
namespace {

// The card's level text as a number; a card the grid never filled has none.
std::int32_t levelOf(const engine::TextLabel& powerValue)
{
    const std::string& text = powerValue.text;
    std::int32_t level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size())
        throw engine::RuntimeError("the card's level \"" + text + "\" is not a number");
    return level;
}

std::string coinText(std::int32_t cost) { return std::to_string(std::llabs(static_cast<long long>(cost))); }

} // namespace

void SkirmersManager::OpenCard(const std::string& id)
{
    ID = id;
    _skirmers->hide();
    _view->show();
    for (Card& card : cards) {
        if (card.Id != id) continue;
        if (card.IHaveSkirmer) openOwned(card);
        else openNotOwned();
    }
}

void SkirmersManager::openOwned(Card& card)
{
    _select->show();
    _sliderLook->show();
    Skirmer* owned = nullptr;
    for (Skirmer* s : *skirmers)
        if (s->id == ID) {
            owned = s;
            break;
        }
    if (owned) {
        _skirmerNameText->text = owned->name;
        _skirmerRoleText->text = owned->Role;
        _skirmerDescript->text = owned->Description;
        _skirmerStatusText->text = std::string(enumName(owned->rarity));
        _skirmerSprite->sprite = owned->Image;
        _skirmerPanel->sprite = owned->panelColor;
        _skirmerSuperAttack->text = owned->superName;
        attackSlider->setFill(owned->AttackStat);
        healthSlider->setFill(owned->HealthStat);
        practicySlider->setFill(owned->PracticyStat);
        playVoice->playOneShot(owned->voiceSkirmer);

        _slider->setFill(card.slider->fill());
        _skirmerPowerLvl->text = card.powerValue->text;
        _skirmerSliderText->text = card.textSlider->text;

        if (levelOf(*card.powerValue) >= 9) {
            _UpgradeButton->hide();
            _lookedStarPower->hide();
            _sliderLook->hide();
            showStarPower(*owned);
        } else {
            _StarPower->hide();
            _UpgradeButton->show();
            _lookedStarPower->show();
            _sliderLook->show();
        }
        if (levelOf(*card.powerValue) >= 7) {
            _lookedGadget->hide();
            showGadget(*owned);
        } else {
            _Gadget->hide();
            _lookedGadget->show();
        }
    }
    for (const SaveSkirmer& entry : jsonScript->saveSkirmerList.saveSkirmers) {
        if (entry.idSkirmer != ID) continue;
        UpLvl(entry.LvlSkirmer);
        _skirmerCoinsText->text = entry.LvlSkirmer >= kHighestUpgradeLevel ? std::string() : coinText(coins);
        showProgress(*_slider, *_skirmerSliderText, entry.LvlSkirmer, entry.PowerPoints, BarFill::Keep);
        break;
    }
}

void SkirmersManager::openNotOwned()
{
    _select->hide();
    _UpgradeButton->hide();
    _sliderLook->hide();
    for (Skirmer* s : Noskirmers) {
        if (!s || s->id != ID) continue;
        _skirmerNameText->text = s->name;
        _skirmerRoleText->text = s->Role;
        _skirmerDescript->text = s->Description;
        _skirmerStatusText->text = std::string(enumName(s->rarity));
        _skirmerSprite->sprite = s->Image;
        _skirmerPanel->sprite = s->panelColor;
        _skirmerPowerLvl->text = "1";
        attackSlider->setFill(s->AttackStat);
        healthSlider->setFill(s->HealthStat);
        practicySlider->setFill(s->PracticyStat);
        _skirmerSuperAttack->text = s->superName;
        return;
    }
}

void SkirmersManager::showStarPower(const Skirmer& owned)
{
    for (const SaveSkirmer& entry : jsonScript->saveSkirmerList.saveSkirmers) {
        if (entry.idSkirmer != owned.id || entry.LvlSkirmer < 9) continue;
        for (const StarPower& power : owned.Starpowers()) {
            const bool second = power.idStarPower == entry.idStarPower2 && entry.SecondStarPower;
            const bool first = power.idStarPower == entry.idStarPower && entry.FisrtStarPower && !entry.SecondStarPower;
            if (second || first) {
                _StarPower->show();
                _StarPowerIcon->sprite = power.sprite;
                break;
            }
            _StarPower->hide();
        }
    }
}

void SkirmersManager::showGadget(const Skirmer& owned)
{
    for (const SaveSkirmer& entry : jsonScript->saveSkirmerList.saveSkirmers) {
        if (entry.idSkirmer != owned.id || entry.LvlSkirmer < 7) continue;
        for (const Gadget& gadget : owned.Gadget()) {
            const bool second = gadget.idGadget == entry.idGadget2 && entry.SecondGadgetDrop;
            const bool first = gadget.idGadget == entry.idGadget && entry.FisrtGadgetDrop && !entry.SecondGadgetDrop;
            if (second || first) {
                _Gadget->show();
                _GadgetIcon->sprite = gadget.sprite;
                break;
            }
            _Gadget->hide();
        }
    }
}

void SkirmersManager::ChooseSkirmer()
{
    std::vector<SaveSkirmer>& entries = jsonScript->saveSkirmerList.saveSkirmers;
    for (SaveSkirmer& entry : entries) entry.ISelectSkirmer = false;
    for (SaveSkirmer& entry : entries) {
        if (entry.idSkirmer != ID) continue;
        entry.ISelectSkirmer = true;
        jsonScript->Save();
        _mainSkirmer->sprite = _skirmerSprite->sprite;
    }
}

void SkirmersManager::UpgradeSkirrmer()
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    bool allowed = true; // one level per press
    bool refused = false;
    for (std::size_t pass = 0; pass < cards.size(); ++pass) {
        for (SaveSkirmer& entry : save.saveSkirmers) {
            if (entry.idSkirmer != ID) continue;
            UpLvl(entry.LvlSkirmer);
            const bool hasRow = powerLevelCost(entry.LvlSkirmer).has_value();
            const bool affordable = entry.PowerPoints >= lvlForUp && static_cast<long long>(save.coins) >= std::llabs(static_cast<long long>(coins));
            if (allowed && hasRow && !affordable) refused = true;
            if (allowed && hasRow && affordable) {
                entry.LvlSkirmer = engine::addSat(entry.LvlSkirmer, 1);
                entry.PowerPoints = engine::subSat(entry.PowerPoints, lvlForUp);
                engine::addTo(save.coins, coins);
                jsonScript->Save();
                audioSource->clip = audioClip;
                audioSource->play();
                allowed = false;
            }
            _skirmerPowerLvl->text = std::to_string(entry.LvlSkirmer);
            showProgress(*_slider, *_skirmerSliderText, entry.LvlSkirmer, entry.PowerPoints, BarFill::Set);
            _skirmerCoinsText->text = entry.LvlSkirmer >= kHighestUpgradeLevel ? std::string() : coinText(coins);
            _skirmerPowerLvl->text = std::to_string(entry.LvlSkirmer);
            if (entry.LvlSkirmer < 9) {
                _UpgradeButton->show();
                _lookedStarPower->show();
                _sliderLook->show();
            } else {
                _UpgradeButton->hide();
                _lookedStarPower->hide();
                _sliderLook->hide();
            }
            if (entry.LvlSkirmer >= 7) _lookedGadget->hide();
            else _lookedGadget->show();
        }
    }
    // The collection behind the card shows the new level at once, not at its next showing.
    if (!allowed && skirmers) SearchSkirmer();
    if (refused && allowed && onRefused) onRefused();
}

} // namespace skirmbox
