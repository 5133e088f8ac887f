#pragma once
// One box screen. Its settings choose the box kind it opens and what every opening
// books. Each time the screen is shown it copies the saved levels, power points and
// obtained star powers and gadgets onto the character records; a tap on the closed box
// starts the opening animation and, one second later, the opening: trophies and tokens are
// booked, the drops rolled into the pending drop, and the reveal then shows and books them
// one tap at a time. The finish closes the screen (`_openBox` is the screen itself), so
// that one box paid for is one opening, and the player is back where the box came from.
// The screen has no close control: a box on it is always one that was paid, claimed or
// watched for. The roll, the reveal and the screen are in DropRoll.cpp, DropReveal.cpp
// and BoxController.cpp.
#include "boxes/Box.h"
#include "boxes/Drop.h"
#include "boxes/OpeningSummary.h"
#include "boxes/RarityColors.h"
#include "boxes/SummarySlot.h"
#include "engine/HeldReferences.h"
#include "engine/Component.h"
#include "engine/Hook.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skirmbox {

struct RollState;

// What a stage of the reveal shows; each is heard by a sound of its own.
enum class RevealStage { Coins, PowerPoints, NewSkirmer, Gadget, StarPower, Gems };

class BoxController : public engine::Component {
public:
    BoxController();

    template <class T>
    using Ref = engine::Ref<T>;
    using Object = engine::SceneObject;
    using Label = engine::TextLabel;
    using Image = engine::Image;

    Ref<Object> _openBox{"BoxController._openBox"};
    std::int32_t trophyDrop = 0;
    // What an opening drives beyond the screen, set by the scene builder: the trophy road
    // after the trophies are booked, the pass track and the adverts at the finish.
    engine::Hook<void()> refreshTrophyRoad{"BoxController.trophyManager"};
    engine::Hook<void(const std::string& placement)> showAdvert{"BoxController.adsInit"};
    Ref<JSONScript> jsonScript{"BoxController.jsonScript"};
    bool awardShop = false;
    std::vector<Ref<Object>> awrdPres;
    Ref<Object> rewardShop{"BoxController.rewardShop"};
    std::vector<Box> AllBoxes;
    Ref<Player> player{"BoxController.player"};
    Ref<Object> RewardObj{"BoxController.RewardObj"};
    Ref<Image> Background{"BoxController.Background"};
    Ref<Object> CoinsObj{"BoxController.CoinsObj"};
    Ref<Label> CoinsText{"BoxController.CoinsText"};
    Ref<Object> PowerPointObj{"BoxController.PowerPointObj"};
    Ref<Label> PowerPointText{"BoxController.PowerPointText"};
    Ref<Label> PowerPointName{"BoxController.PowerPointName"};
    Ref<Image> PowerPointImage{"BoxController.PowerPointImage"};
    Ref<Object> SkirmerObj{"BoxController.SkirmerObj"};
    Ref<Image> SkirmerImage{"BoxController.SkirmerImage"};
    Ref<Image> RarityImage{"BoxController.RarityImage"};
    Ref<Label> SkirmerType{"BoxController.SkirmerType"};
    Ref<Label> SkirmerName{"BoxController.SkirmerName"};
    Ref<Label> Description{"BoxController.Description"};
    Ref<Label> SkirmerRarityText{"BoxController.SkirmerRarityText"};
    Ref<Object> StarPowerObj{"BoxController.StarPowerObj"};
    Ref<Label> StarPowerSkirmerName{"BoxController.StarPowerSkirmerName"};
    Ref<Label> StarPowerName{"BoxController.StarPowerName"};
    Ref<Label> StarPowerDescription{"BoxController.StarPowerDescription"};
    Ref<Image> StarPowerImage{"BoxController.StarPowerImage"};
    Ref<Image> StarPowerSkirmerImage{"BoxController.StarPowerSkirmerImage"};
    Ref<Object> GadgetObj{"BoxController.GadgetObj"};
    Ref<Label> GadgetSkirmerName{"BoxController.GadgetSkirmerName"};
    Ref<Label> GadgetName{"BoxController.GadgetName"};
    Ref<Label> GadgetDescription{"BoxController.GadgetDescription"};
    Ref<Image> GadgetImage{"BoxController.GadgetImage"};
    Ref<Image> GadgetSkirmerImage{"BoxController.GadgetSkirmerImage"};
    Ref<Object> GemsObj{"BoxController.GemsObj"};
    Ref<Label> GemsText{"BoxController.GemsText"};
    Ref<Label> ItemsAmountText{"BoxController.ItemsAmountText"};
    RarityColors Colors;
    engine::Sprite ChromicalBackground;
    engine::Sprite StandartPanel;
    engine::Sprite ChromaticPanel;
    std::int32_t ItemsAmount = 0;
    std::int32_t SecondItems = 0;
    std::int32_t CurrentPowerPoint = 0;
    Ref<Object> itemParents{"BoxController.itemParents"};
    std::int32_t showReward = 0;
    std::int32_t countBox = 0;
    Ref<engine::Animator> anim{"BoxController.anim"};
    bool HaveStarpower = false;
    bool HaveGadget = false;
    bool AddPowerpoint = false;
    Ref<Object> open{"BoxController.open"};
    engine::Hook<void()> refreshPass{"BoxController.skirmPassManager"};
    std::int32_t countToken = 0;

