// The game's scene as its builders make it from the built-in content.
#include "TestPlatform.h"
#include "engine/HeldReferences.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "tracks/TrophyManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace skirmbox {
namespace {

// The check after building sees the game's own components' references: one a builder
// leaves unset makes the check fail with its name.
TEST(GameSceneTest, AReferenceABuilderLeavesUnsetFailsTheCheckWithItsName)
{
    testing::TestPlatform p;
    const Content content = builtInContent();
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

} // namespace
} // namespace skirmbox
