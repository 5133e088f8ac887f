#include "TestPlatform.h"
#include "engine/DataDir.h"
#include "engine/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>

#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace skirmbox {
namespace {

using engine::DataDir;
using engine::RuntimeError;
namespace fs = std::filesystem;

class DataDirTest : public ::testing::Test {
protected:
    testing::TempDir temp;
    DataDir dir{temp.path()};

    void writeRaw(const std::string& name, const std::string& text)
    {
        std::ofstream out(dir.pathOf(name), std::ios::binary);
        out << text;
    }

    // The message of the run-time error `action` raises, or "" when it raises none.
    template <class Action>
    static std::string errorOf(Action action)
    {
        try {
            action();
        } catch (const RuntimeError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(DataDirTest, AReplacedFileReadsBackByteForByte)
{
    EXPECT_FALSE(dir.read("currentBaseSkirmer.json"));
    EXPECT_FALSE(dir.exists("currentBaseSkirmer.json"));

    const std::string bytes = std::string("{\"a\":1}\n\0\xFF\r\n", 12) + std::string(70000, 'z');
    dir.replace("currentBaseSkirmer.json", bytes);
    EXPECT_TRUE(dir.exists("currentBaseSkirmer.json"));
    EXPECT_EQ(dir.read("currentBaseSkirmer.json"), bytes);

    // A shorter text leaves nothing of the longer one behind.
    dir.replace("currentBaseSkirmer.json", "{}");
    EXPECT_EQ(dir.read("currentBaseSkirmer.json"), "{}");
    dir.replace("currentBaseSkirmer.json", "");
    EXPECT_EQ(dir.read("currentBaseSkirmer.json"), "");
}

// What a crash left of temporary files, of this version's names or the fixed name of
// earlier ones, is removed when the folder is next taken; a link among them is removed
// itself, and what it points to is never touched.
TEST(DataDirLeftovers, AreRemovedWhenTheFolderIsTakenWithoutFollowingLinks)
{
    testing::TempDir temp;
    const fs::path data = temp.path() / "data";
    const fs::path outside = temp.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    {
        DataDir first(data);
        first.replace("currentBaseSkirmer.json", "{}");
    }
    std::ofstream(data / "currentBaseSkirmer.json.tmp") << "half a record from a crash";
    std::ofstream(data / "history.json.tmp-Ab3dE9") << "half a history";
    fs::create_symlink(outside, data / "preferences.json.tmp");
    fs::create_hard_link(outside, data / "preferences.json.tmp-xY12zQ");
    fs::create_symlink(outside, data / "currentBaseSkirmer.json.tmp-q1w2e3");
    DataDir again(data);
    EXPECT_EQ(again.list(), (std::vector<std::string>{"currentBaseSkirmer.json"}));
    again.replace("currentBaseSkirmer.json", "{\"coins\":1}");
    again.replace("preferences.json", "{}");
    EXPECT_EQ(again.list(), (std::vector<std::string>{"currentBaseSkirmer.json", "preferences.json"}));
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

// A link placed at any name beside the file (as at the fixed temporary name of earlier
// versions) is not written through: the temporary file is always a new file of its own.
TEST_F(DataDirTest, AReplaceNeverWritesThroughALinkBesideTheFile)
{
    const fs::path outside = temp.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, dir.pathOf("currentBaseSkirmer.json.tmp"));
    fs::create_hard_link(outside, dir.pathOf("currentBaseSkirmer.json.tmp-AAAAAA"));
    dir.replace("currentBaseSkirmer.json", "{}");
    EXPECT_EQ(dir.read("currentBaseSkirmer.json"), "{}");
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

TEST_F(DataDirTest, OneGameAtATimeHoldsTheFolder)
{
    const std::string message = errorOf([&] { DataDir second(temp.path()); });
    EXPECT_NE(message.find("in use by another game"), std::string::npos) << message;
    EXPECT_NE(message.find(temp.path().string()), std::string::npos) << message;
    EXPECT_THROW(DataDir{temp.path()}, engine::DataDirInUse);
    // A folder of its own is free, and a folder is free again once its holder is gone.
    {
        DataDir other(temp.path() / "other");
    }
    DataDir otherAgain(temp.path() / "other");
}

// Data folders of runs without a folder of their own, left behind by a kill: only an old
// one that no game holds is removed, and nothing that merely looks like one.
TEST(DataDirAbandoned, OnlyOldFoldersThatNoGameHoldsAreRemoved)
{
    testing::TempDir temp;
    const auto make = [&](const std::string& name, bool old) {
        const fs::path at = temp.path() / name;
        fs::create_directories(at / "inside");
        if (old) fs::last_write_time(at, fs::file_time_type::clock::now() - std::chrono::hours(1));
        return at;
    };
    const fs::path abandoned = make("skirmbox-abc123", true);
    const fs::path held = make("skirmbox-def456", true);
    const fs::path recent = make("skirmbox-ghi789", false);
    const fs::path longer = make("skirmbox-test-abcdef", true);
    const fs::path target = make("elsewhere", true);
    fs::create_directory_symlink(target, temp.path() / "skirmbox-lnk123");
    DataDir holder(held);
    fs::last_write_time(held, fs::file_time_type::clock::now() - std::chrono::hours(1));
    DataDir::removeAbandoned(temp.path(), "skirmbox-");
    EXPECT_FALSE(fs::exists(abandoned));
    for (const fs::path& kept : {held, recent, longer, target / "inside"}) EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(temp.path() / "skirmbox-lnk123"));
}

TEST(DataDirFiles, ArePrivateToTheUser)
{
    testing::TempDir temp;
    const fs::path data = temp.path() / "made";
    DataDir dir(data);
    dir.replace("currentBaseSkirmer.json", "{}");
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir.pathOf("currentBaseSkirmer.json")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A save that cannot be written must say which file failed and must not have damaged the
// record already on disk. (As root, a read-only folder does not stop writes, so the
// failures are made with paths that cannot hold a file.)
TEST_F(DataDirTest, AFailedReplaceNamesTheFileAndLeavesTheOldOneIntact)
{
    dir.replace("currentBaseSkirmer.json", "old record");

    // The temporary file cannot be created: the file's parent is a regular file.
    writeRaw("plain", "not a folder");
    std::string message = errorOf([&] { dir.replace("plain/currentBaseSkirmer.json", "new record"); });
    EXPECT_NE(message.find("plain/currentBaseSkirmer.json"), std::string::npos) << message;
    EXPECT_EQ(dir.read("plain"), "not a folder");

    // The name is taken by a folder: the rename fails after the temporary file was written,
    // and the temporary file goes away again.
    fs::create_directory(dir.pathOf("taken"));
    writeRaw("taken/inside", "kept");
    message = errorOf([&] { dir.replace("taken", "new record"); });
    EXPECT_NE(message.find("taken"), std::string::npos) << message;
    EXPECT_EQ(dir.read("taken/inside"), "kept");

    EXPECT_EQ(dir.read("currentBaseSkirmer.json"), "old record");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"currentBaseSkirmer.json", "plain", "taken"}));
}

// Only regular files are read; a FIFO in a file's place is refused at once, never waited on.
TEST_F(DataDirTest, ReadingSomethingThatIsNotAFileRaisesAndNamesWhatItIs)
{
    fs::create_directory(dir.pathOf("folder"));
    ASSERT_EQ(::mkfifo(dir.pathOf("currentBaseSkirmer.json").c_str(), 0600), 0);
    for (const auto& [name, kind] : {std::pair{"folder", "a directory"}, {"currentBaseSkirmer.json", "a FIFO"}}) {
        const std::string file = name;
        const std::string message = errorOf([&] { (void)dir.read(file); });
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_NE(message.find(kind), std::string::npos) << message;
    }
}

// A broken file is kept for a bug report rather than overwritten by the next save; each
// one gets its own name, even several in the same second.
// The stamps keepAside may give during the seconds from `from` to `to`.
std::set<std::string> stampsBetween(std::time_t from, std::time_t to)
{
    std::set<std::string> stamps;
    for (std::time_t t = from; t <= to; ++t) {
        std::tm parts{};
        char text[32];
        for (const auto convert : {&gmtime_r, &localtime_r}) {
            convert(&t, &parts);
            std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
            stamps.insert(text);
        }
    }
    return stamps;
}

TEST_F(DataDirTest, KeepAsideRenamesWithReasonAndTimeAndNeverOverwrites)
{
    const std::time_t before = std::time(nullptr);
    // Files kept by an earlier run in these very seconds must survive.
    std::vector<std::string> earlier;
    for (const std::string& stamp : stampsBetween(before, before + 5))
        for (const char* suffix : {"", "-2"}) {
            earlier.push_back("currentBaseSkirmer.json.unreadable-" + stamp + suffix);
            writeRaw(earlier.back(), "earlier");
        }
    std::vector<std::string> kept;
    for (const char* text : {"first", "second", "third"}) {
        writeRaw("currentBaseSkirmer.json", text);
        kept.push_back(dir.keepAside("currentBaseSkirmer.json", "unreadable"));
        EXPECT_FALSE(dir.exists("currentBaseSkirmer.json"));
    }
    const std::time_t after = std::time(nullptr);

    EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), 3u);
    EXPECT_EQ(dir.read(kept[0]), "first");
    EXPECT_EQ(dir.read(kept[1]), "second");
    EXPECT_EQ(dir.read(kept[2]), "third");

