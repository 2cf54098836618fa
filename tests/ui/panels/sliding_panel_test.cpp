/*
 * Checks that panels slide in from, and out to, the positions their templates give, and use their
 * defaults where a template gives none. Each case builds a small canvas from template text, runs
 * one show and one hide through ExpectSlides, and destroys the canvas before the next case.
 * Positions are sampled in mid-slide and again after its end.
 */
#include <fmt/core.h>

#include <functional>
#include <string>

#include "ads/panel_gdpr.h"
#include "platform/math.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"
#include "ui/panels/abstract_panel.h"

namespace {

// Takes show and hide as functions, so that one check serves both AbstractPanel and PanelGDPR,
// which the tests reach through different types.
class SlidingPanels : public EngineTest {
protected:
    /// Shows and hides a panel whose slides take half a second, and checks where its content is halfway through each.
    void ExpectSlides(const Object& content, const std::function<void()>& show, const std::function<void()>& hide,
                      Vec2 start, Vec2 end, const std::string& what) {
        // The tolerance grows with the distance. A slide from (5000, 0) to (0, 0) must be within
        // 333 units of (2500, 0) at half time; one from (0, -600) must be within 40 of (0, -300).
        // As the whole slide is 30 frames, a fifteenth of the way is about two frames of movement.
        const auto expect_halfway = [&](Vec2 from, Vec2 to, const char* step) {
            // Half a slide is 15 frames, give or take the frame in which it starts.
            EXPECT_LT(Distance(content.LocalPosition(), (from + to) * 0.5f), Distance(from, to) / 15)
                << what << ": " << step << " at " << content.LocalPosition().x << ", " << content.LocalPosition().y;
        };
        show();
        Wait(0.25);
        expect_halfway(start, {0, 0}, "entering");
        // By now 0.75 s have passed since the start, well over the half second of a slide, so the
        // content must rest exactly at the origin.
        Wait(0.5);
        EXPECT_EQ(content.LocalPosition(), Vec2(0, 0)) << what;
        hide();
        Wait(0.25);
        expect_halfway({0, 0}, end, "leaving");
        Wait(0.5);
        // Leaving ends with the content switched off, not merely out of sight.
        EXPECT_FALSE(content.IsSwitchedOn()) << what;
    }
};

TEST_F(SlidingPanels, ATemplateMayMoveWhereTheContentEntersFromAndLeavesTo) {
    struct Case {
        const char* panel;
        // Pasted between the braces of the panel's component. An empty string therefore sets no
        // field and leaves both defaults in force.
        const char* fields;
        Vec2 start, hide;
    };
    // The last case gives just the hide position, which shows that the two fields are independent:
    // the start stays at (5000, 0).
    for (const Case c : {Case{"Pause", "", {5000, 0}, {5000, 0}},
                         {"Pause", "m_start_position: [0, -600], m_hide_position: [800, 0]", {0, -600}, {800, 0}},
                         {"Boost", "", {5000, 0}, {5000, 0}},
                         {"Boost", "m_hide_position: [-300, 200]", {5000, 0}, {-300, 200}}}) {
        // {0} serves twice, as the prefab's name and within the component's: \"Pause\" gives
        // Prefabs/Level/Panels/Pause and PanelPause. Doubled braces come out of the format as
        // single ones.
        Object& canvas = Make(fmt::format(
            "components: {{ Canvas: {{}} }}\n"
            "children: {{ Dialog: {{ base: Prefabs/Level/Panels/{0}, components: {{ Panel{0}: {{ {1} }} }} }} }}",
            c.panel, c.fields));
        Frames(1);
        AbstractPanel& panel = *canvas.Require("Dialog").Get<AbstractPanel>();
        ExpectSlides(
            canvas.Require("Dialog/Panel"), [&] { panel.ShowPanel(); }, [&] { panel.HidePanel(); }, c.start, c.hide,
            fmt::format("{} {}", c.panel, c.fields));
        EXPECT_FALSE(panel.isActivePanel());
        canvas.Destroy();
        Frames(1);
    }
}

// The consent question is no panel of the others' kind, but its template may move it all the same.
TEST_F(SlidingPanels, TheConsentQuestionEntersFromAndLeavesToWhereItsTemplateSays) {
    struct Case {
        const char* fields;
        Vec2 start, hide;
    };
    // By default this one crosses the screen, in from the left and out to the right, while the
    // panels above leave to the side they came from.
    for (const Case c : {Case{"", {-2000, 0}, {2000, 0}},
                         {"m_start_position: [0, 900], m_hide_position: [0, -700]", {0, 900}, {0, -700}}}) {
        // No prefab is used here, so the fade, the panel and its three buttons are written out.
        Object& canvas = Make(fmt::format(
            "components: {{ Canvas: {{}} }}\n"
            "children:\n"
            "  Consent:\n"
            "    components: {{ PanelGDPR: {{ {} }} }}\n"
            "    children:\n"
            "      Fade: {{ components: {{ Image: {{}} }} }}\n"
            "      Panel:\n"
            "        children:\n"
            "          ButtonPrivacy: {{ components: {{ Widget: {{ size: 100 }}, Image: {{}}, Button: {{}} }} }}\n"
            "          ButtonNo: {{ components: {{ Widget: {{ size: 100 }}, Image: {{}}, Button: {{}} }} }}\n"
            "          ButtonYES: {{ components: {{ Widget: {{ size: 100 }}, Image: {{}}, Button: {{}} }} }}\n",
            c.fields));
        Frames(1);
        PanelGDPR& panel = *canvas.Require("Consent").Get<PanelGDPR>();
        ExpectSlides(
            canvas.Require("Consent/Panel"), [&] { panel.ShowPanel(); }, [&] { panel.HidePanel(); }, c.start, c.hide,
            c.fields);
        canvas.Destroy();
        Frames(1);
    }
}

}  // namespace
