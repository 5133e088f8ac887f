#include "frontend/headless/SimulateCommand.h"

#include "simulation/BalanceSimulator.h"
#include "simulation/CollectionGoal.h"
#include "boxes/StartingCollection.h"
#include "engine/DataDir.h"
#include "engine/Json.h"
#include "frontend/headless/ContentLoader.h"
#include "frontend/headless/HistogramSvg.h"
#include "frontend/headless/UserInput.h"
#include "scene/Content.h"
#include "state/SaveCodec.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace skirmbox::headless {
namespace {

constexpr int kRan = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr std::uint64_t kMaxCount = 1'000'000'000'000;
constexpr std::uint64_t kDefaultMaxOpenings = 1'000'000;
// Runs to completion keep each run's count in memory until the end.
constexpr std::uint64_t kMaxRuns = 10'000'000;
constexpr std::uint64_t kMaxThreads = 256;
constexpr std::size_t kHistogramBins = 40;

const char* const kHelp =
    "usage: skirmbox simulate --box KIND --openings N [--seed S] [--from-save FILE] [--content FILE]\n"
    "                         [--until-complete [--max-openings M] [--plot FILE.svg]] [--json] [--threads T]\n"
    "\n"
    "Runs the game's own drop roll and reveal bookings on a copy of a starting state in memory\n"
    "(nothing is saved anywhere) and prints what an opening gives, per kind of drop: the rate\n"
    "(the share of openings with at least one such drop) and the mean (the average amount per\n"
    "opening).\n"
    "\n"
    "  --box KIND        the box kind: a box name of the content (box, bigBox, megabox)\n"
    "  --openings N      the number of openings, each from the starting state, as the player's\n"
    "                    next box would be; with --until-complete, the number of runs\n"
    "                    (at most 10000000)\n"
    "  --seed S          the seed of the random source (default 20261222); the same seed and\n"
    "                    thread count give the same figures\n"
    "  --from-save FILE  start from this save file instead of the content's initial save\n"
    "  --content FILE    use this content document instead of the built-in one\n"
    "  --until-complete  make N independent runs from the starting state, each opening until the\n"
    "                    collection is complete, and print the median, 90th and 99th percentile\n"
    "                    of the openings needed. Boxes never give Common or Chromatic_ characters,\n"
    "                    so complete means owning those owned at the start and every character of\n"
    "                    a rarity the box kind draws; the output says how many that is\n"
    "  --max-openings M  with --until-complete: a run stops after M openings (default 1000000);\n"
    "                    such runs are reported and count as M\n"
    "  --plot FILE.svg   with --until-complete: draw the distribution as an SVG histogram\n"
    "  --json            print one JSON object instead of the table\n"
    "  --threads T       split the work over T threads (1 to 256, default 1). Plain openings\n"
    "                    are shared out over T random streams (one per thread);\n"
    "                    runs to completion are shared out and give the same figures for any T\n"
    "  -h, --help        print this help\n"
    "\n"
    "A long run shows a progress bar on standard error when it is a terminal.\n";

struct Options {
    std::string box;
    std::optional<std::uint64_t> openings;
    std::uint64_t seed = engine::Random::kDefaultSeed;
    std::optional<std::string> fromSave;
    std::optional<std::string> content;
    std::optional<std::string> plot;
    std::optional<std::uint64_t> maxOpenings;
    std::uint64_t threads = 1;
    bool untilComplete = false;
    bool json = false;
    bool help = false;
};

// A bad command line: the message, then where to find the options.
class UsageError {
public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

std::uint64_t wholeNumber(const std::string& option, const std::string& text, std::uint64_t least, std::uint64_t most)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most)
        throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
                         quote(text));
    return value;
}

