#include "engine/Json.h"
#include "engine/Widgets.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace skirmbox {
namespace {

using namespace engine;

TEST(Widgets, AnInputFieldTakesWholeCharactersUpToItsLimit)
{
    InputField field("Name");
    field.maxChars = 4;
    field.insert("a\x1B\xFF\xC3\xAB"); // a control character and a stray byte are left out
    EXPECT_EQ(field.text, "a\xC3\xAB");
    field.insert("\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2"); // room for two more
    EXPECT_EQ(field.text, "a\xC3\xAB\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2");
    field.insert("z");
    EXPECT_EQ(field.text.size(), 11u);
    field.replaceText(std::string(1000, 'x'));
    EXPECT_EQ(field.text, "xxxx");
    field.maxChars = 0;
    field.replaceText(std::string(1000, 'x'));
    EXPECT_EQ(field.text.size(), 1000u);
}

TEST(Widgets, FillAmountIsHeldInZeroToOne)
{
    const struct { float set, held; } cases[] = {
        {-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.05f, 1}, {std::numeric_limits<float>::infinity(), 1}, {NAN, 0}};
    Image image("Bar");
    for (const auto& c : cases) {
        image.setFill(c.set);
        EXPECT_EQ(image.fill(), c.held) << "set " << c.set;
    }
}

TEST(Widgets, SliderValueIsHeldBetweenItsBounds)
{
    Slider slider("Slider", 10, 20);
    slider.setValue(15);
    EXPECT_EQ(slider.value(), 15);
    slider.setValue(25);
    EXPECT_EQ(slider.value(), 20);
    slider.setValue(-3);
    EXPECT_EQ(slider.value(), 10);
    slider.setValue(18);
    slider.setMax(16);  // a new bound pulls the value in
    EXPECT_EQ(slider.value(), 16);
    slider.setMin(17);
    EXPECT_EQ(slider.value(), 17);
}

TEST(Widgets, DescribeShowsActiveShownAndTheKindsProperties)
{
    Panel parent("Parent");
    TextLabel& label = parent.add<TextLabel>("Label", "12/54");
    parent.hide();
    const Json described = label.describe();
    EXPECT_EQ(described["active"], true);
    EXPECT_EQ(described["shown"], false);
    EXPECT_EQ(described["text"], "12/54");
    EXPECT_EQ(described["color"], Json::array({1.0, 1.0, 1.0, 1.0}));
}

} // namespace
} // namespace skirmbox
