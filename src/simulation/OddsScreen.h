#pragma once
// The odds of a box kind for the player's collection as it stands: the chance per opening
// of each kind of drop and the mean amounts, found by running the game's own roll on a
// copy of the state many thousands of times, with a random source of its own. What is left
// to find changes the chances, so the figures are worked out again when the collection
// changes.
#include "boxes/Box.h"
#include "boxes/BoxKind.h"
#include "simulation/OddsCard.h"
#include "simulation/OpeningTally.h"
#include "engine/Component.h"
#include "engine/HeldReferences.h"
#include "engine/Inspect.h"
#include "engine/Widgets.h"
#include "state/JSONScript.h"
#include "state/Player.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skirmbox {

class OddsScreen : public engine::Component {
public:
    static constexpr std::uint64_t kTrials = 20000;
    static constexpr std::uint64_t kSeed = 1;
    static constexpr std::uint64_t kLuckTrials = 2000; // per state, for the history's luck
    static constexpr const char* kDuplicates =
        "A power-point draw for a character already in the opening, or already at its maximum, becomes coins of the same amount.";

    // The kinds of drop the screen shows, in its order, each with its icon.
    struct Drop {
        const char* name;
        const char* icon;
    };
    static constexpr Drop kDrops[] = {{"Coins", "reward/coins"},           {"Power points", "reward/powerpoints"},
                                      {"Gems", "reward/gems"},             {"New character", "portrait/none"},
                                      {"Star power", "reward/starpower"}, {"Gadget", "reward/gadget"}};
    // The rarities a new character can be drawn in, the first and the last.
    static constexpr Rarity kFirstRarity = Rarity::Rare;
    static constexpr Rarity kLastRarity = Rarity::Chromatic;

    OddsScreen();

    std::vector<Box> AllBoxes;
    std::vector<BoxKind> kinds; // the titles
    engine::Ref<Player> player{"OddsScreen.player"};
    engine::Ref<JSONScript> jsonScript{"OddsScreen.jsonScript"};
    engine::Ref<engine::TextLabel> title{"OddsScreen.title"};
    engine::Ref<engine::Image> picture{"OddsScreen.picture"}; // the box kind's, over its title
    // The figures as plain text, as scripts read them; the cards below show them.
    engine::Ref<engine::TextLabel> figures{"OddsScreen.figures"};
    engine::Ref<engine::TextLabel> rarities{"OddsScreen.rarities"};
    engine::Ref<engine::TextLabel> duplicates{"OddsScreen.duplicates"};
    std::vector<OddsCard> dropCards;                          // one per entry of kDrops, in its order
    std::vector<engine::Ref<engine::TextLabel>> rarityChances; // a new character's, kFirstRarity to kLastRarity

    // Fills the screen with the odds of the box kind named and shows it.
    void ShowOdds(const std::string& kind);
    // The tally of `trials` openings of the kind from the state as it stands, each from
    // that same state, drawn from a source seeded with `seed`.
    OpeningTally tally(const std::string& kind, std::uint64_t trials, std::uint64_t seed) const;
    // What an opening of the kind gives on average from the state as it stands, for the
    // history's luck figures: asked for before an opening's roll changes that state.
    ExpectedOpening expectedFor(const std::string& kind);

    void inspect(engine::Fields& f) override;
    void listHeldReferences(engine::HeldReferences& held) const override
    {
        held.records("dropCards", dropCards).refs("rarityChances", rarityChances);
    }

private:
    const Box& boxNamed(const std::string& kind) const;
    const BoxKind* kindNamed(const std::string& kind) const;
    // A digest of what an opening of the box kind depends on, from where the simulation
    // starts: the characters still to find, the owned ones in order, whether their levels
    // allow a gadget or a star power, the power-point totals that an opening could take to
    // the maximum, and what they have obtained. Equal digests give equal figures.
    std::uint64_t stateDigest(const Box& box) const;
    // Figures already worked out, by kind, with the digest of the state they were for.
    std::map<std::string, std::pair<std::uint64_t, ExpectedOpening>, std::less<>> expected_;
};

} // namespace skirmbox
