// The PNG files `skirmbox shot` writes: read back pixel for pixel, and failures reported.
#include "PngRead.h"
#include "TestPlatform.h"
#include "frontend/sdl/PngFile.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

// Rows 0 to 5 are flat, 6 to 13 gradients and 14 to 22 noise. The alpha varies below the flat rows
// too, so a lost or swapped channel shows.
TEST(PngFile, APictureReadsBackPixelForPixel)
{
    // Flat runs, gradients and noise, so that rows take different filters.
    const int width = 37, height = 23;
    std::vector<std::uint8_t> rgba;
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The fixed seed and the wrapping 32-bit arithmetic give the same noise on every run,
            // so a failure can be repeated.
            noise = noise * 1103515245u + 12345u;
            const auto byte = [](auto v) { return static_cast<std::uint8_t>(v); };
            const std::uint8_t n = byte(noise >> 16);
            if (y < 6) rgba.insert(rgba.end(), {200, 30, 90, 255});
            else if (y < 14) rgba.insert(rgba.end(), {byte(x * 7), byte(y * 11), 0, byte(x * y)});
            else rgba.insert(rgba.end(), {n, byte(n ^ 0x5a), byte(255 - n), byte(n | 1)});
        }
    testing::TempDir dir;
    const std::filesystem::path path = dir.path() / "picture.png";
    std::string error;
    ASSERT_TRUE(sdl::writePng(path, rgba, width, height, error)) << error;
    const testing::PngPicture read = testing::readPng(path);
    // Stops here on a problem, since the size and pixels of a failed read may be unset or partial.
    ASSERT_EQ(read.problem, "");
    EXPECT_EQ(read.width, width);
    EXPECT_EQ(read.height, height);
    EXPECT_EQ(read.rgba, rgba);
}

TEST(PngFile, AFileThatCannotBeWrittenIsReportedByName)
{
    const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
    testing::TempDir dir;
    std::string error;
    const std::filesystem::path nowhere = dir.path() / "no-such-folder" / "picture.png";
    EXPECT_FALSE(sdl::writePng(nowhere, pixel, 1, 1, error));
    EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
    if (std::filesystem::exists("/dev/full")) { // opens, but every write fails
        // `error` still holds the first failure's message, so finding the new path in it shows
        // that this failure reported itself.
        EXPECT_FALSE(sdl::writePng("/dev/full", pixel, 1, 1, error));
        EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    }
}

} // namespace
} // namespace skirmbox
