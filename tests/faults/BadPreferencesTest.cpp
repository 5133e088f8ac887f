// A damaged preferences file costs nothing but the preferences: it is kept aside, and the
// save file beside it, found without its marker, is still the player's and is loaded.
#include "TestPlatform.h"
#include "engine/Preferences.h"
#include "frontend/headless/HeadlessGame.h"
#include "state/JSONScript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace skirmbox {
namespace {

namespace fs = std::filesystem;

TEST(BadPreferences, AreKeptAsideAndTheSaveBesideThemIsLoaded)
{
    const struct {
        const char* what;
        std::function<void(const fs::path&)> write;
    } cases[] = {
        {"one key that is not an integer", [](const fs::path& f) { std::ofstream(f) << R"({"SaveDataSkirmer":1,"music":"loud"})"; }},
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; }},
        {"a file of 100 MiB",
         [](const fs::path& f) {
             std::ofstream(f) << "{";
             fs::resize_file(f, 100u << 20);
         }},
        {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const auto& c : cases) {
        testing::TempDir temp;
        {
            headless::HeadlessGame firstRun(temp.path());
            firstRun.store().saveSkirmerList.coins = 4321;
            firstRun.store().saveSkirmerList.NamePlayer = "Ann";
            firstRun.store().Save();
        }
        const fs::path prefs = temp.path() / engine::Preferences::kFileName;
        fs::remove(prefs);
        c.write(prefs);
        headless::HeadlessGame game(temp.path());
        EXPECT_EQ(game.store().saveSkirmerList.coins, 4321) << c.what;
        EXPECT_EQ(game.store().saveSkirmerList.NamePlayer, "Ann") << c.what;
        int keptAside = 0;
        for (const auto& entry : fs::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.rfind(std::string(JSONScript::kFileName) + ".", 0), std::string::npos) << c.what << ": " << name;
            keptAside += name.rfind(std::string(engine::Preferences::kFileName) + ".unreadable-", 0) == 0;
        }
        EXPECT_EQ(keptAside, 1) << c.what;
        EXPECT_TRUE(game.store().platform().preferences.has(JSONScript::kMarker)) << c.what;
    }
}

} // namespace
} // namespace skirmbox
