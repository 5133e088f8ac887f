#pragma once
// The collection screen: a grid of cards, one per character, refreshed from the owned list
// and the save record each time it is shown, and the character card opened from it, where
// the player chooses the main character and buys power levels (CharacterCard.cpp).
#include "collection/Card.h"
#include "engine/HeldReferences.h"
#include "engine/Component.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace skirmbox {

class SkirmersManager : public engine::Component {
public:
    // What the bar's text says at levels 9 and 10, which have no next level to buy.
    static constexpr const char* kHighestLevelText = "Max level";

    SkirmersManager();

    template <class T>
    using Ref = engine::Ref<T>;
    using Object = engine::SceneObject;
    using Label = engine::TextLabel;
    using Image = engine::Image;

    std::vector<Card> cards;
    std::int32_t coins = 0;
    Ref<JSONScript> jsonScript{"SkirmersManager.jsonScript"};
    engine::Color sliderColor;
    std::vector<Skirmer*>* skirmers = nullptr; // the profile's owned list itself
    std::vector<Skirmer*> Noskirmers;
    std::vector<Skirmer*>* _Noskirmers = nullptr; // the profile's array of all characters
    Ref<Player> player{"SkirmersManager.player"};
    Ref<Label> countSkirmers{"SkirmersManager.countSkirmers"};
    Ref<engine::AudioSource> playVoice{"SkirmersManager.playVoice"};
    Ref<Object> _select{"SkirmersManager._select"};
    Ref<Object> _skirmers{"SkirmersManager._skirmers"};
    Ref<Object> _view{"SkirmersManager._view"};
    Ref<Image> _slider{"SkirmersManager._slider"};
    Ref<Object> _UpgradeButton{"SkirmersManager._UpgradeButton"};
    Ref<Object> _sliderLook{"SkirmersManager._sliderLook"};
    Ref<Image> attackSlider{"SkirmersManager.attackSlider"};
    Ref<Image> healthSlider{"SkirmersManager.healthSlider"};
    Ref<Image> practicySlider{"SkirmersManager.practicySlider"};
    Ref<Label> _skirmerNameText{"SkirmersManager._skirmerNameText"};
    Ref<Label> _skirmerSuperAttack{"SkirmersManager._skirmerSuperAttack"};
    Ref<Label> _skirmerRoleText{"SkirmersManager._skirmerRoleText"};
    Ref<Label> _skirmerStatusText{"SkirmersManager._skirmerStatusText"};
    Ref<Label> _skirmerDescript{"SkirmersManager._skirmerDescript"};
    Ref<Label> _skirmerSliderText{"SkirmersManager._skirmerSliderText"};
    Ref<Label> _skirmerCoinsText{"SkirmersManager._skirmerCoinsText"};
    Ref<Label> _skirmerPowerLvl{"SkirmersManager._skirmerPowerLvl"};
    Ref<Image> _skirmerSprite{"SkirmersManager._skirmerSprite"};
    Ref<Image> _skirmerPanel{"SkirmersManager._skirmerPanel"};
    std::int32_t lvlForUp = 0;
    Ref<Image> _mainSkirmer{"SkirmersManager._mainSkirmer"};
    std::string ID;
    Ref<Object> _lookedGadget{"SkirmersManager._lookedGadget"};
    Ref<Object> _lookedStarPower{"SkirmersManager._lookedStarPower"};
    Ref<Object> _Gadget{"SkirmersManager._Gadget"};
    Ref<Object> _StarPower{"SkirmersManager._StarPower"};
    Ref<Image> _GadgetIcon{"SkirmersManager._GadgetIcon"};
    Ref<Image> _StarPowerIcon{"SkirmersManager._StarPowerIcon"};
    Ref<engine::AudioSource> audioSource{"SkirmersManager.audioSource"};
    engine::AudioClip audioClip;

    void onShown() override;
    // Looks the level up in the power level table; a level without a row changes nothing.
    void UpLvl(std::int32_t lvlP);

    void OpenCard(const std::string& id);
    void ChooseSkirmer();
    void UpgradeSkirrmer();
    // Called when a level is refused for want of power points or coins (a bought level
    // plays `audioClip` on `audioSource`); unset, nothing is told.
    std::function<void()> onRefused;

    void inspect(engine::Fields& f) override;
    void listHeldReferences(engine::HeldReferences& held) const override { held.records("cards", cards); }

private:
    void SearchSkirmer();
    void fillCard(Card& card, Skirmer& owned, SaveSkirmer& entry);
    // The progress bar and its text for a level and its points, as the grid and the card
    // view both show them.
    enum class BarFill { Set, Keep };
    void showProgress(Image& bar, Label& text, std::int32_t level, std::int32_t points, BarFill fill);
    void openOwned(Card& card);
    void openNotOwned();
    void showStarPower(const Skirmer& owned);
    void showGadget(const Skirmer& owned);
};

} // namespace skirmbox
