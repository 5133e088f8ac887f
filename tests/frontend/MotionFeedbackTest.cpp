// The window's answers to taps, as its motion layer works them out from walks over the
// scene: a refused price shakes and settles, a tally rolls from the old number to the new,
// a bar eases to its new fill, and what a closing screen reveals ignores taps for a moment.
#include "engine/Widgets.h"
#include "frontend/sdl/Motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace skirmbox {
namespace {

class MotionFeedbackTest : public ::testing::Test {
protected:
    // One tracking walk over the shown objects at `now`, as a frame draws; the effects met.
    void walk(double now)
    {
        motion.beginWalk(now, true);
        effects.clear();
        visitShown(root, false);
        motion.endWalk();
    }
    void visitShown(engine::SceneObject& o, bool underScreen)
    {
        if (!o.active()) return;
        const bool screen = !underScreen && o.layout.w >= 1080 && o.layout.h >= 1920;
        effects.push_back({&o, motion.visit(o, screen)});
        for (const auto& child : o.children()) visitShown(*child, underScreen || screen);
    }
    sdl::Motion::Effect effectOf(const engine::SceneObject& o) const
    {
        for (const auto& [object, effect] : effects)
            if (object == &o) return effect;
        return {};
    }

    engine::Panel root{"Scene"};
    sdl::Motion motion;
    std::vector<std::pair<const engine::SceneObject*, sdl::Motion::Effect>> effects;
};

TEST_F(MotionFeedbackTest, ARefusedPriceShakesThenSettles)
{
    auto& price = root.add<engine::TextLabel>("Price", "150");
    walk(0);
    walk(0.1);
    EXPECT_EQ(effectOf(price).dx, 0);
    ++price.refusals;
    walk(0.2);
    bool moved = false;
    for (double t = 0.21; t < 0.2 + sdl::Motion::kShakeSeconds; t += 0.02) {
        walk(t);
        moved = moved || std::fabs(effectOf(price).dx) > 2;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(motion.active());
    walk(1.5);
    EXPECT_EQ(effectOf(price).dx, 0);
    EXPECT_FALSE(motion.active());
}

TEST_F(MotionFeedbackTest, ATallyRollsFromTheOldNumberToTheNewAndABarEasesToItsFill)
{
    auto& coins = root.add<engine::TextLabel>("Coins", "1000");
    coins.style.role = "counter tally";
    auto& bar = root.add<engine::Image>("Bar", engine::Sprite{"bar/progress"});
    bar.style.role = "ease";
    bar.setFill(1);
    walk(0);
    walk(0.1);
    EXPECT_EQ(motion.talliedText(coins), "1000");
    coins.text = "700";
    bar.setFill(0);
    walk(0.2);
    EXPECT_EQ(motion.talliedText(coins), "1000"); // where the roll starts
    EXPECT_FLOAT_EQ(motion.easedFill(bar), 1);
    walk(0.3);
    const int between = std::stoi(motion.talliedText(coins));
    EXPECT_LT(between, 1000);
    EXPECT_GT(between, 700);
    EXPECT_GT(motion.easedFill(bar), 0);
    EXPECT_LT(motion.easedFill(bar), 1);
    walk(2);
    EXPECT_EQ(motion.talliedText(coins), "700");
    EXPECT_FLOAT_EQ(motion.easedFill(bar), 0);
}

// The main character chosen while the menu was away greets the player when it is back; a
// label with the role swells when its text changes in sight.
TEST_F(MotionFeedbackTest, APoppingPictureChangedWhileAwaySwellsWhenSeenAgain)
{
    auto& menu = root.add<engine::Panel>("Menu");
    auto& portrait = menu.add<engine::Image>("Portrait", engine::Sprite{"portrait/Pip"});
    portrait.style.role = "pop";
    auto& level = root.add<engine::TextLabel>("Level", "1");
    level.style.role = "pop";
    walk(0);
    walk(0.5);
    EXPECT_FLOAT_EQ(effectOf(portrait).scale, 1);
    menu.hide();
    walk(1);
    portrait.sprite = {"portrait/Tumble"};
    level.text = "2";
    walk(1.5);
    walk(1.5 + sdl::Motion::kPopSeconds / 2);
    EXPECT_GT(effectOf(level).scale, 1.1f);
    menu.show();
    walk(2);
    walk(2 + sdl::Motion::kPopSeconds / 2);
    EXPECT_GT(effectOf(portrait).scale, 1.05f);
    walk(3);
    EXPECT_FLOAT_EQ(effectOf(portrait).scale, 1);
    EXPECT_FLOAT_EQ(effectOf(level).scale, 1);
}

// A screen over the menu closes; the menu's button ignores taps for a moment, while what
// lies over the closed screen's place in the tree (drawn above it) never does.
TEST_F(MotionFeedbackTest, WhatAClosingScreenRevealsIgnoresTapsForAMoment)
{
    auto& menu = root.add<engine::Panel>("Menu");
    menu.layout = {0, 0, 1080, 1920};
    auto& entry = menu.add<engine::Button>("Entry");
    auto& screen = root.add<engine::Panel>("Screen");
    screen.layout = {0, 0, 1080, 1920};
    screen.style.blocksTaps = true;
    auto& above = root.add<engine::Button>("Above");
    walk(0);
    walk(1);
    EXPECT_FALSE(motion.tapGuarded(entry, 1.05));
    screen.hide();
    walk(2);
    EXPECT_TRUE(motion.tapGuarded(entry, 2.05));
    EXPECT_FALSE(motion.tapGuarded(above, 2.05));
    walk(2.1);
    EXPECT_TRUE(motion.tapGuarded(entry, 2.1));
    EXPECT_FALSE(motion.tapGuarded(entry, 2 + sdl::Motion::kTapGuardSeconds + 0.01));
}

} // namespace
} // namespace skirmbox
