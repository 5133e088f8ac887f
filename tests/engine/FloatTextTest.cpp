#include "engine/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

#if defined(__cpp_lib_to_chars)
std::string standardText(float value)
{
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The browser build writes floats with the C library; its text must be the standard
// library's to the character, or saves and scripts would read differently there.
TEST(FloatTextTest, PortableWayWritesWhatTheStandardLibraryWrites)
{
    const float table[] = {0.0f, -0.0f, 1.0f, -1.0f, 38.3f, 0.1f, 0.001f, 0.0001f, 1e6f, 1000001.0f, 3e38f,
                           16777216.0f, 123456.7f, 1e-7f, 0.5f, 2.5f, 100.0f, 1e10f,
                           std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (const float value : table) EXPECT_EQ(engine::shortestFloatTextPortable(value), standardText(value)) << value;
    // Floats spread over every exponent, powers of two among them, where the shortest digits
    // are hardest to find.
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
        for (const std::uint32_t near : {bits, bits & 0xff800000u}) {
            const float value = std::bit_cast<float>(near);
            ASSERT_EQ(engine::shortestFloatTextPortable(value), standardText(value)) << "bits " << near;
        }
    }
}
#endif

TEST(FloatTextTest, NotANumberIsNamed) { EXPECT_EQ(engine::shortestFloatTextPortable(std::numeric_limits<float>::quiet_NaN()), "nan"); }

} // namespace
