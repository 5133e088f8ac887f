/*
 * Checks a store of named 32-bit integers that lives as one JSON object in a data folder. Each
 * test gets a temporary folder, a DataDir holding it and a log that collects its lines. A test
 * opens a Preferences there, changes it, then judges the result through a second store or the file
 * itself, so that values held only in memory cannot pass for saved ones. Broken files and failing
 * writes are covered too.
 */
#include "TestPlatform.h"
#include "engine/Preferences.h"
#include "engine/RuntimeError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

using engine::Preferences;
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    // The order of these members matters: they are built top down and destroyed bottom up, so the
    // folder exists before dir takes it, and lines outlives the log that writes into it.
    testing::TempDir temp;
    engine::DataDir dir{temp.path()};
    std::vector<std::string> lines;
    engine::Log log{[this](std::string_view line) { lines.emplace_back(line); }};

    // Writes past dir.replace, so that broken text can be planted as well; an existing file is cut
    // to the new text.
    void writeFile(const std::string& text)
    {
        std::ofstream out(dir.pathOf(Preferences::kFileName), std::ios::binary);
        out << text;
    }

    // The names of files kept aside, whatever their time stamp.
    std::vector<std::string> keptAside() const
    {
        std::vector<std::string> kept;
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        for (const std::string& name : dir.list())
            if (name.rfind(std::string(Preferences::kFileName) + ".unreadable-", 0) == 0) kept.push_back(name);
        return kept;
    }
};

// The save marker lives here: it must survive a restart of the app exactly as set.
TEST_F(PreferencesTest, ValuesPersistAcrossAStoreOpenedLaterOnTheSameFolder)
{
    {
        // The inner scope destroys this store before the next one opens, so what the second reads
        // must have come from the disk.
        Preferences prefs(dir, log);
        EXPECT_TRUE(prefs.all().empty());
        EXPECT_FALSE(prefs.has("SaveDataSkirmer"));
        // An absent key gives nullopt rather than 0, which could be a stored value.
        EXPECT_EQ(prefs.get("SaveDataSkirmer"), std::nullopt);
        prefs.set("SaveDataSkirmer", 1);
        prefs.set("lowest", std::numeric_limits<std::int32_t>::min());
        prefs.set("highest", std::numeric_limits<std::int32_t>::max());
        prefs.set("gone", 5);
        prefs.set("changed", 5);
        prefs.set("changed", -6);
        prefs.remove("gone");
        prefs.remove("never there");
        EXPECT_EQ(prefs.get("changed"), -6);
    }
    Preferences again(dir, log);
    EXPECT_EQ(again.all(), (std::map<std::string, std::int32_t>{{"SaveDataSkirmer", 1},
                                                                {"changed", -6},
                                                                {"highest", std::numeric_limits<std::int32_t>::max()},
                                                                {"lowest", std::numeric_limits<std::int32_t>::min()}}));
    EXPECT_FALSE(again.has("gone"));
    EXPECT_TRUE(lines.empty());
    // No temporary or kept aside file may remain beside the store's own.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{Preferences::kFileName}));
}

TEST_F(PreferencesTest, AFileWrittenByHandIsRead)
{
    writeFile(R"( {"SaveDataSkirmer": 1, "volume": -3} )");
    Preferences prefs(dir, log);
    EXPECT_EQ(prefs.get("SaveDataSkirmer"), 1);
    EXPECT_EQ(prefs.get("volume"), -3);
    EXPECT_TRUE(lines.empty());
}

// A broken preferences file must not stop the game starting: it is kept for a bug report,
// one error line says so, and the game starts as on a first run.
TEST_F(PreferencesTest, ABrokenFileIsKeptAsideWithOneLogLineAndTheStoreStartsEmpty)
{
    // One bad value spoils the whole file: the row with "ok" must not keep that entry. The last
    // number is 2 to the 64th less 2 to the 31st; converted to a signed 64-bit integer it becomes
    // -2147483648, which fits, so the range check must come before any such conversion.
    const char* broken[] = {
        "",
        "not json",
        "[1]",
        "5",
        R"({"SaveDataSkirmer":1,)",
        R"({"SaveDataSkirmer":1.5})",
        R"({"SaveDataSkirmer":true})",
        R"({"SaveDataSkirmer":"1"})",
        R"({"SaveDataSkirmer":null})",
        R"({"SaveDataSkirmer":{"nested":1}})",
        R"({"ok":1,"SaveDataSkirmer":3000000000})",
        R"({"SaveDataSkirmer":2147483648})",
        R"({"SaveDataSkirmer":-2147483649})",
        R"({"SaveDataSkirmer":9223372036854775808})",
        R"({"SaveDataSkirmer":18446744073709551615})",
        R"({"SaveDataSkirmer":18446744071562067968})",
    };
    // A failing ASSERT returns only from the function it stands in. Wrapped in a lambda called at
    // once, it ends its own row and the others still run.
    for (const char* text : broken) [&] {
        SCOPED_TRACE(text);
        // All rows share one folder, so files and log lines of the row before must go, or the
        // counts of one below would be wrong.
        for (const std::string& old : dir.list()) dir.remove(old);
        lines.clear();
        writeFile(text);

        Preferences prefs(dir, log);
        EXPECT_TRUE(prefs.all().empty()) << "read SaveDataSkirmer as " << prefs.get("SaveDataSkirmer").value_or(0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("error: preferences: preferences.json: ", 0), 0u) << lines[0];
        const auto kept = keptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(lines[0].find("kept aside as " + kept[0]), std::string::npos) << lines[0];
        EXPECT_EQ(dir.read(kept[0]), text);
        // The broken file is moved, not copied, so its old name is free again.
        EXPECT_FALSE(dir.exists(Preferences::kFileName));

        // The next change writes a fresh file next to the kept one.
        prefs.set("SaveDataSkirmer", 1);
        // A second store on the same folder reads the file afresh, while prefs would answer from
        // memory.
        EXPECT_EQ(Preferences(dir, log).get("SaveDataSkirmer"), 1);
        EXPECT_EQ(lines.size(), 1u);
    }();
}

TEST_F(PreferencesTest, AFailedWriteRaisesAndKeepsTheValueInMemory)
{
    Preferences prefs(dir, log);
    // Stored before the hook is set, so the disk holds a known good file when writes begin to
    // fail.
    prefs.set("SaveDataSkirmer", 1);
    // A text returned from this hook makes the replace fail with it, standing in for a full disk.
    dir.setReplaceHook([](std::string_view, std::string_view) { return std::optional<std::string>("No space left on device"); });
    // The value is changed in memory before the write is tried, so the error does not undo it.
    EXPECT_THROW(prefs.set("music", 1), engine::RuntimeError);
    EXPECT_EQ(prefs.get("music"), 1);
    // Removing writes the file too and fails alike: the key is gone from memory but still on disk,
    // and a store opened now would find it again.
    EXPECT_THROW(prefs.remove("SaveDataSkirmer"), engine::RuntimeError);
    EXPECT_FALSE(prefs.has("SaveDataSkirmer"));
    // What reached the disk is the last store that could be written.
    EXPECT_EQ(dir.read(Preferences::kFileName), R"({"SaveDataSkirmer":1})");
}

} // namespace
} // namespace skirmbox
