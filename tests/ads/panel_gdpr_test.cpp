/*
 * Checks that the consent panel slides between the positions its template gives, or the built-in
 * ones when it gives none. Each case builds a panel from text, shows and hides it, and measures
 * its content halfway and at the end of both slides.
 */
#include "ads/panel_gdpr.h"

#include <fmt/core.h>

#include "platform/math.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"

namespace {

using ConsentPanel = EngineTest;

TEST_F(ConsentPanel, ATemplateMayMoveWhereTheQuestionEntersFromAndLeavesTo) {
    struct Case {
        const char* fields;
        Vec2 start, hide;
    };
    // The first case sets no field and so pins the defaults; the second moves both ends to the
    // vertical axis.
    for (const Case c : {Case{"", {-2000, 0}, {2000, 0}},
                         {"m_start_position: [0, 900], m_hide_position: [0, -700]", {0, 900}, {0, -700}}}) {
        // Doubled braces come out of the formatting as single ones; only the pair around the
        // fields is filled in.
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
        const Object& content = canvas.Require("Consent/Panel");
        const auto expect_halfway = [&](Vec2 from, Vec2 to, const char* what) {
            // Half a slide is 15 frames, give or take the frame in which it starts.
            EXPECT_LT(Distance(content.LocalPosition(), (from + to) * 0.5f), Distance(from, to) / 15)
                << c.fields << ": " << what << " at " << content.LocalPosition().x << ", " << content.LocalPosition().y;
        };

        panel.ShowPanel();
        Wait(0.25);
        expect_halfway(c.start, {0, 0}, "entering");
        // A quarter second has passed of a slide of half a second, so this wait runs well beyond
        // its end.
        Wait(0.5);
        EXPECT_EQ(content.LocalPosition(), Vec2(0, 0));
        panel.HidePanel();
        Wait(0.25);
        expect_halfway({0, 0}, c.hide, "leaving");
        Wait(0.5);
        // Hiding must also switch the content off, not just move it away.
        EXPECT_FALSE(content.IsSwitchedOn());
        canvas.Destroy();
        Frames(1);
    }
}

}  // namespace
