// The disk fails under a running game: a full file system, a read-only one, or a write
// error injected where no file system can be mounted. The game goes on, logs one error per
// failed save, keeps every change in memory, and the first save that succeeds afterwards
// writes them all; what was on disk stays as it was.
#include "TestPlatform.h"
#include "frontend/headless/HeadlessGame.h"
#include "shell/SettingsManager.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <unistd.h>

namespace skirmbox {
namespace {

std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int errorLines(const headless::HeadlessGame& game)
{
    int count = 0;
    for (const std::string& line : game.logLines()) count += line.rfind("error: save:", 0) == 0;
    return count;
}

// A small tmpfs the test mounts (as root), unmounted when done.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& where) : path_(where)
    {
        std::filesystem::create_directories(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool setReadOnly(bool readOnly) const
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", path_.c_str(), "tmpfs", flags, "size=256k") == 0;
    }
    // Fills what is left of the disk, so that the next write finds no room.
    void fill() const
    {
        const int fd = ::open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    void empty() const { std::filesystem::remove(path_ / "filler"); }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

enum class Fault { FullDisk, ReadOnly, Injected };

class DiskFault : public ::testing::TestWithParam<Fault> {};

// Three changes that each save; a failed save must not lose any of them.
void changeThrice(headless::HeadlessGame& game)
{
    auto& settings = static_cast<SettingsManager&>(*game.scene().instances().at("settingsManager"));
    settings.dispatch("tap", "MusicSettings", std::string("off"));
    game.store().saveSkirmerList.NamePlayer = "Ann";
    game.openBox("bigBox"); // books trophies, tokens and drops, saving at every step
}

TEST_P(DiskFault, TheGameGoesOnAndTheNextGoodSaveWritesEverything)
{
    testing::TempDir temp;
    const std::filesystem::path dir = temp.path() / "data";
    SmallDisk disk(dir);
    if (GetParam() != Fault::Injected && !disk.mounted()) {
        GTEST_SKIP() << "cannot mount a small disk here (not root)";
    }

    headless::HeadlessGame game(dir);
    const std::string before = readAll(dir / JSONScript::kFileName);
    ASSERT_FALSE(before.empty());

    bool failing = true;
    if (GetParam() == Fault::FullDisk) disk.fill();
    if (GetParam() == Fault::ReadOnly) {
        ASSERT_TRUE(disk.setReadOnly(true));
    }
    if (GetParam() == Fault::Injected)
        game.dataDir().setReplaceHook([&failing](std::string_view, std::string_view) -> std::optional<std::string> {
            if (failing) return std::string("No space left on device");
            return std::nullopt;
        });

    const std::uint64_t savedBefore = game.store().saveCount();
    changeThrice(game);
    EXPECT_EQ(game.store().saveCount(), savedBefore) << "no save can have succeeded";
    EXPECT_GE(errorLines(game), 3);
    for (const std::string& line : game.logLines())
        if (line.rfind("error:", 0) == 0) {
            const bool aWrite = line.rfind("error: save:", 0) == 0 || line.rfind("error: history:", 0) == 0;
            EXPECT_TRUE(aWrite) << "only writes fail: " << line;
        }
    EXPECT_EQ(readAll(dir / JSONScript::kFileName), before) << "the old record is intact";
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();

    engine::SceneObject& banner = *game.scene().scene().root().find("SaveWarning");
    EXPECT_TRUE(banner.shown()) << "the player is told that progress cannot be saved";

    const SaveSkirmerList inMemory = game.store().saveSkirmerList;
    EXPECT_FALSE(inMemory.music);
    EXPECT_EQ(inMemory.NamePlayer, "Ann");
    EXPECT_GT(inMemory.trophySave, 0);

    failing = false;
    if (GetParam() == Fault::FullDisk) disk.empty();
    if (GetParam() == Fault::ReadOnly) {
        ASSERT_TRUE(disk.setReadOnly(false));
    }
    const int errorsBefore = errorLines(game);
    game.store().Save();
    EXPECT_EQ(errorLines(game), errorsBefore);
    std::string problem;
    const auto onDisk = parseSave(readAll(dir / JSONScript::kFileName), problem);
    ASSERT_TRUE(onDisk) << problem;
    EXPECT_EQ(*onDisk, inMemory);
    EXPECT_FALSE(banner.active());
}

// The save as the game quits has no next chance: a failure then says what is lost.
TEST(DiskFaultAtQuit, AFailedLastSaveDoesNotPromiseAnotherTry)
{
    testing::TempDir temp;
    headless::HeadlessGame game(temp.path());
    game.dataDir().setReplaceHook([](std::string_view, std::string_view) { return std::optional<std::string>("No space left on device"); });
    game.scene().scene().quit();
    std::string last;
    for (const std::string& line : game.logLines())
        if (line.rfind("error: JSONScript", 0) == 0 || line.rfind("error: save:", 0) == 0) last = line;
    EXPECT_NE(last.find("the game is closing"), std::string::npos) << last;
    EXPECT_EQ(last.find("saved again"), std::string::npos) << last;
}

// A save file that cannot be read, in a folder where it cannot be kept aside either: no
// save writes over it, each says so, and once the folder can be written the next save
// keeps it aside first.
TEST(DiskFaultKeepAside, AFileThatMustBeKeptAsideIsNeverWrittenOverBeforeItIs)
{
    testing::TempDir temp;
    const std::filesystem::path dir = temp.path() / "data";
    SmallDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here (not root)";
    { headless::HeadlessGame firstRun(dir); }
    const std::string unreadable = "{\"coins\":4321,\"NamePlayer\":\"Ann\", cut short by a bad disk";
    std::ofstream(dir / JSONScript::kFileName) << unreadable;
    ASSERT_TRUE(disk.setReadOnly(true));
    headless::HeadlessGame game(dir);
    game.store().Save();
    EXPECT_EQ(readAll(dir / JSONScript::kFileName), unreadable);
    int refused = 0;
    for (const std::string& line : game.logLines()) refused += line.find("must be kept aside before it is written over") != std::string::npos;
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(game.store().savesFailing());
    // Writable again: the first save keeps the file aside, then writes.
    ASSERT_TRUE(disk.setReadOnly(false));
    game.openBox("box");
    EXPECT_FALSE(game.store().savesFailing());
    std::string problem;
    ASSERT_TRUE(parseSave(readAll(dir / JSONScript::kFileName), problem)) << problem;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(std::string(JSONScript::kFileName) + ".unreadable-", 0) == 0) {
            EXPECT_EQ(readAll(entry.path()), unreadable);
            ++kept;
        }
    EXPECT_EQ(kept, 1);
}

// The preferences lost their marker and the disk is full, so the marker cannot be written
// again: the save there is still the player's, and is loaded, not replaced.
TEST(DiskFaultKeepAside, ASaveWithoutItsMarkerIsLoadedEvenWhenTheMarkerCannotBeWritten)
{
    testing::TempDir temp;
    const std::filesystem::path dir = temp.path() / "data";
    SmallDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here (not root)";
    {
        headless::HeadlessGame firstRun(dir);
        firstRun.store().saveSkirmerList.coins = 4321;
        firstRun.store().saveSkirmerList.NamePlayer = "Ann";
        firstRun.store().Save();
    }
    std::filesystem::remove(dir / "preferences.json");
    disk.fill();
    {
        headless::HeadlessGame game(dir);
        EXPECT_EQ(game.store().saveSkirmerList.coins, 4321);
        EXPECT_EQ(game.store().saveSkirmerList.NamePlayer, "Ann");
    }
    disk.empty();
    headless::HeadlessGame again(dir);
    EXPECT_EQ(again.store().saveSkirmerList.coins, 4321);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFault, ::testing::Values(Fault::FullDisk, Fault::ReadOnly, Fault::Injected),
                         [](const ::testing::TestParamInfo<Fault>& fault) {
                             switch (fault.param) {
                             case Fault::FullDisk: return std::string("FullDisk");
                             case Fault::ReadOnly: return std::string("ReadOnly");
                             case Fault::Injected: return std::string("Injected");
                             }
                             return std::string();
                         });

} // namespace
} // namespace skirmbox
