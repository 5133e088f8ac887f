/*
 * Keeps running totals of what opened boxes gave beside what the odds promised, and shows both.
 * awake() loads the stored JSON or begins anew, record() adds one opening and stores the whole
 * document again, and onShown() fills the labels from the totals. toJson() and fromJson() are the
 * two ends of the stored form, so a key changed in one must change in the other.
 */
#include "history/OpeningHistory.h"

#include "engine/Checked.h"
#include "engine/JsonNode.h"
#include "engine/JsonRead.h"
#include "engine/RuntimeError.h"
#include "engine/Saturate.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace skirmbox {
namespace {

constexpr std::size_t kHistoryMaxDepth = 3;

// The share is taken from the unrounded expectation: 7 against 5.6 reads "7 of 6 expected (125%)",
// not the 117% that the rounded 6 would give. With nothing expected the share is left out, which
// also avoids dividing by zero.
std::string luckLine(const char* what, std::int32_t actual, double expected)
{
    std::ostringstream line;
    line << what << ": " << actual << " of " << std::llround(expected) << " expected";
    if (expected > 0) line << " (" << std::llround(100.0 * actual / expected) << "%)";
    return line.str();
}

std::int32_t countOf(const std::vector<std::string>& found) { return engine::saturate(static_cast<long long>(found.size())); }

// "Coins: 7\nGems: 4\n..." for the plain text, and each count on its card.
template <std::size_t N>
std::string showCounts(const OpeningHistory::Figure (&figures)[N], const std::int32_t (&counts)[N],
                       std::vector<engine::Ref<engine::TextLabel>>& cards)
{
    // N is deduced from both the names and the counts, so lists of different lengths do not
    // compile. The cards are a vector and have no such check at compile time: they need an entry
    // for each figure, in the same order.
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        text += (i ? "\n" : "") + std::string(figures[i].name) + ": " + std::to_string(counts[i]);
        engine::at(cards, static_cast<long long>(i), "the history's counts")->text = std::to_string(counts[i]);
    }
    return text;
}

// Keeps the order of first finding. As an id goes in once, the length of the list is the number of
// different finds, which is what countOf() puts on the screen.
void addOnce(std::vector<std::string>& list, const std::string& id)
{
    for (const std::string& known : list)
        if (known == id) return;
    list.push_back(id);
}

} // namespace

engine::Json History::toJson() const
{
    engine::Json kinds = engine::Json::object();
    for (const auto& [kind, count] : openings) kinds[kind] = count;
    return {{"version", 1},
            {"openings", kinds},
            {"coins", coins},
            {"gems", gems},
            {"powerPoints", powerPoints},
            {"newSkirmers", newSkirmers},
            {"starPowers", starPowers},
            {"gadgets", gadgets},
            {"expected",
             {{"coins", expected.coins}, {"gems", expected.gems}, {"powerPoints", expected.powerPoints}, {"newSkirmers", expected.newSkirmers}}}};
}

// Problems are gathered in `read` while reading goes on with whatever value came back, so a bad
// figure may sit in `h` for a while. The check at the end throws the whole history away if there
// was any problem, and reports the first one.
std::optional<History> History::fromJson(const engine::Json& document, std::string& problem)
{
    engine::JsonRead read;
    History h;
    // Everything here is counted up from nothing, so a figure below 0 is a damaged file
    // (the screen would show "Boxes opened: -4"), not a history to go on from.
    const auto count = [&read](std::int32_t n, const std::string& place) {
        if (n < 0) read.fail(place, "a count cannot be negative, found " + std::to_string(n));
        return n;
    };
    // Returns at once, as no key can be looked up in something that is not an object.
    if (!read.isObject(document, "the history")) {
        problem = read.problems.front();
        return std::nullopt;
    }
    if (const engine::Json* kinds = read.get(document, "openings", ""); kinds && read.isObject(*kinds, "openings"))
        for (const auto& [kind, value] : kinds->items()) {
            const std::string place = "openings." + kind;
            h.openings[kind] = count(read.int32(value, place), place);
        }
    h.coins = count(read.int32(document, "coins", ""), "coins");
    h.gems = count(read.int32(document, "gems", ""), "gems");
    h.powerPoints = count(read.int32(document, "powerPoints", ""), "powerPoints");
    for (const auto& [key, list] : {std::pair{"newSkirmers", &h.newSkirmers}, {"starPowers", &h.starPowers}, {"gadgets", &h.gadgets}}) {
        const engine::Json* ids = read.get(document, key, "");
        if (!ids || !read.isArray(*ids, key)) continue;
        for (std::size_t i = 0; i < ids->size(); ++i) list->push_back(read.string((*ids)[i], engine::JsonRead::item(key, i)));
    }
    if (const engine::Json* e = read.get(document, "expected", ""); e && read.isObject(*e, "expected")) {
        // Sums of many means: read in full precision, not as the game's 32-bit figures.
        const auto sum = [&](const char* key) {
            const engine::Json* value = read.get(*e, key, "expected");
            if (value && value->is_number() && std::isfinite(value->get<double>()) && value->get<double>() >= 0)
                return value->get<double>();
            if (value) read.fail(std::string("expected.") + key, "expected a number not below 0");
            return 0.0;
        };
        // The sums go in by position, so their order here must be that of the members of
        // `expected`.
        h.expected = {sum("coins"), sum("gems"), sum("powerPoints"), sum("newSkirmers")};
    }
    if (!read.ok()) {
        problem = read.problems.front();
        return std::nullopt;
    }
    return h;
}

