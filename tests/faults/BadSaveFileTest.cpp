// Save files that are broken or hostile: each is refused (kept aside, with a clear log
// line, the game going on with the initial record) or handled, never a crash or a hang.
// The public JSON parsing test suite adds its cases when tools/test has fetched it.
#include "TestPlatform.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace skirmbox {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool keptAside = false;
    std::string logLine;
    SaveSkirmerList record;
    SaveSkirmerList initial;
};

// A data directory after a first run: the save marker and the initial record.
struct FirstRun {
    testing::TempDir temp;
    SaveSkirmerList initial;
    FirstRun()
    {
        headless::HeadlessGame game(temp.path());
        initial = game.store().saveSkirmerList;
    }
};

// Starts a game on a data directory that holds the save marker and the given file.
Outcome startOn(const std::function<void(const fs::path&)>& writeFile)
{
    static const FirstRun firstRun;
    testing::TempDir temp;
    const fs::path dir = temp.path() / "data";
    fs::copy(firstRun.temp.path(), dir);
    const SaveSkirmerList& initial = firstRun.initial;
    writeFile(dir / JSONScript::kFileName);
    headless::HeadlessGame game(dir);
    Outcome outcome;
    for (const auto& entry : fs::directory_iterator(dir))
        outcome.keptAside |= entry.path().filename().string().rfind("currentBaseSkirmer.json.unreadable-", 0) == 0;
    for (const std::string& line : game.logLines())
        if (line.rfind("error: ", 0) == 0) outcome.logLine = line;
    outcome.record = game.store().saveSkirmerList;
    outcome.initial = initial;
    return outcome;
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void expectRefused(const Outcome& outcome, const std::string& what)
{
    EXPECT_TRUE(outcome.keptAside) << what;
    EXPECT_NE(outcome.logLine.find("kept aside"), std::string::npos) << what << ": " << outcome.logLine;
    EXPECT_TRUE(outcome.record == outcome.initial) << what;
}

std::string initialWithName(const std::string& name)
{
    return "{\"saveSkirmPass\":[],\"SaveToken\":0,\"IsBuyPass\":false,\"saveSkirmers\":[],\"saveTrophyRoads\":[],"
           "\"music\":true,\"trophySave\":0,\"coins\":0,\"gems\":0,\"coinsSkin\":0,\"IsAccept\":false,\"NamePlayer\":\"" +
           name + "\",\"IsNamePanel\":false}";
}

TEST(BadSaveFile, HostileFilesAreKeptAsideAndTheGameGoesOn)
{
    const struct {
        const char* what;
        std::function<void(const fs::path&)> write;
    } cases[] = {
        {"a file of 100 MiB",
         [](const fs::path& file) {
             writeText(file, "{");
             fs::resize_file(file, 100u << 20);
         }},
        {"nesting 100000 deep", [](const fs::path& file) { writeText(file, std::string(100000, '[') + std::string(100000, ']')); }},
        {"an integer beyond 32 bits",
         [](const fs::path& file) {
             std::string text = initialWithName("x");
             text.replace(text.find("\"coins\":0"), 9, "\"coins\":4294967296");
             writeText(file, text);
         }},
        {"invalid UTF-8 in the name", [](const fs::path& file) { writeText(file, initialWithName("A\xC3\x28\xFF")); }},
        {"an empty file", [](const fs::path& file) { writeText(file, ""); }},
    };
    for (const auto& c : cases) expectRefused(startOn(c.write), c.what);
}

TEST(BadSaveFile, AMebibyteNameIsTakenAsItIs)
{
    const std::string name(1u << 20, 'n');
    const Outcome outcome = startOn([&](const fs::path& file) { writeText(file, initialWithName(name)); });
    EXPECT_FALSE(outcome.keptAside);
    EXPECT_EQ(outcome.record.NamePlayer, name);
}

TEST(BadSaveFile, EveryTextOfTheJsonSuiteThatIsNoSaveRecordIsRefused)
{
    const fs::path suite = SKIRMBOX_JSON_SUITE_DIR;
    if (!fs::exists(suite / ".complete")) GTEST_SKIP() << "the JSON test suite was not fetched (tools/fetch-json-test-suite)";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(suite)) {
        const std::string name = entry.path().filename().string();
        // n_: texts a parser must reject; y_: texts it must accept, none of them a save
        // record. i_ texts may go either way; they must only not crash the game.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Outcome outcome = startOn([&](const fs::path& file) { writeText(file, text); });
        if (name.rfind("n_", 0) == 0 || name.rfind("y_", 0) == 0) {
            expectRefused(outcome, name);
            ++checked;
        }
    }
    EXPECT_GT(checked, 250);
}

} // namespace
} // namespace skirmbox
