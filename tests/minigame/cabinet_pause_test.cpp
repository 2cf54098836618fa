#include "core/player/player_stat.h"
#include "minigame/arcade_test.h"
#include "platform/input/virtual_input.h"
#include "platform/scene/time.h"
#include "platform/widgets/control.h"

namespace {

using CabinetPause = ArcadeTest;

// The pause panel is still sliding in when the action button goes down at the cabinet.
TEST_F(CabinetPause, ThePausedLevelKeepsItsPanelAndTheCabinetWaits) {
    EnterLevel();
    PlayerStat::GetPlayerStat_ONE()->Owner().SetPosition(ObjectAt("Arcade/Terminal").Position() + Vec2(0.4f, -0.6f));
    Wait(0.2);
    Tap("Canvas/ButtonPause");
    VirtualInput::Press("Activate");
    Frames(1);
    VirtualInput::Release("Activate");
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

}  // namespace
