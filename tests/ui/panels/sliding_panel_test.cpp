#include <fmt/core.h>

#include "platform/math.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"
#include "ui/panels/abstract_panel.h"

namespace {

using SlidingPanels = EngineTest;

TEST_F(SlidingPanels, ATemplateMayMoveWhereTheContentEntersFromAndLeavesTo) {
    struct Case {
        const char* panel;
        const char* fields;
        Vec2 start, hide;
    };
    for (const Case c : {Case{"Pause", "", {5000, 0}, {5000, 0}},
                         {"Pause", "m_start_position: [0, -600], m_hide_position: [800, 0]", {0, -600}, {800, 0}},
                         {"Boost", "", {5000, 0}, {5000, 0}},
                         {"Boost", "m_hide_position: [-300, 200]", {5000, 0}, {-300, 200}}}) {
        Object& canvas = Make(fmt::format(
            "components: {{ Canvas: {{}} }}\n"
            "children: {{ Dialog: {{ base: Prefabs/Level/Panels/{0}, components: {{ Panel{0}: {{ {1} }} }} }} }}",
            c.panel, c.fields));
        Frames(1);
        AbstractPanel& panel = *canvas.Require("Dialog").Get<AbstractPanel>();
        const Object& content = canvas.Require("Dialog/Panel");
        const auto expect_halfway = [&](Vec2 from, Vec2 to, const char* what) {
            const Vec2 halfway = (from + to) * 0.5f;
            // Half a slide is 15 frames, give or take the frame in which it starts.
            EXPECT_LT(Distance(content.LocalPosition(), halfway), Distance(from, to) / 15)
                << c.panel << " " << c.fields << ": " << what << " at " << content.LocalPosition().x << ", "
                << content.LocalPosition().y;
        };

        panel.ShowPanel();
        Wait(0.25);
        expect_halfway(c.start, {0, 0}, "entering");
        Wait(0.5);
        EXPECT_EQ(content.LocalPosition(), Vec2(0, 0));
        panel.HidePanel();
        Wait(0.25);
        expect_halfway({0, 0}, c.hide, "leaving");
        Wait(0.5);
        EXPECT_FALSE(panel.isActivePanel());
        canvas.Destroy();
        Frames(1);
    }
}

}  // namespace
