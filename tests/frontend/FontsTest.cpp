// Text fits its box: it wraps, then shrinks, and only at the smallest size is it cut.
#include "SdlTestSupport.h"

namespace skirmbox {
namespace {

class FontsTest : public testing::SdlTest {};

TEST_F(FontsTest, TextWrapsAndShrinksToFitItsBoxAndIsCutOnlyAsALastResort)
{
    struct Case {
        std::string text;
        int px, w, h;
        bool cut;
    };
    const Case cases[] = {
        {"Pip", 40, 300, 60, false},
        {"Kestra the Lantern Keeper of the Seventh Shelf", 40, 300, 200, false}, // wraps
        {"Spindlewhirligiggle", 80, 420, 90, false},                             // shrinks
        {"Spindlewhirligiggle-and-friends-forever", 80, 120, 40, true},          // too long even when small
        {std::string(4000, 'w'), 40, 300, 60, true},                              // a name of thousands of letters
    };
    for (const Case& c : cases) {
        const sdl::TextLayout layout = fonts->fit(c.text, sdl::Face::Title, c.px, c.w, c.h);
        ASSERT_FALSE(layout.lines.empty()) << c.text;
        int height = 0;
        bool cut = false;
        for (const sdl::TextLine& line : layout.lines) {
            EXPECT_LE(line.width, c.w) << c.text << ": \"" << line.text << "\" overflows";
            height += layout.lineHeight;
            cut = cut || line.text.find("\xE2\x80\xA6") != std::string::npos;
        }
        EXPECT_LE(layout.lines.size() == 1 ? 0 : height, c.h) << c.text;
        EXPECT_EQ(cut, c.cut) << c.text;
        EXPECT_LE(layout.px, c.px);
    }
}

// Lines break between the characters of scripts written without spaces, never before
// their closing punctuation, and nothing is lost or added on the way.
TEST_F(FontsTest, TextWithoutSpacesWrapsBetweenCharacters)
{
    const std::string text = "\u308F\u305F\u3057\u306F\u68EE\u306E\u756A\u4EBA\u3002\u7BB1\u3092\u958B\u3051\u308B\u3002";
    const sdl::TextLayout layout = fonts->fit(text, sdl::Face::Body, 40, 160, 400);
    ASSERT_GT(layout.lines.size(), 1u);
    std::string joined;
    for (const sdl::TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 160) << line.text;
        EXPECT_FALSE(line.text.starts_with("\u3002")) << line.text;
        joined += line.text;
    }
    EXPECT_EQ(joined, text);
}

// A character the built-in faces lack is drawn with the first of the system's fonts that has
// it; the faces keep what they have. Uses whatever fonts this machine has.
TEST_F(FontsTest, ACharacterTheFacesLackComesFromASystemFontThatHasIt)
{
    const int px = 32;
    TTF_Font* title = fonts->font(sdl::Face::Title, px);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(fonts->fontFor(sdl::Face::Title, px, U'K'), title);
    bool anyFound = false;
    for (const char32_t c : {U'\u3042', U'\u6F22', U'\u0628', U'\U0001F600', U'\u2605'}) {
        bool someoneHasIt = false;
        for (const std::string& file : fonts->fallbackFiles()) {
            TTF_Font* f = TTF_OpenFont(file.c_str(), px);
            someoneHasIt = someoneHasIt || (f && TTF_GlyphIsProvided32(f, c));
            if (f) TTF_CloseFont(f);
        }
        TTF_Font* chosen = fonts->fontFor(sdl::Face::Title, px, c);
        if (!someoneHasIt) {
            EXPECT_EQ(chosen, title) << std::hex << static_cast<std::uint32_t>(c);
            continue;
        }
        anyFound = true;
        EXPECT_NE(chosen, title) << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_TRUE(TTF_GlyphIsProvided32(chosen, c)) << std::hex << static_cast<std::uint32_t>(c);
    }
    // A line with such characters is drawn in one piece as wide as its runs.
    const std::string mixed = "Pip \u3042\U0001F600";
    SDL_Surface* line = fonts->render(sdl::Face::Title, px, mixed);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->w, fonts->width(sdl::Face::Title, px, mixed));
    EXPECT_EQ(line->h, TTF_FontHeight(title));
    SDL_FreeSurface(line);
    if (!anyFound) GTEST_SKIP() << "no system font here has any of the characters";
}

} // namespace
} // namespace skirmbox
