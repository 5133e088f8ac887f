// The odds screen, opened from every box screen and the main menu's box buttons, and the
// history screen with the record of every opening.
#include "boxes/BoxController.h"
#include "simulation/OddsScreen.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "history/OpeningHistory.h"
#include "state/JSONScript.h"
#include "state/Player.h"

namespace skirmbox {

using namespace build;

void GameScene::buildOddsAndHistory()
{
    engine::Panel& historyScreen = screen(scene_.root(), "History", false, look::blueViolet(0.11f));
    auto& history = scene_.attach<OpeningHistory>(historyScreen);
    name("openingHistory", history);
    history.kinds = content_.boxKinds;
    entryButton(historyScreen, "HistoryButton", "icon/history", "History");
    look::title(historyScreen, "HistoryTitle", {150, 60, 780, 110}, "History");
    closeButton(historyScreen);
    history.summaryText = &label(historyScreen, "HistorySummary", {60, 240, 960, 480}, "", 44);
    history.foundText = &label(historyScreen, "HistoryFound", {60, 760, 960, 240}, "", 44);
    label(historyScreen, "HistoryLuckTitle", {60, 1060, 960, 80}, "Your luck against the odds", 52);
    history.luckText = &label(historyScreen, "HistoryLuck", {60, 1160, 960, 400}, "", 40);

    engine::Panel& oddsPanel = rewardScreen("Odds", look::blueViolet(0.59f));
    auto& odds = scene_.attach<OddsScreen>(oddsPanel);
    name("oddsScreen", odds);
    odds.AllBoxes = content_.boxes;
    odds.kinds = content_.boxKinds;
    odds.player = player_;
    odds.jsonScript = jsonScript_;
    odds.title = &look::title(oddsPanel, "OddsTitle", {60, 160, 960, 110});
    odds.figures = &label(oddsPanel, "OddsFigures", {60, 320, 960, 520}, "", 44);
    label(oddsPanel, "OddsRarityTitle", {60, 880, 960, 70}, "New character by rarity", 44);
    odds.rarities = &label(oddsPanel, "OddsRarities", {60, 960, 960, 420}, "", 40);
    odds.duplicates = &label(oddsPanel, "OddsDuplicates", {60, 1380, 960, 100}, "", 32);

    for (const BoxKind& kind : content_.boxKinds) {
        auto& box = instance<BoxController>("boxController." + kind.name);
        box.recordOpening.set(&history, [](OpeningHistory& record, const OpeningSummary& opening, const ExpectedOpening& expected) {
            record.record(opening, expected);
        });
        box.expectedOpening.set(&odds, [](OddsScreen& screen, const std::string& boxKind) { return screen.expectedFor(boxKind); });
        box.openOdds.set(&odds, [](OddsScreen& screen, const std::string& boxKind) { screen.ShowOdds(boxKind); });
        engine::Button& info = button(box.open.get(), "OddsButton", {40, 40, 150, 150}, "icon/odds");
        info.bind(box, "ShowOdds");
        bindSound(info, "navigation");
    }
    const std::pair<const char*, const char*> menuButtons[] = {{"BigBoxButton", "bigBox"}, {"MegaBoxButton", "megabox"}, {"FreeBoxButton", "box"}};
    for (const auto& [buttonName, kind] : menuButtons) {
        const engine::Button& boxButton = child<engine::Button>(mainMenu(), buttonName);
        // Over the box's right shoulder, in the row between the bar of screens and the boxes:
        // clear of the screens' captions and of what the box's picture carries (the free
        // box's advert badge), with room round it for a finger.
        engine::Button& info = button(mainMenu(), std::string(buttonName) + "Odds",
                                      {boxButton.layout.x + boxButton.layout.w - 130, boxButton.layout.y - 150, 130, 130}, "icon/odds");
        info.bind(odds, "ShowOdds", std::string(kind));
        bindSound(info, "navigation");
    }
}

} // namespace skirmbox
