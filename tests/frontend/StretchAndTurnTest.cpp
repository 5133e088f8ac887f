// Our own stretching and turning of pictures for the software renderer.
#include "frontend/sdl/Stretch.h"
#include "frontend/sdl/TurnedCopy.h"
#include "frontend/sdl/WorkerPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace skirmbox {
namespace {

using sdl::PixelsView;

// A picture whose every byte differs from its neighbours'.
std::vector<std::uint8_t> pattern(int w, int h)
{
    std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>((i * 37 + i / 4 * 11) % 251);
    return p;
}

TEST(Stretch, KeepsAPictureItsOwnSizeAndGivesTheSameOnEveryThread)
{
    std::vector<std::uint8_t> from = pattern(37, 23), to(from.size());
    sdl::stretchLinear({from.data(), 37, 23, 37 * 4}, {to.data(), 37, 23, 37 * 4}, nullptr);
    EXPECT_EQ(to, from);

    // Half size up to a screen's, with the rows' ends padded as the textures' are.
    std::vector<std::uint8_t> small = pattern(180, 320), alone(361 * 4 * 640), shared(alone.size());
    sdl::WorkerPool pool(3);
    sdl::stretchLinear({small.data(), 180, 320, 180 * 4}, {alone.data(), 360, 640, 361 * 4}, nullptr);
    sdl::stretchLinear({small.data(), 180, 320, 180 * 4}, {shared.data(), 360, 640, 361 * 4}, &pool);
    EXPECT_EQ(shared, alone);
}

TEST(TurnedCopy, TurnsAboutTheCentreScalesAndTints)
{
    // 8 x 4, opaque: the top two rows red, the bottom two blue.
    std::vector<std::uint8_t> from(8 * 4 * 4);
    for (int i = 0; i < 32; ++i) {
        std::uint8_t* p = &from[static_cast<std::size_t>(i) * 4];
        p[0] = i < 16 ? 255 : 0, p[2] = i < 16 ? 0 : 255, p[3] = 255;
    }
    struct Case {
        double degrees;
        int x, y; // a target pixel, or the corner of the bounds for (-1, -1)
        std::uint8_t r, b, a;
    };
    // Drawn at twice its size over (0, 0, 16, 8), which turns about (8, 4): a quarter turn
    // clockwise puts the red top on the right.
    for (const Case& c : {Case{0, 5, 2, 255, 0, 255}, Case{0, 10, 5, 0, 255, 255}, Case{90, 10, 4, 255, 0, 255}, Case{90, 5, 4, 0, 255, 255},
                          Case{45, -1, -1, 0, 0, 0}}) {
        SCOPED_TRACE(c.degrees);
        const sdl::Turn turn{0, 0, 8, 4, 0, 0, 16, 8, c.degrees};
        const auto bounds = sdl::turnedBounds(turn);
        std::vector<std::uint8_t> to(static_cast<std::size_t>(bounds[2] * bounds[3]) * 4, 7);
        sdl::drawTurned({from.data(), 8, 4, 32}, turn, {to.data(), bounds[2], bounds[3], bounds[2] * 4}, bounds[0], bounds[1], nullptr);
        const int tx = c.x < 0 ? 0 : c.x - bounds[0], ty = c.y < 0 ? 0 : c.y - bounds[1];
        ASSERT_TRUE(tx >= 0 && ty >= 0 && tx < bounds[2] && ty < bounds[3]);
        const std::uint8_t* p = &to[static_cast<std::size_t>(ty * bounds[2] + tx) * 4];
        EXPECT_EQ(p[3], c.a);
        if (c.a) {
            EXPECT_EQ(p[0], c.r);
            EXPECT_EQ(p[2], c.b);
        }
    }
    // A translucent picture keeps its colour (its pixels are weighed by their alpha).
    std::vector<std::uint8_t> glass(8 * 4 * 4);
    for (std::size_t i = 0; i < glass.size(); i += 4) glass[i] = 255, glass[i + 3] = 200;
    std::vector<std::uint8_t> seen(8 * 4 * 4);
    sdl::drawTurned({glass.data(), 8, 4, 32}, {0, 0, 8, 4, 0, 0, 8, 4, 0}, {seen.data(), 8, 4, 32}, 0, 0, nullptr);
    EXPECT_EQ(seen[4 * 9], 255);
    EXPECT_EQ(seen[4 * 9 + 3], 200);

    // Tinted and faded: each byte times its factor.
    const sdl::Turn faded{0, 0, 8, 4, 0, 0, 8, 4, 0, {128, 255, 255, 51}};
    std::vector<std::uint8_t> to(8 * 4 * 4);
    sdl::drawTurned({from.data(), 8, 4, 32}, faded, {to.data(), 8, 4, 32}, 0, 0, nullptr);
    EXPECT_EQ(to[4 * 9], 128); // an inner pixel
    EXPECT_EQ(to[4 * 9 + 3], 51);
}

TEST(TurnedCopy, BlendsOverWhatIsThereAtItsOwnSizeScaledAndTurned)
{
    // Half-transparent red over opaque blue: half of each, whichever way the copy is sampled;
    // what lies outside the picture and the target's fourth byte are left as they were.
    std::vector<std::uint8_t> red(8 * 4 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 128;
    for (const sdl::Turn& turn : {sdl::Turn{0, 0, 8, 4, 0, 0, 8, 4, 0}, sdl::Turn{0, 0, 8, 4, 0, 0, 16, 8, 0}, sdl::Turn{0, 0, 8, 4, 0, 0, 16, 8, 90}}) {
        SCOPED_TRACE(std::to_string(turn.w) + " wide, turned " + std::to_string(turn.degrees));
        std::vector<std::uint8_t> blue(16 * 16 * 4);
        for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = 255, blue[i + 3] = 7;
        sdl::drawTurned({red.data(), 8, 4, 32}, turn, {blue.data(), 16, 16, 64}, 0, 0, nullptr, sdl::Meets::BlendsOver);
        const auto centre = static_cast<std::size_t>((turn.y + turn.h / 2) * 16 + turn.x + turn.w / 2);
        const std::uint8_t* inner = &blue[centre * 4];
        EXPECT_EQ(inner[0], 128);
        EXPECT_EQ(inner[2], 127);
        EXPECT_EQ(inner[3], 7);
        const std::uint8_t* outside = &blue[static_cast<std::size_t>(15 * 16 + 15) * 4];
        EXPECT_EQ(outside[0], 0);
        EXPECT_EQ(outside[2], 255);
    }
}

TEST(TurnedCopy, APartAtItsOwnSizeLandsPixelForPixelWhereItIsDrawn)
{
    // Each source pixel's red byte is its index; drawn from (2, 1), 4 x 2 of it, to (5, 3) of a
    // target whose pixels start at (4, 2), with a pool: each band as one.
    std::vector<std::uint8_t> from(8 * 4 * 4);
    for (std::size_t i = 0; i < 32; ++i) from[i * 4] = static_cast<std::uint8_t>(i), from[i * 4 + 3] = 255;
    std::vector<std::uint8_t> to(6 * 4 * 4, 9);
    sdl::WorkerPool pool(2);
    sdl::drawTurned({from.data(), 8, 4, 32}, {2, 1, 4, 2, 5, 3, 4, 2, 0}, {to.data(), 6, 4, 24}, 4, 2, &pool);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const std::uint8_t* p = &to[static_cast<std::size_t>(y * 6 + x) * 4];
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(p[3], inside ? 255 : 0);
            if (inside) {
                EXPECT_EQ(p[0], y * 8 + x + 1);
            }
        }
}

} // namespace
} // namespace skirmbox