Options parse(const std::vector<std::string>& args)
{
    Options options;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            continue;
        }
        if (std::find(seen.begin(), seen.end(), arg) != seen.end()) throw UsageError(excerpt(arg) + " is given twice");
        seen.push_back(arg);
        if (arg == "--until-complete") {
            options.untilComplete = true;
            continue;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        const bool takesValue = arg == "--box" || arg == "--openings" || arg == "--seed" || arg == "--from-save" ||
                                arg == "--content" || arg == "--plot" || arg == "--threads" || arg == "--max-openings";
        if (!takesValue) {
            if (arg.starts_with("-")) throw UsageError("unknown option " + excerpt(arg));
            throw UsageError("unexpected argument " + quote(arg));
        }
        if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--box") options.box = value;
        else if (arg == "--openings") options.openings = wholeNumber(arg, value, 1, kMaxCount);
        else if (arg == "--seed") options.seed = wholeNumber(arg, value, 0, std::numeric_limits<std::uint64_t>::max());
        else if (arg == "--from-save") options.fromSave = value;
        else if (arg == "--content") options.content = value;
        else if (arg == "--plot") options.plot = value;
        else if (arg == "--threads") options.threads = wholeNumber(arg, value, 1, kMaxThreads);
        else options.maxOpenings = wholeNumber(arg, value, 1, kMaxCount);
    }
    if (options.help) return options;
    if (options.box.empty()) throw UsageError("--box KIND is needed");
    if (!options.openings) throw UsageError("--openings N is needed");
    if (options.plot && !options.untilComplete) throw UsageError("--plot draws the distribution of --until-complete; add it");
    if (options.maxOpenings && !options.untilComplete) throw UsageError("--max-openings bounds the runs of --until-complete; add it");
    if (options.untilComplete && *options.openings > kMaxRuns)
        throw UsageError("with --until-complete, --openings takes a number of runs from 1 to " + std::to_string(kMaxRuns));
    return options;
}

// A whole file, bounded before it is read (a FIFO or a device is refused unread), or
// nullopt with the reason in `problem`.
std::optional<std::string> readFile(const std::string& name, std::string& problem)
{
    return readInputFile(name, engine::DataDir::kMaxReadBytes, problem);
}

// The content, checked; every problem goes to `err` as a "content: ..." line.
std::optional<Content> checkedContent(const std::optional<std::string>& file, std::ostream& err)
{
    std::vector<std::string> problems;
    auto content = loadContent(file, problems);
    for (const std::string& p : problems) err << p << "\n";
    return content;
}

std::string percent(double share)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(3) << share * 100 << "%";
    return out.str();
}

std::string fixed(double value, int digits)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

