#include "simulation/OpeningsNeeded.h"

#include <gtest/gtest.h>

#include <numeric>

namespace skirmbox {
namespace {

TEST(OpeningsNeeded, PercentilesAreByNearestRank)
{
    std::vector<std::uint64_t> tenRuns = {7, 3, 10, 1, 9, 2, 8, 4, 6, 5}; // in run order, not sorted
    const OpeningsNeeded ten(tenRuns, 0);
    struct Case {
        double percent;
        std::uint64_t expected;
    };
    for (const Case c : {Case{50, 5}, {90, 9}, {99, 10}, {100, 10}, {10, 1}, {1, 1}, {0, 1}})
        EXPECT_EQ(ten.percentile(c.percent), c.expected) << c.percent;
    EXPECT_EQ(ten.perRun(), tenRuns);
    EXPECT_EQ(ten.fewest(), 1u);
    EXPECT_EQ(ten.most(), 10u);
    EXPECT_DOUBLE_EQ(ten.mean(), 5.5);

    const OpeningsNeeded one({42}, 0);
    EXPECT_EQ(one.median(), 42u);
    EXPECT_EQ(one.percentile(99), 42u);
    EXPECT_EQ(OpeningsNeeded().median(), 0u);
    EXPECT_TRUE(OpeningsNeeded().bins(10).empty());
}

TEST(OpeningsNeeded, BinsHaveARoundWidthAndHoldEveryRun)
{
    struct Case {
        std::vector<std::uint64_t> runs;
        std::size_t atMost;
        std::uint64_t width;
    };
    const Case cases[] = {
        {{5, 5, 5}, 10, 1},
        {{0, 9}, 10, 1},
        {{0, 10}, 10, 2},
        {{133, 1605, 380, 640}, 40, 50},
        {{2360, 32139, 8892}, 40, 1000},
        {{17, 4000}, 1, 5000},
    };
    for (const Case& c : cases) {
        const OpeningsNeeded needed(c.runs, 0);
        const auto bins = needed.bins(c.atMost);
        ASSERT_FALSE(bins.empty());
        EXPECT_LE(bins.size(), c.atMost);
        EXPECT_EQ(bins.front().to - bins.front().from, c.width);
        EXPECT_EQ(bins.front().from % c.width, 0u);
        EXPECT_LE(bins.front().from, needed.fewest());
        EXPECT_GT(bins.back().to, needed.most());
        for (std::size_t i = 1; i < bins.size(); ++i) EXPECT_EQ(bins[i].from, bins[i - 1].to);
        const auto held = std::accumulate(bins.begin(), bins.end(), std::uint64_t{0},
                                          [](std::uint64_t sum, const OpeningsNeeded::Bin& b) { return sum + b.runs; });
        EXPECT_EQ(held, c.runs.size());
    }
}

} // namespace
} // namespace skirmbox
