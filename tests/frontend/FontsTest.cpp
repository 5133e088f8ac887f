// Text fits its box: it wraps, then shrinks, and only at the smallest size is it cut.
#include "SdlTestSupport.h"

namespace skirmbox {
namespace {

class FontsTest : public testing::SdlTest {};

TEST_F(FontsTest, TextWrapsAndShrinksToFitItsBoxAndIsCutOnlyAsALastResort)
{
    struct Case {
        const char* text;
        int px, w, h;
        bool cut;
    };
    const Case cases[] = {
        {"Pip", 40, 300, 60, false},
        {"Kestra the Lantern Keeper of the Seventh Shelf", 40, 300, 200, false}, // wraps
        {"Spindlewhirligiggle", 80, 420, 90, false},                             // shrinks
        {"Spindlewhirligiggle-and-friends-forever", 80, 120, 40, true},          // too long even when small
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

} // namespace
} // namespace skirmbox