    for (const std::string& name : earlier) EXPECT_EQ(dir.read(name), "earlier") << name;

    // The stamp is the time of keeping, in universal or local time.
    const std::set<std::string> stamps = stampsBetween(before, after);
    const std::string prefix = "currentBaseSkirmer.json.unreadable-";
    for (const std::string& name : kept) {
        // NAME.unreadable-YYYYMMDD-HHMMSS, with "-N" when that name was taken.
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        const std::string stamp = name.substr(prefix.size(), 15);
        const std::string rest = name.substr(prefix.size() + stamp.size());
        const bool digits = stamp.size() == 15 && stamp[8] == '-' &&
                            std::all_of(stamp.begin(), stamp.end(), [](char c) { return c == '-' || std::isdigit(static_cast<unsigned char>(c)); });
        EXPECT_TRUE(digits) << name;
        EXPECT_TRUE(rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                                     std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })))
            << name;
        EXPECT_TRUE(stamps.contains(stamp)) << name;
    }
}

TEST_F(DataDirTest, KeepingAsideAMissingFileRaises)
{
    const std::string message = errorOf([&] { (void)dir.keepAside("currentBaseSkirmer.json", "unreadable"); });
    EXPECT_NE(message.find("currentBaseSkirmer.json"), std::string::npos) << message;
}

