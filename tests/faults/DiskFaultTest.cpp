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
    EXPECT_FALSE(std::filesystem::exists(dir / (std::string(JSONScript::kFileName) + ".tmp")));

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
