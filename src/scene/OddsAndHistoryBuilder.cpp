// The odds screen, opened from every box screen and the main menu's box buttons, and the
// history screen with the record of every opening.
#include "boxes/BoxController.h"
#include "boxes/SummaryEntries.h"
#include "simulation/OddsScreen.h"
#include "scene/Build.h"
#include "scene/GameScene.h"
#include "scene/Look.h"
#include "history/OpeningHistory.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <algorithm>
#include <iterator>

namespace skirmbox {

using namespace build;

namespace {

constexpr float kCardWidth = 470;  // two to a row, as the skip summary's
constexpr float kCardStep = 490;

// A dark card of the odds and history screens with its icon at the left end and its
// caption (none when empty), the figures' labels left for the caller to add.
engine::Panel& figureCard(engine::SceneObject& parent, const std::string& name, engine::Rect rect, const std::string& icon,
                          const std::string& caption)
{
    engine::Panel& card = panel(parent, "Look" + name, rect);
    look::card(card.style, 28);
    const float side = std::min(rect.h - 24, 120.0f);
    image(card, "Look" + name + "Icon", {14, (rect.h - side) / 2, side, side}, icon);
    if (caption.empty()) return card;
    engine::TextLabel& text = look::deco(card, name + "Caption", {side + 30, 10, rect.w - side - 44, 50}, caption, 34, engine::Color::white());
    text.style.align = engine::TextAlign::Left;
    text.style.bold = true;
    return card;
}

// A number in the game's look: heavy digits in a dark pill.
engine::TextLabel& figure(engine::SceneObject& card, const std::string& name, engine::Rect rect, float size)
{
    engine::TextLabel& number = label(card, name, rect, "", size);
    look::pill(number.style, look::kWell, rect.h);
    return number;
}

// A line of lilac text beside or under a number, saying what it counts.
engine::TextLabel& hint(engine::SceneObject& card, const std::string& name, engine::Rect rect, float size)
{
    engine::TextLabel& text = label(card, name, rect, "", size);
    text.color = look::kLilac;
    text.style.align = engine::TextAlign::Left;
    return text;
}

// The place of card i of a grid of two columns starting at y.
engine::Rect gridPlace(std::size_t i, float y, float height, float step)
{
    return {60 + kCardStep * static_cast<float>(i % 2), y + step * static_cast<float>(i / 2), kCardWidth, height};
}

} // namespace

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
    history.luckText = &label(historyScreen, "HistoryLuck", {60, 1160, 960, 400}, "", 40);
    for (engine::TextLabel* plain : {&history.summaryText.get(), &history.foundText.get(), &history.luckText.get()}) plain->hide();
    // The cards scroll, for a content of many box kinds.
    engine::Panel& records = panel(historyScreen, "HistoryCards", {0, 190, 1080, 1730});
    records.style.scrollsY = true;
    float y = 20;
    constexpr float kCountHeight = 130, kCountStep = 145;
    for (std::size_t i = 0; i < content_.boxKinds.size(); ++i) {
        const BoxKind& kind = content_.boxKinds[i];
        engine::Panel& card = figureCard(records, "HistoryOpened" + kind.name, gridPlace(i, y, kCountHeight, kCountStep), kind.picture,
                                         kind.plural + " opened");
        history.openingCounts.emplace_back("OpeningHistory.openingCounts", &figure(card, "HistoryOpenedCount" + kind.name, {150, 64, 200, 54}, 44));
    }
    y += kCountStep * static_cast<float>((content_.boxKinds.size() + 1) / 2) + 10;
    // Amounts down the left, finds down the right.
    const auto counts = [&](const auto& figures, std::size_t column, std::vector<engine::Ref<engine::TextLabel>>& into, const char* prefix) {
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            engine::Panel& card = figureCard(records, prefix + std::to_string(i), gridPlace(2 * i + column, y, kCountHeight, kCountStep),
                                             figures[i].icon, figures[i].name);
            into.emplace_back("OpeningHistory.counts", &figure(card, std::string(prefix) + "Count" + std::to_string(i), {150, 64, 200, 54}, 44));
        }
    };
    counts(OpeningHistory::kTotals, 0, history.totalCounts, "HistoryTotal");
    counts(OpeningHistory::kFound, 1, history.foundCounts, "HistoryFound");
    y += kCountStep * static_cast<float>(std::max(std::size(OpeningHistory::kTotals), std::size(OpeningHistory::kFound))) + 10;
    label(records, "HistoryLuckTitle", {60, y, 960, 80}, "Your luck against the odds", 52);
    y += 95;
    for (std::size_t i = 0; i < std::size(OpeningHistory::kLuck); ++i) {
        const std::string n = "HistoryLuck" + std::to_string(i);
        engine::Panel& card = figureCard(records, n, {60, y + 135 * static_cast<float>(i), 960, 120}, OpeningHistory::kLuck[i].icon,
                                         OpeningHistory::kLuck[i].name);
        LuckCard& luck = history.luckCards.emplace_back();
        engine::TextLabel& actual = label(card, n + "Actual", {136, 56, 170, 56}, "", 48);
        actual.style.align = engine::TextAlign::Left;
        luck.actual = &actual;
        luck.expected = &hint(card, n + "Expected", {310, 56, 440, 56}, 32);
        luck.share = &figure(card, n + "Share", {770, 25, 170, 70}, 48);
    }

    engine::Panel& oddsPanel = rewardScreen("Odds", look::blueViolet(0.59f));
    auto& odds = scene_.attach<OddsScreen>(oddsPanel);
    name("oddsScreen", odds);
    odds.AllBoxes = content_.boxes;
    odds.kinds = content_.boxKinds;
    odds.player = player_;
    odds.jsonScript = jsonScript_;
    odds.picture = &image(oddsPanel, "OddsPicture", {455, 30, 170, 140});
    odds.title = &look::title(oddsPanel, "OddsTitle", {60, 160, 960, 110});
    odds.figures = &label(oddsPanel, "OddsFigures", {60, 320, 960, 520}, "", 44);
    odds.rarities = &label(oddsPanel, "OddsRarities", {60, 960, 960, 420}, "", 40);
    odds.figures->hide();
    odds.rarities->hide();
    for (std::size_t i = 0; i < std::size(OddsScreen::kDrops); ++i) {
        const std::string n = "OddsDrop" + std::to_string(i);
        engine::Panel& card = figureCard(oddsPanel, n, gridPlace(i, 300, 180, 195), OddsScreen::kDrops[i].icon, OddsScreen::kDrops[i].name);
        OddsCard& shown = odds.dropCards.emplace_back();
        shown.chance = &figure(card, n + "Chance", {148, 62, 230, 66}, 48);
        shown.average = &hint(card, n + "Average", {148, 132, 310, 40}, 30);
    }
    label(oddsPanel, "OddsRarityTitle", {60, 890, 960, 70}, "New character by rarity", 44);
    std::size_t place = 0;
    for (Rarity r = OddsScreen::kFirstRarity; r <= OddsScreen::kLastRarity; r = static_cast<Rarity>(static_cast<int>(r) + 1), ++place) {
        const std::string n = "OddsRarity" + std::to_string(place);
        // The card's icon is a character yet to find on a tile of the rarity's colour.
        engine::Panel& card = figureCard(oddsPanel, n, gridPlace(place, 975, 110, 125), "panel/" + std::string(enumName(r)), "");
        image(child<engine::Image>(card, "Look" + n + "Icon"), "Look" + n + "Unknown", {6, 8, 74, 74}, "portrait/none");
        engine::TextLabel& rarityName = look::deco(card, n + "Name", {116, 0, 184, 110}, rarityTitle(r), 34, content_.colors.textColor(r));
        rarityName.style.align = engine::TextAlign::Left;
        rarityName.style.bold = true;
        odds.rarityChances.emplace_back("OddsScreen.rarityChances", &figure(card, n + "Chance", {300, 22, 156, 66}, 44));
    }
    odds.duplicates = &label(oddsPanel, "OddsDuplicates", {60, 1350, 960, 120}, "", 32);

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
