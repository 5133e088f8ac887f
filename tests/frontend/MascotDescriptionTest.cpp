// Every character's description says what its drawing shows: the body its mascot is drawn
// with is named in its words. (The few drawn after what their descriptions say they are,
// with parts chosen by hand, are looked at in pictures instead.)
#include "frontend/headless/ContentLoader.h"
#include "frontend/sdl/Mascot.h"
#include "scene/Content.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace skirmbox {
namespace {

TEST(MascotDescription, EachDescriptionNamesTheBodyItsMascotIsDrawnWith)
{
    const char* const bodies[] = {"blob", "cube", "capsule", "pear", "six-sided nut", "gumdrop", "bean"};
    const std::set<std::string> drawnAsDescribed = {"Pip", "Tumble", "Nibs", "Corkle", "Hue"};
    const Content content = headless::builtInContent();
    for (const Skirmer& s : content.skirmers) {
        if (drawnAsDescribed.contains(s.id)) continue;
        const sdl::MascotLook look = sdl::mascotFor(s.id, s.rarity, {});
        ASSERT_GE(look.body, 0);
        ASSERT_LT(look.body, static_cast<int>(std::size(bodies)));
        EXPECT_NE(s.Description.find(bodies[look.body]), std::string::npos) << s.id << " is drawn as a " << bodies[look.body] << ": " << s.Description;
    }
}

} // namespace
} // namespace skirmbox
