/*
 * Feeds scripts to the driver and checks the printed answers, the input they leave held, the
 * events they send and the errors they raise.
 */
#include <gmock/gmock.h>

#include "drive/script_error.h"
#include "platform/input/virtual_input.h"
#include "platform/scene/bus.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using ScriptTest = JourneyTest;

TEST_F(ScriptTest, PrintsOneLineForEachQuestion) {
    Settings::SetInt("MONEY", 12);
    // Each question gives one line of output, even for text with a line break, which is printed as
    // a backslash and an n.
    EXPECT_EQ(Play(R"(
        # a comment
        scene Widgets
        until 1 scene Widgets
        print scene
        print time-scale
        print setting MONEY
        print setting KILL_ALL
        print text Panel/Use
        print active List/Hidden/Text
        print active Text
        print interactable Locked
        print position @WorldCanvas
        print count Stick)"),
              "Widgets\n1\n12\nabsent\nUSE\\nIT\nfalse\ntrue\nfalse\n-3.00 3.00\n2\n");
}

TEST_F(ScriptTest, HoldsVirtualInputAndBroadcasts) {
    int heard = 0;
    const Subscription listening = BusEvent<int>("CHMONEY").Listen([&](int coins) { heard = coins; });
    Play("scene Widgets\naxis Horizontal -0.5\nbutton Shoot down\nwait 1\nsend CHMONEY 7");
    // Input stays held after a script ends, so the second script has to release it.
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), -0.5f);
    EXPECT_TRUE(VirtualInput::Held("Shoot"));
    EXPECT_EQ(heard, 7);
    Play("axis Horizontal 0\nbutton Shoot up");
    EXPECT_FALSE(VirtualInput::Held("Horizontal") || VirtualInput::Held("Shoot"));
}

TEST_F(ScriptTest, ReportsWhatFailsWithItsLineNumber) {
    // Covers unknown commands, missing, malformed and surplus arguments, and targets that are not
    // there or do not fit. A path must match whole names: anel/Use does not find Panel/Use.
    for (const std::string line : {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "scene Nowhere", "tap anel/Use",
                                   "tap Gun", "type Stan", "until 0.1 active Cover", "button Shoot sideways",
                                   "print count Unicorn", "print text Gun", "print scene now"}) {
        EXPECT_THAT([&] { Play("scene Widgets\n\n" + line); },
                    testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 3: ")))
            << line;
    }
}

}  // namespace
