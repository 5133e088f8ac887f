// The weighted pick of the character roll's rarity: every draw in its range chooses an
// entry, whatever float rounding does to the walk through the weights.
#include "boxes/RollState.h"
#include "engine/Random.h"
#include "engine/RuntimeError.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace skirmbox {
namespace {

// The top of the pick's range, summed as the pick sums it.
float sumOf(const std::vector<float>& weights)
{
    float total = 0;
    for (const float w : weights) total += w;
    return total;
}

struct DrawCase {
    const char* what;
    std::vector<float> weights;
    double draw; // negative: the top of the range
    std::int32_t expected;
};

TEST(WeightedPick, EveryDrawInTheRangeChoosesAnEntry)
{
    const std::vector<float> nearBoundary = {38.3f, 38.6f, 27.7f, 41.5f, 29.3f, 33.5f};
    std::vector<float> nearBoundaryThenNone = nearBoundary;
    nearBoundaryThenNone.insert(nearBoundaryThenNone.end(), {0.0f, 0.0f});
    const DrawCase cases[] = {
        {"a draw on a boundary belongs to the earlier entry", {2, 0, 3}, 2, 0},
        {"a draw past an unweighted entry skips it", {2, 0, 3}, 2.5, 2},
        {"the bottom of the range", {2, 0, 3}, 0, 0},
        {"the top of the range, reached exactly", {2, 0, 3}, -1, 2},
        {"every weight zero", {0, 0, 0}, 0, 0},
        // Their sum rounds to 208.899994, and taking them off it one by one leaves 3.8e-6
        // above the last weight.
        {"weights whose subtractions round upwards", nearBoundary, -1, 5},
        {"the same, followed by entries without weight", nearBoundaryThenNone, -1, 5},
        // 100000000 + 5 rounds to 100000008: 8 is left after the first weight, above the 5.
        {"a weight the sum cannot hold exactly beside a large one", {100000000, 0, 0, 0, 0, 5}, -1, 5},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Random random;
        random.queue({c.draw < 0 ? static_cast<double>(sumOf(c.weights)) : c.draw});
        EXPECT_EQ(randomIndex(c.weights, random), c.expected);
        EXPECT_TRUE(random.queued().empty()) << "the pick takes one draw";
    }

    // With nothing to choose from, the pick fails as it always has.
    engine::Random random;
    try {
        randomIndex(std::vector<float>{}, random);
        ADD_FAILURE() << "an empty pick chose an entry";
    } catch (const engine::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "-комп");
    }
}

// Two weights near the float maximum: their sum is infinite, and a draw in [0, infinity]
// used to leave every entry behind.
TEST(WeightedPick, WeightsWhoseSumOverflowsAreStillPickedInProportion)
{
    const std::vector<float> weights = {3e38f, 0, 3e38f};
    engine::Random random(7);
    std::array<int, 3> chosen{};
    for (int i = 0; i < 2000; ++i) ++chosen[static_cast<std::size_t>(randomIndex(weights, random))];
    EXPECT_EQ(chosen[1], 0) << "an entry without weight is never chosen";
    EXPECT_GT(chosen[0], 800);
    EXPECT_GT(chosen[2], 800);
}

} // namespace
} // namespace skirmbox
