// The boxes' pictures come from the content's box table: a kind the art has never heard of
// is drawn as the general box in the kind's own palette, never as a blank or a stand-in.
#include "frontend/headless/ContentLoader.h"
#include "frontend/sdl/Art.h"
#include "scene/Content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace skirmbox {
namespace {

// The hue of a colour in degrees, and how many bright, strongly coloured pixels of a picture
// are of about that hue: the box's body and lid are shades of its palette's body colour.
float hueOf(float r, float g, float b)
{
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high - low <= 0) return 0;
    float hue = high == r ? (g - b) / (high - low) : high == g ? 2 + (b - r) / (high - low) : 4 + (r - g) / (high - low);
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

int pixelsOfHue(const std::vector<std::uint8_t>& rgba, const engine::Color& colour)
{
    const float target = hueOf(colour.r, colour.g, colour.b);
    int count = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const float r = rgba[i] / 255.0f, g = rgba[i + 1] / 255.0f, b = rgba[i + 2] / 255.0f;
        const float high = std::max({r, g, b}), low = std::min({r, g, b});
        const bool coloured = rgba[i + 3] == 255 && high >= 0.4f && (high - low) / high >= 0.4f;
        const float apart = std::fabs(hueOf(r, g, b) - target);
        count += coloured && std::min(apart, 360 - apart) <= 12;
    }
    return count;
}

TEST(BoxArt, AKindTheArtDoesNotKnowIsTheGeneralBoxInItsPalette)
{
    Content content = headless::builtInContent();
    const BoxPalette plain = content.boxKind("box")->palette;
    BoxKind crate = content.boxKinds.front();
    crate.name = "crate";
    crate.closedPicture = "box/closed-crate";
    crate.picture = "reward/crate";
    crate.palette = {{0.1f, 0.85f, 0.2f, 1}, {0.3f, 0.95f, 0.4f, 1}, {0.05f, 0.4f, 0.1f, 1}, {1, 0.85f, 0.3f, 1}, "none"};
    content.boxKinds.push_back(crate);
    const sdl::Art art(&content, nullptr);

    for (const char* picture : {"box/closed-crate", "reward/crate"}) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(art.knows(picture));
        const std::vector<std::uint8_t> pixels = art.paint(picture, 200, 200).rgba();
        EXPECT_GT(pixelsOfHue(pixels, crate.palette.body), 400) << "not the kind's body colour";
        EXPECT_EQ(pixelsOfHue(pixels, plain.body), 0) << "drawn in the plain box's colours";
    }
    // A box picture that no kind claims is still a box: the plain one.
    EXPECT_GT(pixelsOfHue(art.paint("box/closed-unclaimed", 200, 200).rgba(), plain.body), 400);
}

} // namespace
} // namespace skirmbox
