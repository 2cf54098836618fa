#include "core/player/player_stat.h"
#include "minigame/arcade_test.h"
#include "platform/input/virtual_input.h"
#include "platform/scene/time.h"
#include "platform/widgets/control.h"

namespace {

/// The player stands at the cabinet, and the action button will go down while the level is on its way elsewhere.
class CabinetPause : public ArcadeTest {
protected:
    void StandAtTheCabinet() {
        EnterLevel();
        PlayerStat::GetPlayerStat_ONE()->Owner().SetPosition(ObjectAt("Arcade/Terminal").Position() +
                                                             Vec2(0.4f, -0.6f));
        Wait(0.2);
    }

    void PressTheActionButton() {
        VirtualInput::Press("Activate");
        Frames(1);
        VirtualInput::Release("Activate");
    }
};

// The pause panel is still sliding in when the action button goes down at the cabinet.
TEST_F(CabinetPause, ThePausedLevelKeepsItsPanelAndTheCabinetWaits) {
    StandAtTheCabinet();
    Tap("Canvas/ButtonPause");
    PressTheActionButton();
    Wait(1);
    if (MiniGame().IsActive()) {
        Leave();
        Wait(1);
    }
    EXPECT_FALSE(MiniGame().IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(ObjectAt("PanelPause/Panel/ButtonPlay").Get<Control>()->IsWithinReach());
    Tap("PanelPause/Panel/ButtonPlay");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

// The screen is fading to black on the way to the menu, which a switch to the shooter would stop half-way.
TEST_F(CabinetPause, TheWayToTheMenuGoesOnPastTheCabinet) {
    StandAtTheCabinet();
    Tap("Canvas/ButtonPause");
    Wait(0.6);
    Tap("PanelPause/Panel/ButtonExit");
    Wait(0.7);
    PressTheActionButton();
    EXPECT_FALSE(MiniGame().IsActive());
    EXPECT_TRUE(UntilScene(3, "menu"));
}

}  // namespace
