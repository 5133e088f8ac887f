#include "collection/SkirmersManager.h"

#include "collection/PowerLevelTable.h"
#include "engine/Checked.h"
#include "engine/JsonNode.h"

namespace skirmbox {
namespace {

const char* const kTotalCharacters = "/54";

} // namespace

SkirmersManager::SkirmersManager() : engine::Component("SkirmersManager")
{
    expose("UpLvl", &SkirmersManager::UpLvl);
    expose("OpenCard", &SkirmersManager::OpenCard);
    expose("ChooseSkirmer", &SkirmersManager::ChooseSkirmer);
    expose("UpgradeSkirrmer", &SkirmersManager::UpgradeSkirrmer);
}

void SkirmersManager::onShown()
{
    skirmers = &player->PlayerSkirmers;
    _Noskirmers = &player->AllSkirmers;
    Noskirmers = player->AllSkirmers;
    SearchSkirmer();
}

void SkirmersManager::UpLvl(std::int32_t lvlP)
{
    if (const auto cost = powerLevelCost(lvlP)) {
        lvlForUp = cost->points;
        coins = cost->coins;
    }
}

void SkirmersManager::SearchSkirmer()
{
    std::vector<SaveSkirmer>& entries = jsonScript->saveSkirmerList.saveSkirmers;
    // Every owned character meets every card and every save entry; only matching ids act.
    for (Skirmer* owned : *skirmers) {
        for (Card& card : cards) {
            if (owned->id != card.Id || entries.empty()) continue;
            card.IHaveSkirmer = true;
            card.OpenSkirmers->show();
            card.CloseSkirmers->hide();
            countSkirmers->text = std::to_string(skirmers->size()) + kTotalCharacters;
            for (SaveSkirmer& entry : entries)
                if (entry.idSkirmer == card.Id) fillCard(card, *owned, entry);
        }
    }
}

void SkirmersManager::fillCard(Card& card, Skirmer& owned, SaveSkirmer& entry)
{
    if (!entry.FisrtGadgetDrop && !entry.SecondGadgetDrop) {
        card.Gadget->hide();
    } else {
        card.Gadget->show();
        if (entry.FisrtGadgetDrop && !entry.SecondGadgetDrop) {
            card.GadgetIcon->sprite = engine::at(owned.Gadget(), 0, "the character's gadgets").sprite;
            card._textGadget->text = "1/2";
        }
        if (entry.SecondGadgetDrop) {
            card.GadgetIcon->sprite = engine::at(owned.Gadget(), 1, "the character's gadgets").sprite;
            card._textGadget->text = "2/2";
        }
    }
    if (entry.LvlSkirmer < 9) {
        card.StarPanel->hide();
    } else {
        card.StarPanel->show();
        if (!entry.FisrtStarPower && !entry.SecondStarPower) {
            entry.LvlSkirmer = 9;
            card.StarPower->hide();
        } else {
            entry.LvlSkirmer = 10;
            card.StarPower->show();
            jsonScript->Save();
            if (entry.FisrtStarPower && !entry.SecondStarPower) {
                card.StartPowerIcon->sprite = engine::at(owned.Starpowers(), 0, "the character's star powers").sprite;
                card._textStarPower->text = "1/2";
            }
            if (entry.SecondStarPower) {
                card.StartPowerIcon->sprite = engine::at(owned.Starpowers(), 1, "the character's star powers").sprite;
                card._textStarPower->text = "2/2";
            }
        }
    }
    UpLvl(entry.LvlSkirmer);
    card.powerValue->text = std::to_string(entry.LvlSkirmer);
    showProgress(*card.slider, *card.textSlider, entry.LvlSkirmer, entry.PowerPoints, BarFill::Set);
}

void SkirmersManager::showProgress(Image& bar, Label& text, std::int32_t level, std::int32_t points, BarFill fill)
{
    // Levels 9 and 10 have no next level: a full bar that says so. No division by zero can
    // happen either when no level has been looked up yet.
    if (level >= kHighestUpgradeLevel || lvlForUp == 0) {
        if (fill == BarFill::Set) bar.setFill(level >= kHighestUpgradeLevel || points > 0 ? 1.0f : 0.0f);
        text.text = level >= kHighestUpgradeLevel ? kHighestLevelText : std::to_string(points) + "/0";
        bar.color = sliderColor;
        return;
    }
    if (fill == BarFill::Set) bar.setFill(static_cast<float>(points) / static_cast<float>(lvlForUp));
    if (points > lvlForUp) {
        text.text = "Upgrade";
        bar.color = engine::Color::green();
    } else {
        text.text = std::to_string(points) + "/" + std::to_string(lvlForUp);
        bar.color = sliderColor;
    }
}

void SkirmersManager::inspect(engine::Fields& f)
{
    const auto ids = [](const std::vector<Skirmer*>* list) {
        return [list] {
            engine::Json out = engine::Json::array();
            if (list)
                for (const Skirmer* s : *list) out.push_back(s ? engine::Json(s->id) : engine::Json(nullptr));
            return engine::NodePtr(std::make_shared<engine::JsonNode>(out));
        };
    };
    f.add("cards", cards).add("coins", coins).add("jsonScript", jsonScript).add("sliderColor", sliderColor);
    f.addNode("skirmers", ids(skirmers)).add("Noskirmers", Noskirmers).addNode("_Noskirmers", ids(_Noskirmers));
    f.add("player", player).add("countSkirmers", countSkirmers).add("playVoice", playVoice).add("_select", _select);
    f.add("_skirmers", _skirmers).add("_view", _view).add("_slider", _slider).add("_UpgradeButton", _UpgradeButton);
    f.add("_sliderLook", _sliderLook).add("attackSlider", attackSlider).add("healthSlider", healthSlider);
    f.add("practicySlider", practicySlider).add("_skirmerNameText", _skirmerNameText).add("_skirmerSuperAttack", _skirmerSuperAttack);
    f.add("_skirmerRoleText", _skirmerRoleText).add("_skirmerStatusText", _skirmerStatusText).add("_skirmerDescript", _skirmerDescript);
    f.add("_skirmerSliderText", _skirmerSliderText).add("_skirmerCoinsText", _skirmerCoinsText).add("_skirmerPowerLvl", _skirmerPowerLvl);
    f.add("_skirmerSprite", _skirmerSprite).add("_skirmerPanel", _skirmerPanel).add("lvlForUp", lvlForUp);
    f.add("_mainSkirmer", _mainSkirmer).add("ID", ID).add("_lookedGadget", _lookedGadget).add("_lookedStarPower", _lookedStarPower);
    f.add("_Gadget", _Gadget).add("_StarPower", _StarPower).add("_GadgetIcon", _GadgetIcon).add("_StarPowerIcon", _StarPowerIcon);
    f.add("audioSource", audioSource).add("audioClip", audioClip);
}

} // namespace skirmbox
