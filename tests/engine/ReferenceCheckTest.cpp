// The check after building: every reference a component holds, as a member or in a list
// of records, must have been set, and the failure names each one left unset.
#include "TestPlatform.h"
#include "engine/HeldReferences.h"
#include "engine/Hook.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

using namespace engine;

struct Row {
    Ref<Button> button{"Row.button"};
    int count = 0;
    Ref<TextLabel> label{"Row.label"};
};

class Holder : public Component {
public:
    Holder() : Component("Holder")
    {
        // Made while the component is made, but not its own: never checked (and gone).
        std::vector<Ref<SceneObject>> scratch;
        scratch.emplace_back("Holder.scratch");
    }
    Ref<SceneObject> first{"Holder.first"};
    Ref<TextLabel> second{"Holder.second"};
    Hook<void()> poke{"Holder.poke"};
    std::vector<Row> rows;
    std::vector<Ref<Slider>> sliders;
    void listHeldReferences(HeldReferences& held) const override { held.records("rows", rows).refs("sliders", sliders); }
};

class ReferenceCheckTest : public ::testing::Test {
protected:
    // What a builder does: make the objects, attach the component, set its references.
    Holder& build()
    {
        Panel& screen = scene.root().add<Panel>("Screen");
        TextLabel& label = screen.add<TextLabel>("Label");
        Button& button = screen.add<Button>("Button");
        Slider& slider = screen.add<Slider>("Slider");
        Holder& holder = scene.attach<Holder>(screen);
        holder.first = &screen;
        holder.second = &label;
        holder.poke.set(&holder, [](Holder&) {});
        for (int i = 0; i < 3; ++i) {
            Row row;
            row.button = &button;
            row.label = &label;
            holder.rows.push_back(row);
        }
        holder.sliders.emplace_back("Holder.sliders", &slider);
        return holder;
    }
    std::string failure()
    {
        try {
            scene.checkReferences();
        } catch (const UnsetReference& e) {
            return e.what();
        }
        return {};
    }

    testing::TestPlatform p;
    Scene scene{p.platform};
};

TEST_F(ReferenceCheckTest, AFullyBuiltScenePasses)
{
    build();
    EXPECT_EQ(failure(), "");
}

TEST_F(ReferenceCheckTest, AReferenceOrHookLeftUnsetFailsWithItsNameAndItsComponent)
{
    Holder& holder = build();
    holder.second = nullptr;
    holder.poke.set(static_cast<Holder*>(nullptr), [](Holder&) {});
    const std::string message = failure();
    EXPECT_NE(message.find("Holder.second (Holder on Scene/Screen)"), std::string::npos) << message;
    EXPECT_NE(message.find("Holder.poke (Holder on Scene/Screen)"), std::string::npos) << message;
    EXPECT_EQ(message.find("Holder.first"), std::string::npos) << message;
    EXPECT_EQ(message.find("Holder.scratch"), std::string::npos) << message;
}

TEST_F(ReferenceCheckTest, OneInAListFailsWithWhereItIsHeld)
{
    Holder& holder = build();
    holder.rows[1].label = nullptr;
    holder.sliders.emplace_back("Holder.sliders");
    const std::string message = failure();
    EXPECT_NE(message.find("Row.label in rows[1] (Holder on Scene/Screen)"), std::string::npos) << message;
    EXPECT_NE(message.find("Holder.sliders in sliders[1]"), std::string::npos) << message;
    EXPECT_EQ(message.find("rows[0]"), std::string::npos) << message;
    EXPECT_EQ(message.find("Row.button"), std::string::npos) << message;
}

} // namespace
} // namespace skirmbox