    // Beyond the reveal's own views: the skip control, the summary it ends on, the history
    // every finished opening is added to, and the odds of each box kind: what an opening
    // gives on average, from the state before its roll, and the screen that shows them.
    Ref<Object> SkipButton{"BoxController.SkipButton"};
    Ref<Object> SummaryObj{"BoxController.SummaryObj"};
    Ref<Label> SummaryText{"BoxController.SummaryText"}; // the whole summary as text, shown when it is "Nothing this time"
    std::vector<SummarySlot> SummarySlots;                 // the summary as cards, the best moments first
    engine::Hook<void(const OpeningSummary& opening, const ExpectedOpening& expected)> recordOpening{"BoxController.history"};
    engine::Hook<ExpectedOpening(const std::string& kind)> expectedOpening{"BoxController.odds"};
    engine::Hook<void(const std::string& kind)> openOdds{"BoxController.odds"};
    // Sounds a stage as a tap reveals it; `character` is the new one at that stage, else
    // null. Stages the skip control or the app going away reveal are not sounded.
    engine::Hook<void(RevealStage stage, const Skirmer* character)> stageSound{"BoxController.sourceManager"};

    // The screen.
    void onShown() override;
    void OpenOnButton();
    void recover(std::string_view operation) override;
    // A box the player paid, claimed or watched for is never lost to the app going away:
    // one waiting on the screen, or on its way to opening, is opened, and every stage not
    // yet revealed is booked as the skip control books it; then the record is saved.
    void onBackground() override;
    void onQuit() override;

    // The roll.
    void OpenBox();
    std::int32_t GetRandomIndex(const std::vector<float>& proportions);
    void GetSkirmer(Rarity rarity);
    // An owned character other than the pending new one; null when the owned list holds
    // no other, so that the caller can turn the draw into coins instead of waiting for ever.
    Skirmer* GetRandomSkirmer();

    // The reveal.
    void ShowNextDrop();
    // Runs the remaining stages at once, each booked and saved as a tap would, finishes,
    // and shows what the whole opening gave.
    void SkipReveal();
    // Opens the odds of this screen's box kind.
    void ShowOdds();

    void inspect(engine::Fields& f) override;
    void listHeldReferences(engine::HeldReferences& held) const override
    {
        held.refs("awrdPres", awrdPres).records("SummarySlots", SummarySlots);
    }

private:
    RollState rollState();

    void countItems();
    void nameWhatTheStagesShow();
    void showOpeningView();
    NextDrop nextStageFrom(NextDrop stage) const;
    void showPowerPointEntry(bool setBackgroundSprite);
    void showNewSkirmer(bool openingView);
    void colourByRarity(const Skirmer& character, bool openingView);
    void finish();
    std::string summaryText(const OpeningSummary& opening) const;
    void showSummary(const OpeningSummary& opening);

    void bookPowerPoints(const PowerPoint& entry);
    void bookNewSkirmer(const Skirmer& character);
    void bookGadgets(Skirmer& character);
    void bookStarPowers(Skirmer& character);

    void settleOpening();

    std::optional<OpeningSummary> opening_; // the opening being revealed
    ExpectedOpening expected_;              // its odds, from the state before its roll
    bool openingDue_ = false;               // the closed box was tapped; OpenBox is on its way
    bool quiet_ = false;                    // stages revealed at once, not one tap at a time

    // Keeps the reveal quiet while it lives, however its scope is left (an opening that
    // fails part way must not leave later reveals silent).
    struct Hush {
        bool& flag;
        bool was;
        explicit Hush(bool& f) : flag(f), was(std::exchange(f, true)) {}
        ~Hush() { flag = was; }
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;
    };

    void sound(RevealStage stage, const Skirmer* character = nullptr);
};

} // namespace skirmbox
