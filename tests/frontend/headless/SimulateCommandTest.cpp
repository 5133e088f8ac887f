// `skirmbox simulate` end to end, as a user runs it: the command line, its output (the
// table, the JSON object, the SVG histogram) and its refusals.
#include "TestPlatform.h"
#include "engine/Json.h"
#include "frontend/headless/SimulateCommand.h"
#include "scene/Content.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace skirmbox {
namespace {

using engine::Json;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

Result simulate(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Result result;
    result.status = headless::runSimulate(args, out, err, headless::ProgressBar::Shown::No);
    result.out = out.str();
    result.err = err.str();
    return result;
}

Json parsed(const std::string& text)
{
    engine::JsonError error;
    auto document = engine::parseJson(text, 16, error);
    EXPECT_TRUE(document) << error.message << " in " << text;
    return document ? *document : Json();
}

Json builtInDocument() { return parsed(std::string(builtInContentText())); }

std::string written(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::string readBack(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object's keys, in order.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Tags balance and nest, attributes are quoted, text holds no bare '<' or '&'.
bool wellFormed(const std::string& xml, std::string& problem)
{
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < xml.size()) {
        if (xml[i] == '&') {
            const std::size_t semi = xml.find(';', i);
            if (semi == std::string::npos || semi - i > 6) return problem = "bare & at " + std::to_string(i), false;
            i = semi + 1;
            continue;
        }
        if (xml[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = xml.find('>', i);
        if (close == std::string::npos) return problem = "unclosed tag at " + std::to_string(i), false;
        const std::string tag = xml.substr(i + 1, close - i - 1);
        i = close + 1;
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0) return problem = "unbalanced quotes in <" + tag + ">", false;
        if (tag.empty() || tag.find('<') != std::string::npos) return problem = "bad tag <" + tag + ">", false;
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return problem = "unexpected </" + tag.substr(1) + ">", false;
            open.pop_back();
        } else if (tag.back() != '/') {
            open.push_back(tag.substr(0, tag.find_first_of(" \n")));
        }
    }
    if (!open.empty()) return problem = "<" + open.back() + "> never closed", false;
    return true;
}

TEST(SimulateCommand, RefusesABadCommandLineWithAClearMessage)
{
    testing::TempDir dir;
    const std::string brokenSave = written(dir.path() / "broken.json", "{\"coins\": 1");
    // What cannot be a save or a document is refused unread: a FIFO no one writes to would
    // hang the reader, a device or an oversized file would be read into memory whole.
    const std::string fifo = (dir.path() / "fifo").string();
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir.path() / "folder").string();
    std::filesystem::create_directory(folder);
    const std::string bigSave = written(dir.path() / "big.json", "");
    std::filesystem::resize_file(bigSave, (8u << 20) + 1);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "--box KIND is needed"},
        {{"--openings", "10"}, "--box KIND is needed"},
        {{"--box", "box"}, "--openings N is needed"},
        {{"--box", "box", "--openings", "0"}, "--openings takes a whole number from 1"},
        {{"--box", "box", "--openings", "12x"}, "not \"12x\""},
        {{"--box", "box", "--openings", "-5"}, "--openings takes a whole number"},
        {{"--box", "box", "--openings"}, "--openings needs a value"},
        {{"--box", "box", "--openings", "10", "--threads", "0"}, "--threads takes a whole number from 1 to 256"},
        {{"--box", "box", "--openings", "10", "--threads", "257"}, "--threads takes a whole number from 1 to 256"},
        {{"--box", "box", "--openings", "10", "--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--box", "box", "--openings", "10", "--fast"}, "unknown option --fast"},
        {{"--box", "box", "--openings", "10", "extra"}, "unexpected argument \"extra\""},
        {{"--box", "box", "--box", "megabox", "--openings", "10"}, "--box is given twice"},
        {{"--box", "box", "--openings", "10", "--plot", "out.svg"}, "--plot draws the distribution of --until-complete"},
        {{"--box", "box", "--openings", "10", "--max-openings", "5"}, "--max-openings bounds the runs of --until-complete"},
        {{"--box", "box", "--openings", "10000001", "--until-complete"}, "a number of runs from 1 to 10000000"},
        {{"--box", "crate", "--openings", "10"}, "no box kind \"crate\"; the content has box, bigBox, megabox"},
        {{"--box", "box", "--openings", "10", "--from-save", (dir.path() / "none.json").string()}, "none.json: cannot open"},
        {{"--box", "box", "--openings", "10", "--from-save", brokenSave}, "broken.json: "},
        {{"--box", "box", "--openings", "10", "--content", brokenSave}, "content: " + brokenSave + ": "},
        {{"--box", "box", "--openings", "10", "--from-save", fifo}, "fifo: a FIFO, not a regular file"},
        {{"--box", "box", "--openings", "10", "--from-save", folder}, "folder: a directory, not a regular file"},
        {{"--box", "box", "--openings", "10", "--from-save", "/dev/zero"}, "/dev/zero: a character device, not a regular file"},
        {{"--box", "box", "--openings", "10", "--from-save", bigSave}, "big.json: 8388609 bytes is larger than the 8388608 bytes"},
        {{"--box", "box", "--openings", "10", "--content", fifo}, "content: " + fifo + ": a FIFO, not a regular file"},
        {{"--box", "box", "--openings", "10", "--content", bigSave}, "content: " + bigSave + ": 8388609 bytes is larger"},
        {{"--box", "box", "--openings", "10", "--until-complete", "--plot", (dir.path() / "no" / "such" / "dir.svg").string()},
         "cannot write"},
    };
    for (const Case& c : cases) {
        const Result r = simulate(c.args);
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << line << "\n" << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
    const Result help = simulate({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--until-complete"), std::string::npos);
    EXPECT_NE(help.out.find("the number of runs"), std::string::npos);
}

TEST(SimulateCommand, JsonIsOneObjectOfTheDocumentedShape)
{
    const Result r = simulate({"--box", "bigBox", "--openings", "1001", "--json", "--threads", "4", "--seed", "9"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line, one object";
    const Json document = parsed(r.out);
    EXPECT_EQ(keysOf(document), (std::vector<std::string>{"box", "openings", "drops"}));
    EXPECT_EQ(document["box"], "bigBox");
    EXPECT_EQ(document["openings"], 1001);
    const Json& drops = document["drops"];
    EXPECT_EQ(keysOf(drops), (std::vector<std::string>{"coins", "gems", "powerPoints", "starPower", "gadget", "newSkirmer"}));
    for (const char* amount : {"coins", "gems", "powerPoints"}) EXPECT_EQ(keysOf(drops[amount]), (std::vector<std::string>{"rate", "mean"}));
    for (const char* once : {"starPower", "gadget"}) EXPECT_EQ(keysOf(drops[once]), (std::vector<std::string>{"rate"}));
    EXPECT_EQ(keysOf(drops["newSkirmer"]), (std::vector<std::string>{"rate", "byRarity"}));
    EXPECT_EQ(keysOf(drops["newSkirmer"]["byRarity"]),
              (std::vector<std::string>{"Rare", "SuperRare", "Epic", "Mythical", "Legendary", "Chromatic"}));
    double byRarity = 0;
    for (const auto& item : drops["newSkirmer"]["byRarity"].items()) byRarity += item.value().get<double>();
    EXPECT_NEAR(byRarity, drops["newSkirmer"]["rate"].get<double>(), 1e-12);
    EXPECT_GT(drops["newSkirmer"]["rate"].get<double>(), 0);
    EXPECT_GT(drops["coins"]["mean"].get<double>(), 0);
    for (const char* kind : {"coins", "gems", "powerPoints", "starPower", "gadget", "newSkirmer"}) {
        const double rate = drops[kind]["rate"].get<double>();
        EXPECT_TRUE(rate >= 0 && rate <= 1) << kind << " " << rate;
    }
}

TEST(SimulateCommand, TheSameSeedAndThreadsGiveTheSameFigures)
{
    for (const char* threads : {"1", "3"}) {
        const std::vector<std::string> args = {"--box", "megabox", "--openings", "500", "--json", "--seed", "21", "--threads", threads};
        const Result a = simulate(args), b = simulate(args);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out) << threads;
        std::vector<std::string> other = args;
        other[6] = "22";
        EXPECT_NE(simulate(other).out, a.out) << threads;
    }
    // The table shows the same figures as the object, in words.
    const Result table = simulate({"--box", "megabox", "--openings", "500", "--seed", "21"});
    ASSERT_EQ(table.status, 0) << table.err;
    for (const char* row : {"coins", "gems", "power points", "star power", "gadget", "new character", "  Legendary", "seed 21, 1 thread",
                            "2 of 54 characters owned"})
        EXPECT_NE(table.out.find(row), std::string::npos) << row << "\n" << table.out;
}

// A box whose chances make the answer exact: one iteration, gems at 10 percent, coins or
// (empty) power points always, no star power or gadget. Openings one after another change
// none of these chances, so the rates must lie within four standard errors of them.
TEST(SimulateCommand, RatesMatchChancesThatMakeTheAnswerExact)
{
    testing::TempDir dir;
    Json document = builtInDocument();
    for (Json& box : document["boxes"]) {
        if (box["name"] != "box") continue;
        box["RandomIteration"] = 1;
        box["GemsChance"] = 10;
        box["GemsAmount"] = Json::array({1, 3});
        box["CoinsAndPPChance"] = 100;
        box["CoinsAmount"] = Json::array({8, 20});
        box["PPAmount"] = Json::array({0, 0});
        box["StarPowerChance"] = 0;
        box["GadgetChance"] = 0;
    }
    const std::string content = written(dir.path() / "exact.json", engine::dumpJson(document));
    constexpr double kOpenings = 20000;
    const Result r = simulate({"--box", "box", "--openings", "20000", "--json", "--content", content, "--seed", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json drops = parsed(r.out)["drops"];

    struct Case {
        const char* what;
        double measured;
        double expected;
        double variance; // of one opening's value
    };
    // Gems: 1 to 3, each alike, in a tenth of openings: a mean of 0.2, E[X^2] = 0.1 * 14/3.
    // Coins: every other opening; the other half draws power points, always none.
    const Case cases[] = {
        {"gems rate", drops["gems"]["rate"].get<double>(), 0.1, 0.1 * 0.9},
        {"gems mean", drops["gems"]["mean"].get<double>(), 0.2, 0.1 * 14.0 / 3 - 0.04},
        {"coins rate", drops["coins"]["rate"].get<double>(), 0.5, 0.25},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.measured, c.expected, 4 * std::sqrt(c.variance / kOpenings)) << c.what;
    EXPECT_EQ(drops["powerPoints"]["rate"], 0.0);
    EXPECT_EQ(drops["newSkirmer"]["rate"], 0.0); // the coins-and-points chance leaves no room
    EXPECT_EQ(drops["starPower"]["rate"], 0.0);
    EXPECT_EQ(drops["gadget"]["rate"], 0.0);
}

TEST(SimulateCommand, UntilCompleteGivesOrderedPercentilesAndAReadableHistogram)
{
    testing::TempDir dir;
    const auto svgFile = dir.path() / "needed.svg";
    const Result r = simulate({"--box", "megabox", "--openings", "40", "--until-complete", "--plot", svgFile.string(), "--seed", "3",
                               "--threads", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("40 runs of megabox"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("complete means owning 47 of the 54 characters"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(Common, Chromatic_) never come from a megabox"), std::string::npos) << r.out;

    const Result json = simulate({"--box", "megabox", "--openings", "40", "--until-complete", "--json", "--seed", "3"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json needed = parsed(json.out)["openingsNeeded"];
    EXPECT_LE(needed["fewest"].get<std::uint64_t>(), needed["median"].get<std::uint64_t>());
    EXPECT_LE(needed["median"].get<std::uint64_t>(), needed["p90"].get<std::uint64_t>());
    EXPECT_LE(needed["p90"].get<std::uint64_t>(), needed["p99"].get<std::uint64_t>());
    EXPECT_LE(needed["p99"].get<std::uint64_t>(), needed["most"].get<std::uint64_t>());
    EXPECT_GE(needed["fewest"].get<std::uint64_t>(), 45u) << "at most one new character per opening";
    EXPECT_NE(r.out.find("median " + std::to_string(needed["median"].get<std::uint64_t>())), std::string::npos)
        << "one thread or four: runs to completion give the same figures";

    const std::string svg = readBack(svgFile);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    std::string problem;
    EXPECT_TRUE(wellFormed(svg, problem)) << problem;
    std::size_t bars = 0;
    for (std::size_t at = svg.find("class=\"bar\""); at != std::string::npos; at = svg.find("class=\"bar\"", at + 1)) ++bars;
    EXPECT_GE(bars, 3u);
    for (const char* text : {"megabox openings to own 47 of 54 characters", "openings needed", ">runs<", "median ", "90th percentile ",
                             "99th percentile ", "#22166b", "#ffe14d"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    // Runs that reach the bound are counted, said, and the figures called lower bounds.
    const Result bounded = simulate({"--box", "box", "--openings", "3", "--until-complete", "--max-openings", "7"});
    ASSERT_EQ(bounded.status, 0) << bounded.err;
    EXPECT_NE(bounded.out.find("median 7"), std::string::npos) << bounded.out;
    EXPECT_NE(bounded.err.find("3 of 3 runs reached the bound of 7 openings"), std::string::npos) << bounded.err;
}

// A save that already owns every character a box can give: nothing new can come.
TEST(SimulateCommand, StartsFromTheSaveGiven)
{
    testing::TempDir dir;
    const Json document = builtInDocument();
    std::string problem;
    auto save = readSave(document["initialSave"], problem);
    ASSERT_TRUE(save) << problem;
    for (SaveSkirmer& entry : save->saveSkirmers) entry.IGetSkirmer = true;
    const std::string file = written(dir.path() / "all.json", writeSave(*save));

    const Result plain = simulate({"--box", "megabox", "--openings", "200", "--json", "--from-save", file});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(parsed(plain.out)["drops"]["newSkirmer"]["rate"], 0.0);
    const Result complete = simulate({"--box", "megabox", "--openings", "5", "--until-complete", "--from-save", file});
    ASSERT_EQ(complete.status, 0) << complete.err;
    EXPECT_NE(complete.out.find("54 of 54 characters owned"), std::string::npos) << complete.out;
    EXPECT_NE(complete.out.find("median 0, 90th percentile 0, 99th percentile 0"), std::string::npos) << complete.out;
}

} // namespace
} // namespace skirmbox
