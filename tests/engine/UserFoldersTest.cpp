#include "TestPlatform.h"
#include "engine/UserFolders.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace skirmbox {
namespace {

namespace fs = std::filesystem;
using engine::moveEarlierData;

constexpr const char* kSave = "currentBaseSkirmer.json";

TEST(UserFoldersTest, FollowsTheXdgVariablesAndFallsBackToHome)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::array<std::string, 3>> expected; // data, config, cache
    };
    using Folders = std::array<std::string, 3>;
    const std::vector<Case> cases = {
        {{{"HOME", "/h"}}, Folders{"/h/.local/share/skirmbox", "/h/.config/skirmbox", "/h/.cache/skirmbox"}},
        {{{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_CACHE_HOME", "/k"}},
         Folders{"/d/skirmbox", "/c/skirmbox", "/k/skirmbox"}},
        // Empty or relative counts as unset: never the root, never the working folder.
        {{{"HOME", "/h"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_CACHE_HOME", "rel"}},
         Folders{"/h/.local/share/skirmbox", "/h/.config/skirmbox", "/h/.cache/skirmbox"}},
        // A cache folder is not needed to play.
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, Folders{"/d/skirmbox", "/c/skirmbox", ""}},
        {{{"XDG_DATA_HOME", "/d"}}, std::nullopt},
        {{{"HOME", ""}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto folders = engine::userFolders([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        ASSERT_EQ(folders.has_value(), c.expected.has_value());
        if (!folders) continue;
        EXPECT_EQ(folders->data, fs::path((*c.expected)[0]));
        EXPECT_EQ(folders->config, fs::path((*c.expected)[1]));
        EXPECT_EQ(folders->cache, fs::path((*c.expected)[2]));
    }
}

class EarlierDataTest : public ::testing::Test {
protected:
    testing::TempDir temp;
    fs::path data = temp.path() / "skirmbox";
    fs::path earlier = data / "skirmbox";

    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(EarlierDataTest, AFreshFolderIsUsedAsItIs)
{
    const auto choice = moveEarlierData(data, kSave);
    EXPECT_EQ(choice.folder, data);
    EXPECT_TRUE(choice.note.empty());
}

TEST_F(EarlierDataTest, TheEarlierFolderMovesUpOnce)
{
    write(earlier / kSave, "old save");
    write(earlier / "settings.json", "{}");
    const auto choice = moveEarlierData(data, kSave);
    EXPECT_EQ(choice.folder, data);
    EXPECT_NE(choice.note.find("moved the save"), std::string::npos);
    EXPECT_EQ(read(data / kSave), "old save");
    EXPECT_EQ(read(data / "settings.json"), "{}");
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_TRUE(moveEarlierData(data, kSave).note.empty()); // the next start has nothing to do
}

TEST_F(EarlierDataTest, ASaveInTheDataFolderWinsAndTheEarlierStays)
{
    write(data / kSave, "new save");
    write(earlier / kSave, "old save");
    const auto choice = moveEarlierData(data, kSave);
    EXPECT_EQ(choice.folder, data);
    EXPECT_TRUE(choice.note.empty());
    EXPECT_EQ(read(data / kSave), "new save");
    EXPECT_EQ(read(earlier / kSave), "old save");
}

TEST_F(EarlierDataTest, AMoveStoppedHalfWayIsFinishedWithoutReplacingWhatMoved)
{
    write(data / "history.json", "moved before");
    write(earlier / "history.json", "left behind");
    write(earlier / kSave, "old save");
    EXPECT_EQ(moveEarlierData(data, kSave).folder, data);
    EXPECT_EQ(read(data / "history.json"), "moved before");
    EXPECT_EQ(read(data / kSave), "old save");
    EXPECT_EQ(read(earlier / "history.json"), "left behind"); // kept, never overwritten
}

TEST_F(EarlierDataTest, AFailedMovePutsBackWhatMovedAndPlaysFromTheEarlierFolder)
{
    write(earlier / kSave, "old save");
    write(earlier / "history.json", "history");
    const auto choice = moveEarlierData(data, kSave, [](const fs::path& from, const fs::path& to) {
        if (from.filename() == kSave) return EACCES; // the save goes last
        return engine::renameFile(from, to);
    });
    EXPECT_EQ(choice.folder, earlier);
    EXPECT_NE(choice.note.find("could not move the save"), std::string::npos);
    EXPECT_NE(choice.note.find(std::strerror(EACCES)), std::string::npos);
    EXPECT_EQ(choice.note.find('\n'), std::string::npos);
    EXPECT_EQ(read(earlier / kSave), "old save");
    EXPECT_EQ(read(earlier / "history.json"), "history");
    EXPECT_FALSE(fs::exists(data / "history.json"));
}

TEST_F(EarlierDataTest, SettingsAreReadFromTheConfigFolderAndCopiedThereOnce)
{
    const fs::path config = temp.path() / "config" / "skirmbox";
    EXPECT_EQ(engine::settingsFile(config, data), config / "settings.json"); // none anywhere
    EXPECT_FALSE(fs::exists(config / "settings.json"));

    write(data / "settings.json", "earlier");
    EXPECT_EQ(engine::settingsFile(config, data), config / "settings.json");
    EXPECT_EQ(read(config / "settings.json"), "earlier");
    EXPECT_EQ(fs::status(config / "settings.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    write(data / "settings.json", "changed later");
    EXPECT_EQ(engine::settingsFile(config, data), config / "settings.json");
    EXPECT_EQ(read(config / "settings.json"), "earlier"); // the config folder's own wins
}

} // namespace
} // namespace skirmbox