TEST_F(DataDirTest, AFileLargerThanTheLimitIsNotRead)
{
    writeRaw("at-limit", "");
    fs::resize_file(dir.pathOf("at-limit"), DataDir::kMaxReadBytes);
    const auto whole = dir.read("at-limit");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), DataDir::kMaxReadBytes);

    writeRaw("too-large", "");
    fs::resize_file(dir.pathOf("too-large"), DataDir::kMaxReadBytes + 1);
    const std::string message = errorOf([&] { (void)dir.read("too-large"); });
    EXPECT_NE(message.find("too-large"), std::string::npos) << message;
}

TEST_F(DataDirTest, TheDirectoryIsCreatedWhenMissingAndRefusedWhenItCannotBe)
{
    const fs::path nested = temp.path() / "a" / "b";
    DataDir made(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    made.replace("x", "1");
    EXPECT_EQ(made.read("x"), "1");

    writeRaw("plain", "");
    EXPECT_THROW(DataDir(temp.path() / "plain" / "inside"), RuntimeError);
}

// A copy of the folder kept elsewhere (a browser's store) hears of every change once it is
// in the folder, under each name it touched, and a store that failed to keep a change fails
// the next replace, as a full disk would, without losing the file.
TEST_F(DataDirTest, EveryChangeIsToldToTheStoreThatKeepsACopy)
{
    // Each name told, and whether the file is there when it is told.
    std::vector<std::pair<std::string, bool>> told;
    std::optional<std::string> storeFails;
    dir.setChangeHook([&](std::string_view name) -> std::optional<std::string> {
        told.emplace_back(name, dir.exists(name));
        return std::exchange(storeFails, std::nullopt);
    });
    dir.replace("a.json", "1");
    dir.replace("b.json", "2");
    dir.remove("b.json");
    dir.remove("b.json"); // nothing there: nothing changed
    const std::string aside = dir.keepAside("a.json", "unreadable");
    const std::vector<std::pair<std::string, bool>> expected = {
        {"a.json", true}, {"b.json", true}, {"b.json", false}, {aside, true}, {"a.json", false}};
    EXPECT_EQ(told, expected);

    storeFails = "QuotaExceededError";
    const auto failure = dir.tryReplace("c.json", "3");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("c.json"), std::string::npos);
    EXPECT_NE(failure->find("QuotaExceededError"), std::string::npos);
    EXPECT_EQ(dir.read("c.json"), "3");
}

} // namespace
} // namespace skirmbox
