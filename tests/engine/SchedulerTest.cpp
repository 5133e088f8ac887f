#include "TestPlatform.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

using namespace engine;

class Timed : public Component {
public:
    Timed() : Component("Timed") { expose("Ring", &Timed::Ring); }
    int rings = 0;
    void Ring() { ++rings; }
};

TEST(Scheduler, ADelayedCallDueAtTwoSecondsRunsAtTwoAndNotBefore)
{
    testing::TestPlatform p;
    Scene scene(p.platform);
    Timed& timed = scene.attach<Timed>(scene.root());
    scene.create();
    timed.invokeLater("Ring", 2.0);
    // 119 frames of 1/60 s end at 1.9833 s.
    for (int i = 0; i < 119; ++i) scene.runUntil(p.scheduler.now() + kFrameTicks);
    EXPECT_EQ(timed.rings, 0);
    scene.runUntil(secondsToTicks(1.99));
    EXPECT_EQ(timed.rings, 0);
    scene.runUntil(secondsToTicks(2.0));
    EXPECT_EQ(timed.rings, 1);
}

TEST(Scheduler, RoutineStepsRunAtTheirDueTimes)
{
    testing::TestPlatform p;
    std::vector<std::pair<int, Ticks>> seen;
    Routine routine{"steps", {}};
    for (int i = 0; i < 3; ++i) routine.steps.push_back({[&, i] { seen.emplace_back(i, p.scheduler.now()); }, 0.5});
    int owner = 0;
    p.scheduler.startRoutine(&owner, routine);
    p.scheduler.runUntil(secondsToTicks(5));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, 0);
    EXPECT_EQ(seen[1].second, secondsToTicks(0.5));
    EXPECT_EQ(seen[2].second, secondsToTicks(1.0));
}

TEST(Scheduler, CallsDueTogetherRunInTheOrderTheyWereMade)
{
    testing::TestPlatform p;
    std::string order;
    int owner = 0;
    p.scheduler.callLater(&owner, 1.0, "a", [&] { order += "a"; });
    p.scheduler.callLater(&owner, 0.5, "b", [&] { order += "b"; });
    p.scheduler.callLater(&owner, 1.0, "c", [&] { order += "c"; });
    p.scheduler.runUntil(secondsToTicks(1.0));
    EXPECT_EQ(order, "bac");
}

} // namespace
} // namespace skirmbox
