// The reveal of an opening: the opening view right after the roll, then one stage per tap
// (power points, new character, gadget, star power, gems), each booking what it shows into
// the save record and writing it, and the finish that returns the screen to the closed box.
#include "boxes/BoxController.h"
#include "boxes/Bookings.h"
#include "boxes/SummaryEntries.h"
#include "engine/Checked.h"
#include "engine/Saturate.h"
#include <optional>

namespace skirmbox {
namespace {

constexpr std::int32_t kInterstitialEvery = 15;
const char* const kInterstitial = "Interstitial_Android";

struct RarityLook {
    engine::Color skirmer;
    engine::Color text;
};

// The colours of a rarity that boxes drop; nothing for Common and Chromatic_.
std::optional<RarityLook> lookOf(const RarityColors& c, Rarity rarity)
{
    switch (rarity) {
    case Rarity::Rare: return RarityLook{c.RareSkirmerColor, c.RareTextColor};
    case Rarity::SuperRare: return RarityLook{c.SuperRareSkirmerColor, c.SuperRareTextColor};
    case Rarity::Epic: return RarityLook{c.EpicSkirmerColor, c.EpicTextColor};
    case Rarity::Mythical: return RarityLook{c.MythicalSkirmerColor, c.MythicalTextColor};
    case Rarity::Legendary: return RarityLook{c.LegendarySkirmerColor, c.LegendaryTextColor};
    case Rarity::Chromatic: return RarityLook{c.ChromaticSkirmerColor, c.ChromaticTextColor};
    case Rarity::Common:
    case Rarity::Chromatic_: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void BoxController::countItems()
{
    if (Drop::CoinsAmount != 0) ItemsAmount = engine::addSat(ItemsAmount, 1);
    ItemsAmount = engine::addSat(ItemsAmount, static_cast<std::int32_t>(Drop::PowerPoints.size()));
    if (Drop::NewSkirmer) ItemsAmount = engine::addSat(ItemsAmount, 1);
    if (HaveStarpower) ItemsAmount = engine::addSat(ItemsAmount, 1);
    if (HaveGadget) ItemsAmount = engine::addSat(ItemsAmount, 1);
    if (Drop::GemsAmount != 0) SecondItems = engine::addSat(SecondItems, 1);
    ItemsAmount = engine::subSat(ItemsAmount, 1);
    SecondItems = engine::subSat(SecondItems, 1);
    ItemsAmountText->text = std::to_string(ItemsAmount);
}

NextDrop BoxController::nextStageFrom(NextDrop stage) const
{
    const auto from = [stage](NextDrop s) { return static_cast<int>(s) >= static_cast<int>(stage); };
    if (from(NextDrop::PowerPoints) && static_cast<std::size_t>(CurrentPowerPoint) < Drop::PowerPoints.size()) return NextDrop::PowerPoints;
    if (from(NextDrop::NewSkirmer) && Drop::NewSkirmer) return NextDrop::NewSkirmer;
    if (from(NextDrop::Gadget) && HaveGadget) return NextDrop::Gadget;
    if (from(NextDrop::Starpower) && HaveStarpower) return NextDrop::Starpower;
    if (from(NextDrop::Gems) && Drop::GemsAmount != 0) return NextDrop::Gems;
    return NextDrop::Finish;
}

void BoxController::nameWhatTheStagesShow()
{
    // Known from the roll, the pictures of the stages to come are named on their images: the
    // window may paint them while the stages before are shown.
    SkirmerImage->mayShow.clear();
    if (Drop::NewSkirmer) SkirmerImage->mayShow.push_back(Drop::NewSkirmer->Image);
    PowerPointImage->mayShow.clear();
    for (const PowerPoint& entry : Drop::PowerPoints)
        if (entry.skirmer) PowerPointImage->mayShow.push_back(entry.skirmer->MiniImage);
    GadgetSkirmerImage->mayShow.clear();
    if (Drop::Gadget.skirmer) GadgetSkirmerImage->mayShow.push_back(Drop::Gadget.skirmer->MiniImage);
    StarPowerSkirmerImage->mayShow.clear();
    if (Drop::starpower.Skirmer) StarPowerSkirmerImage->mayShow.push_back(Drop::starpower.Skirmer->MiniImage);
}

void BoxController::showOpeningView()
{
    if (Drop::CoinsAmount != 0) {
        CoinsText->text = std::to_string(Drop::CoinsAmount);
        Background->sprite = Colors.BackgroundColorCoin;
        CoinsObj->show();
        sound(RevealStage::Coins);
        Drop::Nextdrop = nextStageFrom(NextDrop::PowerPoints);
    } else if (!Drop::PowerPoints.empty()) {
        const PowerPoint& entry = engine::at(Drop::PowerPoints, CurrentPowerPoint, "Drop.PowerPoints");
        PowerPointText->text = "+" + std::to_string(entry.PowerPointsAmount);
        PowerPointImage->sprite = entry.skirmer->MiniImage;
        PowerPointName->text = entry.skirmer->name;
        Background->color = Colors.PowerpointColor;
        PowerPointObj->show();
        bookPowerPoints(entry);
        sound(RevealStage::PowerPoints);
        CurrentPowerPoint = engine::addSat(CurrentPowerPoint, 1);
        Drop::Nextdrop = nextStageFrom(NextDrop::PowerPoints);
    } else if (Drop::NewSkirmer) {
        showNewSkirmer(true);
        Drop::Nextdrop = nextStageFrom(NextDrop::Gadget);
    } else {
        Drop::Nextdrop = nextStageFrom(NextDrop::Gadget);
    }
    RewardObj->show();
}

void BoxController::showNewSkirmer(bool openingView)
{
    Skirmer& character = *Drop::NewSkirmer;
    SkirmerName->text = character.name;
    SkirmerImage->sprite = character.Image;
    bookNewSkirmer(character);
    CoinsObj->hide();
    PowerPointObj->hide();
    SkirmerObj->show();
    if (!openingView) {
        ItemsAmount = engine::subSat(ItemsAmount, 1);
        ItemsAmountText->text = std::to_string(ItemsAmount);
    }
    SkirmerType->text = character.Role;
    Description->text = character.Description;
    // The rarity is named as well as coloured, so that no player has to tell it by colour.
    SkirmerRarityText->text = rarityTitle(character.rarity);
    colourByRarity(character, openingView);
    sound(RevealStage::NewSkirmer, &character);
}

void BoxController::colourByRarity(const Skirmer& character, bool openingView)
{
    const auto look = lookOf(Colors, character.rarity);
    if (!look) return;
    const bool chromatic = character.rarity == Rarity::Chromatic;
    if (!openingView && !chromatic) Background->sprite = {};
    Background->color = look->skirmer;
    // Both views colour the rarity's name: a name left in an earlier character's colour
    // would tell the player a rarity the character does not have.
    SkirmerRarityText->color = look->text;
    RarityImage->color = look->skirmer;
    if (chromatic) {
        Background->sprite = ChromicalBackground;
        RarityImage->sprite = ChromaticPanel;
    }
}

void BoxController::ShowNextDrop()
{
    PowerPointObj->hide();
    switch (Drop::Nextdrop) {
    case NextDrop::PowerPoints: {
        CoinsObj->hide();
        const PowerPoint& entry = engine::at(Drop::PowerPoints, CurrentPowerPoint, "Drop.PowerPoints");
        PowerPointText->text = "+" + std::to_string(entry.PowerPointsAmount);
        PowerPointImage->sprite = entry.skirmer->MiniImage;
        PowerPointName->text = entry.skirmer->name;
        bookPowerPoints(entry);
        PowerPointObj->show();
        sound(RevealStage::PowerPoints);
        CurrentPowerPoint = engine::addSat(CurrentPowerPoint, 1);
        ItemsAmount = engine::subSat(ItemsAmount, 1);
        ItemsAmountText->text = std::to_string(ItemsAmount);
        Background->sprite = {};
        Background->color = Colors.PowerpointColor;
        Drop::Nextdrop = static_cast<std::size_t>(CurrentPowerPoint) == Drop::PowerPoints.size() ? nextStageFrom(NextDrop::NewSkirmer)
                                                                                                 : NextDrop::PowerPoints;
        break;
    }
    case NextDrop::NewSkirmer:
        showNewSkirmer(false);
        Drop::Nextdrop = nextStageFrom(NextDrop::Gadget);
        break;
    case NextDrop::Gadget: {
        Gadget& gadget = *Drop::Gadget.Gadget;
        Skirmer& character = *Drop::Gadget.skirmer;
        GadgetName->text = gadget.Name;
        GadgetDescription->text = character.Description;
        GadgetImage->sprite = gadget.sprite;
        GadgetSkirmerImage->sprite = character.MiniImage;
        GadgetSkirmerName->text = character.name;
        bookGadgets(character);
        CoinsObj->hide();
        SkirmerObj->hide();
        GadgetObj->show();
        sound(RevealStage::Gadget);
        ItemsAmount = engine::subSat(ItemsAmount, 1);
        ItemsAmountText->text = std::to_string(ItemsAmount);
        Background->sprite = Colors.Gadget;
        Drop::Nextdrop = nextStageFrom(NextDrop::Starpower);
        break;
    }
    case NextDrop::Starpower: {
        StarPower& power = *Drop::starpower.Starpower;
        Skirmer& character = *Drop::starpower.Skirmer;
        StarPowerName->text = power.Name;
        StarPowerDescription->text = character.Description;
        StarPowerImage->sprite = power.sprite;
        StarPowerSkirmerImage->sprite = character.MiniImage;
        StarPowerSkirmerName->text = character.name;
        bookStarPowers(character);
        CoinsObj->hide();
        SkirmerObj->hide();
        GadgetObj->hide();
        StarPowerObj->show();
        sound(RevealStage::StarPower);
        ItemsAmount = engine::subSat(ItemsAmount, 1);
        ItemsAmountText->text = std::to_string(ItemsAmount);
        Background->sprite = Colors.StarPower;
        Drop::Nextdrop = nextStageFrom(NextDrop::Gems);
        break;
    }
    case NextDrop::Gems:
        GemsText->text = std::to_string(Drop::GemsAmount);
        Drop::Nextdrop = NextDrop::Finish;
        ItemsAmountText->text = std::to_string(SecondItems);
        CoinsObj->hide();
        SkirmerObj->hide();
        StarPowerObj->hide();
        GadgetObj->hide();
        GemsObj->show();
        sound(RevealStage::Gems);
        Background->color = Colors.ChromaticSkirmerColor;
        Background->sprite = Colors.GemsColor;
        break;
    case NextDrop::Finish:
        finish();
        break;
    }
}

void BoxController::finish()
{
    Drop::NewSkirmer = nullptr;
    Drop::starpower = {};
    Drop::Gadget = {};
    Drop::PowerPoints = {};
    Drop::CoinsAmount = 0;
    Drop::GemsAmount = 0;
    CurrentPowerPoint = 0;
    ItemsAmount = 0;
    SecondItems = 0;
    HaveStarpower = false;
    HaveGadget = false;
    AddPowerpoint = false;
    CoinsObj->hide();
    PowerPointObj->hide();
    SkirmerObj->hide();
    StarPowerObj->hide();
    GadgetObj->hide();
    GemsObj->hide();
    open->show();
    _openBox->hide();
    RewardObj->hide();
    player->RangIcon();
    itemParents->show();
    Background->sprite = Colors.BackgroundColor;
    Background->color = Colors.ChromaticSkirmerColor;
    RarityImage->sprite = StandartPanel;
    refreshPass();
    if (awardShop) {
        for (const auto& panel : awrdPres) panel->show();
        rewardShop->hide();
    }
    if (showReward >= kInterstitialEvery) {
        showReward = 0;
        showAdvert(kInterstitial);
    }
    if (opening_) {
        const OpeningSummary opening = std::move(*opening_);
        opening_.reset();
        recordOpening(opening, expected_);
    }
}

void BoxController::SkipReveal()
{
    if (!opening_ || !RewardObj->active()) return;
    const OpeningSummary opening = *opening_;
    const Hush hush(quiet_);
    // Every stage is shown and booked as a tap would; a stage count bounds the walk.
    for (int stage = 0; stage < 10'000 && Drop::Nextdrop != NextDrop::Finish; ++stage) ShowNextDrop();
    ShowNextDrop(); // the finish, which closes the screen; the summary lies over the screen beneath
    showSummary(opening);
    SummaryObj->show();
}

void BoxController::showSummary(const OpeningSummary& opening)
{
    SummaryText->text = summaryText(opening);
    const std::vector<SummaryEntry> entries = summaryEntries(opening);
    SummaryText->setActive(entries.empty());
    const std::size_t slots = SummarySlots.size();
    const engine::Color plainCard{1, 1, 1, 0.2f}; // coins, gems, points: no rarity of their own
    // What does not fit is counted on the last place.
    const bool overflow = entries.size() > slots;
    for (std::size_t i = 0; i < slots; ++i) {
        SummarySlot& slot = SummarySlots[i];
        slot.card->setActive(i < entries.size());
        if (i >= entries.size()) continue;
        if (overflow && i + 1 == slots) {
            slot.icon->sprite = {"reward/box"};
            slot.text->text = "+" + std::to_string(entries.size() - i) + " more";
            slot.card->color = plainCard;
            continue;
        }
        const SummaryEntry& entry = entries[i];
        slot.icon->sprite = entry.icon;
        slot.text->text = entry.text;
        slot.card->color = entry.rarity ? Colors.skirmerColor(*entry.rarity) : plainCard;
    }
}

std::string BoxController::summaryText(const OpeningSummary& opening) const
{
    std::string text;
    const auto line = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    if (opening.coins != 0) line("Coins +" + std::to_string(opening.coins));
    if (opening.gems != 0) line("Gems +" + std::to_string(opening.gems));
    for (const PowerPoint& p : opening.powerPoints)
        line(p.skirmer->name + " +" + std::to_string(p.PowerPointsAmount) + " power points");
    if (opening.newSkirmer) line("New: " + opening.newSkirmer->name + " (" + std::string(enumName(opening.newSkirmer->rarity)) + ")");
    if (opening.gadget.Gadget) line("Gadget: " + opening.gadget.Gadget->Name + " for " + opening.gadget.skirmer->name);
    if (opening.starPower.Starpower)
        line("Star power: " + opening.starPower.Starpower->Name + " for " + opening.starPower.Skirmer->name);
    if (text.empty()) text = "Nothing this time";
    return text;
}

void BoxController::sound(RevealStage stage, const Skirmer* character)
{
    if (!quiet_) stageSound(stage, character);
}

void BoxController::bookPowerPoints(const PowerPoint& entry)
{
    skirmbox::bookPowerPoints(jsonScript->saveSkirmerList.saveSkirmers, entry, [this] { jsonScript->Save(); });
}

void BoxController::bookNewSkirmer(const Skirmer& character)
{
    skirmbox::bookNewSkirmer(jsonScript->saveSkirmerList.saveSkirmers, character, [this] { jsonScript->Save(); });
}

void BoxController::bookGadgets(Skirmer& character)
{
    skirmbox::bookGadgets(jsonScript->saveSkirmerList.saveSkirmers, character, [this] { jsonScript->Save(); });
}

void BoxController::bookStarPowers(Skirmer& character)
{
    skirmbox::bookStarPowers(jsonScript->saveSkirmerList.saveSkirmers, character, [this] { jsonScript->Save(); });
}

} // namespace skirmbox
