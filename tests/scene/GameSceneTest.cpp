// The game's scene as its builders make it from the built-in content.
#include "TestPlatform.h"
#include "engine/HeldReferences.h"
#include "frontend/headless/ContentLoader.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "tracks/TrophyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

// The check after building sees the game's own components' references: one a builder
// leaves unset makes the check fail with its name.
TEST(GameSceneTest, AReferenceABuilderLeavesUnsetFailsTheCheckWithItsName)
{
    testing::TestPlatform p;
    const Content content = headless::builtInContent();
    GameScene game(p.platform, content); // checks once built: all set
    auto& road = static_cast<TrophyManager&>(*game.instances().at("trophyManager"));

    road.box = nullptr;
    road.trophyAward.at(2).GetAward = nullptr;
    try {
        game.scene().checkReferences();
        FAIL() << "the check passed";
    } catch (const engine::UnsetReference& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("TrophyManager.box (TrophyManager on Scene/TrophyRoad)"), std::string::npos) << message;
        EXPECT_NE(message.find("TrophyAward.GetAward in trophyAward[2]"), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
    }
}

// Every button the player can press is heard: it plays its sound before it does anything
// else, unless what it runs sounds itself (a reveal stage, a purchase that may be refused,
// a bought level, the switch that may mute). A button added without its sound shows here.
TEST(GameSceneTest, EveryButtonPlaysANamedSoundFirstUnlessItsOperationSoundsItself)
{
    testing::TestPlatform p;
    const Content content = headless::builtInContent();
    GameScene game(p.platform, content);
    game.start(); // some components bind their own buttons at start
    const std::set<std::string> soundingThemselves = {"ShowNextDrop", "BuyGems", "BuyCoins", "OpenBigBox", "OpenMegaBox",
                                                      "BuySkirmPass", "UpgradeSkirrmer", "MusicSettings"};
    std::vector<std::string> silent;
    std::size_t heard = 0;
    const std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& object) {
        if (const auto* button = dynamic_cast<const engine::Button*>(&object); button && !button->bindings.empty()) {
            const engine::Binding& first = button->bindings.front();
            if (first.operation == "PlaySource" && first.target == game.instances().at("sourceManager")) ++heard;
            else if (!soundingThemselves.contains(first.operation)) silent.push_back(object.path() + " (" + first.operation + ")");
        }
        for (const auto& child : object.children()) walk(*child);
    };
    walk(game.scene().root());
    EXPECT_GT(heard, 0u);
    std::string list;
    for (const std::string& s : silent) list += "\n  " + s;
    EXPECT_TRUE(silent.empty()) << "buttons that play no sound:" << list;
}

} // namespace
} // namespace skirmbox
