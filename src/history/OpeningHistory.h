#pragma once
// The record of what the player's boxes gave: openings per kind, the coins, gems and
// power points they brought, the characters, star powers and gadgets found, and the
// expected figures to weigh the player's luck against. It lives in its own file beside
// the save file, written durably after every opening; a broken file is kept aside and the
// history starts again, never blocking the game.
#include "boxes/BoxKind.h"
#include "boxes/OpeningSummary.h"
#include "history/LuckCard.h"
#include "engine/Component.h"
#include "engine/HeldReferences.h"
#include "engine/JsonFwd.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skirmbox {

struct History {
    std::map<std::string, std::int32_t> openings; // by box kind
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::int32_t powerPoints = 0;
    std::vector<std::string> newSkirmers;
    std::vector<std::string> starPowers;
    std::vector<std::string> gadgets;
    ExpectedOpening expected; // summed over every opening

    engine::Json toJson() const;
    // nullopt with the problem in `problem` when the document is not a history.
    static std::optional<History> fromJson(const engine::Json& document, std::string& problem);
};

class OpeningHistory : public engine::Component {
public:
    static constexpr const char* kFileName = "history.json";
    // What the screen counts besides the openings, in its order, each with its icon.
    struct Figure {
        const char* name;
        const char* icon;
    };
    static constexpr Figure kTotals[] = {{"Coins", "reward/coins"}, {"Gems", "reward/gems"}, {"Power points", "reward/powerpoints"}};
    static constexpr Figure kFound[] = {
        {"Characters found", "portrait/none"}, {"Star powers found", "reward/starpower"}, {"Gadgets found", "reward/gadget"}};
    static constexpr Figure kLuck[] = {
        {"Coins", "reward/coins"}, {"Gems", "reward/gems"}, {"Power points", "reward/powerpoints"}, {"New characters", "portrait/none"}};

    OpeningHistory();

    History history;
    std::vector<BoxKind> kinds; // the summary's lines, in this order
    // The figures as plain text, as scripts read them; the cards below show them.
    engine::Ref<engine::TextLabel> summaryText{"OpeningHistory.summaryText"};
    engine::Ref<engine::TextLabel> foundText{"OpeningHistory.foundText"};
    engine::Ref<engine::TextLabel> luckText{"OpeningHistory.luckText"};
    std::vector<engine::Ref<engine::TextLabel>> openingCounts; // one per entry of kinds, in its order
    std::vector<engine::Ref<engine::TextLabel>> totalCounts;   // one per entry of kTotals
    std::vector<engine::Ref<engine::TextLabel>> foundCounts;   // one per entry of kFound
    std::vector<LuckCard> luckCards;                            // one per entry of kLuck

    void awake() override;
    void onShown() override;
    // Adds one finished opening and writes the file.
    void record(const OpeningSummary& opening, const ExpectedOpening& expected);

    void inspect(engine::Fields& f) override;
    void listHeldReferences(engine::HeldReferences& held) const override
    {
        held.refs("openingCounts", openingCounts).refs("totalCounts", totalCounts).refs("foundCounts", foundCounts);
        held.records("luckCards", luckCards);
    }

private:
    void write();
};

} // namespace skirmbox