std::string plural(std::uint64_t n, const std::string& one, const std::string& many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string rarityList(const std::vector<Rarity>& rarities)
{
    std::string text;
    for (const Rarity r : rarities) text += (text.empty() ? "" : ", ") + std::string(enumName(r));
    return text;
}

constexpr Rarity kBoxRarities[] = {Rarity::Rare, Rarity::SuperRare, Rarity::Epic, Rarity::Mythical, Rarity::Legendary, Rarity::Chromatic};

// What the run starts from, in words, for the reader of the output.
struct Start {
    std::string saveName; // "the built-in initial save", "the save FILE", ...
    std::size_t owned = 0;
    std::size_t characters = 0;

    std::string describe() const
    {
        return "state: " + saveName + ", " + std::to_string(owned) + " of " + std::to_string(characters) + " characters owned";
    }
};

std::string seedLine(const Options& options)
{
    return "seed " + std::to_string(options.seed) + ", " + plural(options.threads, "thread", "threads");
}

void printTally(const Options& options, const Start& start, const OpeningTally& tally, std::ostream& out)
{
    if (options.json) {
        const auto amount = [](const OpeningTally::Amount& a) { return engine::Json{{"rate", a.rate}, {"mean", a.mean}}; };
        engine::Json byRarity = engine::Json::object();
        for (const Rarity r : kBoxRarities) byRarity[std::string(enumName(r))] = tally.newSkirmerRate(r);
        const engine::Json document = {
            {"box", options.box},
            {"openings", tally.openings()},
            {"drops",
             {{"coins", amount(tally.coins())},
              {"gems", amount(tally.gems())},
              {"powerPoints", amount(tally.powerPoints())},
              {"starPower", {{"rate", tally.starPowerRate()}}},
              {"gadget", {{"rate", tally.gadgetRate()}}},
              {"newSkirmer", {{"rate", tally.newSkirmerRate()}, {"byRarity", byRarity}}}}}};
        out << engine::dumpJson(document) << "\n";
        return;
    }
    out << plural(tally.openings(), "opening", "openings") << " of " << options.box;
    if (options.threads == 1) out << ", each from the starting state\n";
    else out << ", each from the starting state, over " << options.threads << " random streams\n";
    out << start.describe() << "\n" << seedLine(options) << "\n\n";
    const auto row = [&out](const std::string& name, const std::string& rate, const std::string& mean) {
        out << std::left << std::setw(16) << name << std::right << std::setw(9) << rate;
        if (!mean.empty()) out << std::setw(20) << mean;
        out << "\n";
    };
    row("", "rate", "mean per opening");
    row("coins", percent(tally.coins().rate), fixed(tally.coins().mean, 4));
    row("gems", percent(tally.gems().rate), fixed(tally.gems().mean, 4));
    row("power points", percent(tally.powerPoints().rate), fixed(tally.powerPoints().mean, 4));
    row("star power", percent(tally.starPowerRate()), "");
    row("gadget", percent(tally.gadgetRate()), "");
    row("new character", percent(tally.newSkirmerRate()), "");
    for (const Rarity r : kBoxRarities) row("  " + std::string(enumName(r)), percent(tally.newSkirmerRate(r)), "");
    out << "\nA rate is the share of openings with at least one such drop; a mean the average amount per opening.\n"
           "A power-point draw for a character already in the opening, or already at its maximum, becomes coins.\n";
}

std::string goalSentence(const Options& options, const CollectionGoal& goal)
{
    std::vector<Rarity> drawn;
    for (const Rarity r : kBoxRarities)
        if (goal.draws(r)) drawn.push_back(r);
    std::string text = "complete means owning " + std::to_string(goal.characters()) + " of the " + std::to_string(goal.total()) +
                       " characters: the " + std::to_string(goal.ownedAtStart()) + " owned at the start and the " +
                       std::to_string(goal.toFind()) + " others of the rarities a " + options.box + " draws (" +
                       (drawn.empty() ? "none" : rarityList(drawn)) + ")";
    if (goal.outOfReach() > 0)
        text += "; the other " + std::to_string(goal.outOfReach()) + " (" + rarityList(goal.outOfReachRarities()) +
                ") never come from a " + options.box;
    return text;
}

void printCompletion(const Options& options, const Start& start, const CollectionGoal& goal, const OpeningsNeeded& needed,
                     std::uint64_t maxOpenings, std::ostream& out)
{
    if (options.json) {
        engine::Json drawn = engine::Json::array();
        for (const Rarity r : kBoxRarities)
            if (goal.draws(r)) drawn.push_back(std::string(enumName(r)));
        const engine::Json document = {
            {"box", options.box},
            {"runs", needed.runs()},
            {"goal",
             {{"characters", goal.characters()},
              {"ownedAtStart", goal.ownedAtStart()},
              {"toFind", goal.toFind()},
              {"outOfReach", goal.outOfReach()},
              {"rarities", drawn}}},
            {"maxOpeningsPerRun", maxOpenings},
            {"unfinishedRuns", needed.unfinished()},
            {"openingsNeeded",
             {{"median", needed.median()},
              {"p90", needed.percentile(90)},
              {"p99", needed.percentile(99)},
              {"fewest", needed.fewest()},
              {"most", needed.most()},
              {"mean", needed.mean()}}}};
        out << engine::dumpJson(document) << "\n";
        return;
    }
    out << plural(needed.runs(), "run", "runs") << " of " << options.box
        << " from the starting state, each opening until the collection is complete\n";
    out << start.describe() << "\n" << seedLine(options) << "\n" << goalSentence(options, goal) << "\n\n";
    out << "openings needed: median " << needed.median() << ", 90th percentile " << needed.percentile(90) << ", 99th percentile "
        << needed.percentile(99) << "\n";
    out << "                 fewest " << needed.fewest() << ", most " << needed.most() << ", mean " << fixed(needed.mean(), 1) << "\n";
    if (needed.unfinished() > 0)
        out << plural(needed.unfinished(), "run", "runs") << " stopped at " << maxOpenings
            << " openings without completing and count as that many: the figures are lower bounds\n";
}

HistogramPlot plotOf(const Options& options, const Start& start, const CollectionGoal& goal, const OpeningsNeeded& needed)
{
    HistogramPlot plot;
    plot.title = options.box + " openings to own " + std::to_string(goal.characters()) + " of " + std::to_string(goal.total()) +
                 " characters";
    plot.subtitle = plural(needed.runs(), "run", "runs") + " from " + start.saveName + ", seed " + std::to_string(options.seed) +
                    "; complete = the " + std::to_string(goal.ownedAtStart()) + " owned + the " + std::to_string(goal.toFind()) +
                    " a " + options.box + " can give";
    if (needed.unfinished() > 0) plot.subtitle += "; " + std::to_string(needed.unfinished()) + " stopped at the bound";
    plot.bins = needed.bins(kHistogramBins);
    const std::uint64_t width = plot.bins.empty() ? 1 : plot.bins.front().to - plot.bins.front().from;
    plot.xLabel = "openings needed (bars of " + std::to_string(width) + ")";
    plot.yLabel = "runs";
    plot.markers = {{"median " + std::to_string(needed.median()), static_cast<double>(needed.median())},
                    {"90th percentile " + std::to_string(needed.percentile(90)), static_cast<double>(needed.percentile(90))},
                    {"99th percentile " + std::to_string(needed.percentile(99)), static_cast<double>(needed.percentile(99))}};
    return plot;
}

int simulate(const Options& options, std::ostream& out, std::ostream& err, ProgressBar::Shown progress)
{
    const std::optional<Content> content = checkedContent(options.content, err);
    if (!content) return kUsageError;
    const Box* box = nullptr;
    std::string names;
    for (const Box& b : content->boxes) {
        if (b.name == options.box) box = &b;
        names += (names.empty() ? "" : ", ") + b.name;
    }
    if (!box) {
        err << "skirmbox simulate: no box kind " << quote(options.box) << "; the content has " << names << "\n";
        return kUsageError;
    }

    SaveSkirmerList save = content->initialSave;
    Start start;
    start.saveName = options.content ? "the initial save of " + *options.content : "the built-in initial save";
    if (options.fromSave) {
        std::string problem;
        std::optional<SaveSkirmerList> loaded;
        if (const auto text = readFile(*options.fromSave, problem)) loaded = parseSave(*text, problem);
        if (!loaded) {
            err << "skirmbox simulate: " << excerpt(*options.fromSave) << ": " << excerpt(problem) << "\n"; // a parse error repeats text
            return kUsageError;
        }
        save = std::move(*loaded);
        start.saveName = "the save " + *options.fromSave;
    }

    // Opened before the runs, so that a path that cannot be written fails at once.
    std::ofstream plotFile;
    if (options.plot) {
        plotFile.open(*options.plot, std::ios::binary | std::ios::trunc);
        if (!plotFile) {
            err << "skirmbox simulate: cannot write " << excerpt(*options.plot) << "\n";
            return kUsageError;
        }
    }

    const StartingCollection collection(content->skirmers, save);
    start.owned = collection.owned().size();
    start.characters = collection.characterCount();
    const BalanceSimulator simulator(collection.all(), collection.owned(), collection.save());
    const std::uint64_t count = *options.openings;
    const auto began = std::chrono::steady_clock::now();
    ProgressBar bar(err, "simulating " + options.box, count, progress);
    BalanceSimulator::Settings settings;
    settings.seed = options.seed;
    settings.threads = static_cast<unsigned>(options.threads);
    settings.onProgress = [&bar](std::uint64_t done) { bar.update(done); };
    try {
        if (!options.untilComplete) {
            const OpeningTally tally = simulator.openings(*box, count, settings);
            bar.finish();
            printTally(options, start, tally, out);
        } else {
            const CollectionGoal goal(*box, collection.all(), collection.owned());
            const std::uint64_t maxOpenings = options.maxOpenings.value_or(kDefaultMaxOpenings);
            const OpeningsNeeded needed = simulator.untilComplete(*box, goal, count, maxOpenings, settings);
            bar.finish();
            printCompletion(options, start, goal, needed, maxOpenings, out);
            if (needed.unfinished() > 0)
                err << "skirmbox simulate: " << needed.unfinished() << " of " << needed.runs() << " runs reached the bound of "
                    << maxOpenings << " openings without completing; the percentiles are lower bounds (--max-openings raises it)\n";
            if (options.plot) {
                plotFile << histogramSvg(plotOf(options, start, goal, needed));
                plotFile.close();
                if (!plotFile) {
                    err << "skirmbox simulate: cannot write " << excerpt(*options.plot) << "\n";
                    return kFailed;
                }
            }
        }
    } catch (const std::exception& e) {
        bar.finish();
        err << "skirmbox simulate: the simulation stopped: " << e.what() << "\n";
        return kFailed;
    }
    if (progress == ProgressBar::Shown::Yes) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        err << "simulated in " << fixed(seconds, 2) << " s\n";
    }
    return kRan;
}

} // namespace

int runSimulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, ProgressBar::Shown progress)
{
    Options options;
    try {
        options = parse(args);
    } catch (const UsageError& e) {
        err << "skirmbox simulate: " << e.message() << "\n(skirmbox simulate --help lists the options)\n";
        return kUsageError;
    }
    if (options.help) {
        out << kHelp;
        return kRan;
    }
    return simulate(options, out, err, progress);
}

int runSimulate(const std::vector<std::string>& args)
{
    const auto progress = isatty(STDERR_FILENO) ? ProgressBar::Shown::Yes : ProgressBar::Shown::No;
    const int status = runSimulate(args, std::cout, std::cerr, progress);
    std::cout.flush();
    return status;
}

} // namespace skirmbox::headless
