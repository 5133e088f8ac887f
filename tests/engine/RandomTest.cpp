#include "engine/Random.h"
#include "engine/RuntimeError.h"

#include <gtest/gtest.h>
#include <set>

namespace skirmbox {
namespace {

using engine::Random;

TEST(Random, IntegerRangeIsHalfOpenAndGivesAWhenEmpty)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(10, 13));
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Random, RealRangeIsClosed)
{
    Random random(7);
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ScriptedDrawsComeFirstAndMustFitTheRange)
{
    Random random(7);
    random.queue({2, 0, 99.5, 5, 100});
    EXPECT_EQ(random.range(0, 3), 2);
    EXPECT_EQ(random.range(0, 0), 0);
    EXPECT_EQ(random.range(0.0f, 100.0f), 99.5f);
    EXPECT_EQ(random.queued(), (std::vector<double>{5, 100}));
    EXPECT_THROW(random.range(0, 5), engine::ScriptedDrawError);  // 5 is outside [0, 5)
    EXPECT_EQ(random.queued().size(), 2u);                        // a refused draw stays queued
    random.queue({});
    Random other(7);
    other.queue({1.5});
    EXPECT_THROW(other.range(0, 5), engine::ScriptedDrawError);  // not an integer
    Random closed(7);
    closed.queue({100});
    EXPECT_EQ(closed.range(0.0f, 100.0f), 100.0f);
}

TEST(Random, TheSameSeedReplaysTheSameDraws)
{
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

} // namespace
} // namespace skirmbox