OpeningHistory::OpeningHistory() : engine::Component("OpeningHistory") {}

// Ends in one of three ways: with no file the empty history stays, a readable file replaces it,
// and otherwise `problem` says why not, whether reading threw, the text was not JSON or a figure
// was refused.
void OpeningHistory::awake()
{
    const engine::DataDir& dir = platform().dataDir;
    std::string problem;
    std::optional<History> loaded;
    try {
        const auto text = dir.read(kFileName);
        if (!text) return; // no opening yet
        engine::JsonError error;
        if (const auto document = engine::parseJson(*text, kHistoryMaxDepth, error)) loaded = History::fromJson(*document, problem);
        else problem = error.message;
    } catch (const engine::RuntimeError& e) {
        problem = e.what();
    }
    if (loaded) {
        history = std::move(*loaded);
        return;
    }
    // The history is a nicety: a broken one is put aside and a new one begins.
    const std::string aside = dir.exists(kFileName) ? dir.keepAside(kFileName, "unreadable") : std::string("nothing");
    // The file has been put aside before this point because the next write() replaces whatever
    // bears its name.
    platform().log.write(std::string("history: ") + kFileName + ": " + problem + "; kept aside as " + aside + " and started anew");
}

// `expected` must be the odds of this same opening: both sides grow together, and the shares on
// the screen compare their sums. The parts an opening may lack are added only when present.
void OpeningHistory::record(const OpeningSummary& opening, const ExpectedOpening& expected)
{
    engine::addTo(history.openings[opening.box], 1);
    engine::addTo(history.coins, opening.coins);
    engine::addTo(history.gems, opening.gems);
    engine::addTo(history.powerPoints, opening.totalPowerPoints());
    if (opening.newSkirmer) addOnce(history.newSkirmers, opening.newSkirmer->id);
    if (opening.starPower.Starpower) addOnce(history.starPowers, opening.starPower.Starpower->idStarPower);
    if (opening.gadget.Gadget) addOnce(history.gadgets, opening.gadget.Gadget->idGadget);
    history.expected.coins += expected.coins;
    history.expected.gems += expected.gems;
    history.expected.powerPoints += expected.powerPoints;
    history.expected.newSkirmers += expected.newSkirmers;
    write();
}

// A failure is logged and no more: the totals stay in memory, and as the whole document is written
// each time, the next successful write catches up.
void OpeningHistory::write()
{
    if (auto failure = platform().dataDir.tryReplace(kFileName, engine::dumpJson(history.toJson())))
        platform().log.error("history: " + *failure);
}

void OpeningHistory::onShown()
{
    std::string summary;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Looked up with find() so that showing a kind never opened gives 0 without adding an
        // entry to the history that would then be stored.
        const auto found = history.openings.find(kinds[i].name);
        const std::int32_t count = found == history.openings.end() ? 0 : found->second;
        summary += kinds[i].plural + " opened: " + std::to_string(count) + "\n";
        engine::at(openingCounts, static_cast<long long>(i), "the history's openings")->text = std::to_string(count);
    }
    // Each line of the summary ends in a line break already, so the totals follow directly.
    summaryText->text = summary + showCounts(kTotals, {history.coins, history.gems, history.powerPoints}, totalCounts);
    foundText->text = showCounts(kFound, {countOf(history.newSkirmers), countOf(history.starPowers), countOf(history.gadgets)}, foundCounts);

    const std::pair<std::int32_t, double> luck[] = {{history.coins, history.expected.coins},
                                                    {history.gems, history.expected.gems},
                                                    {history.powerPoints, history.expected.powerPoints},
                                                    {countOf(history.newSkirmers), history.expected.newSkirmers}};
    // Compares the lengths only: the pairs above must also stand in the order of kLuck, or a
    // figure would appear under another's name.
    static_assert(std::size(luck) == std::size(kLuck));
    std::string lines;
    for (std::size_t i = 0; i < std::size(luck); ++i) {
        const auto& [actual, expected] = luck[i];
        lines += (i ? "\n" : "") + luckLine(kLuck[i].name, actual, expected);
        LuckCard& card = engine::at(luckCards, static_cast<long long>(i), "the history's luck");
        card.actual->text = std::to_string(actual);
        card.expected->text = "of " + std::to_string(std::llround(expected)) + " expected";
        card.share->text = expected > 0 ? std::to_string(std::llround(100.0 * actual / expected)) + "%" : "";
        // Tests the unrounded expectation: at 0.3 the card says "of 0 expected" and still shows a
        // share, while at exactly 0 the share is emptied and hidden.
        card.share->setActive(expected > 0);
    }
    luckText->text = lines;
}

void OpeningHistory::inspect(engine::Fields& f)
{
    // The node is built from a fresh toJson(), so it shows the totals as they are when the
    // function is called and is a copy of them.
    f.addNode("history", [this] { return engine::NodePtr(std::make_shared<engine::JsonNode>(history.toJson())); });
    f.add("summaryText", summaryText).add("foundText", foundText).add("luckText", luckText).add("openingCounts", openingCounts);
    f.add("totalCounts", totalCounts).add("foundCounts", foundCounts).add("luckCards", luckCards);
}

} // namespace skirmbox
