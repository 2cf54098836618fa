#include "core/player/player_stat.h"
#include "support/journey_test.h"

namespace {

using ArcadeJourney = JourneyTest;

// Both levels that hold the cabinet let a player in by the HUD's action button and back out to where he stood.
TEST_F(ArcadeJourney, TheCabinetsOfTheStaffClubAndTheDigSiteTakeAPlayerIntoTheShooterAndBack) {
    for (const char* level : {"level_3", "level_7"}) {
        Play(std::string("scene ") + level +
             "\nuntil 3 active PanelBoost/Panel\nwait 0.6\ntap PanelBoost/Panel/ButtonPlay");
        Object& player = PlayerStat::GetPlayerStat_ONE()->Owner();
        const Vec2 at_cabinet = ObjectAt("Arcade/Terminal").Position() + Vec2(0.4f, -0.6f);
        player.SetPosition(at_cabinet);
        ASSERT_TRUE(WaitUntil(2, [] { return IsInteractableAt("PanelPlayerOne/ButtonActivate"); })) << level;
        Tap("PanelPlayerOne/ButtonActivate");
        Wait(0.5);
        EXPECT_TRUE(IsActiveAt("MiniGameAstro")) << level;
        EXPECT_FALSE(player.IsActive()) << level;

        Tap("MiniGameAstro/Canvas/BtExit");
        Wait(0.5);
        EXPECT_FALSE(IsActiveAt("MiniGameAstro")) << level;
        EXPECT_TRUE(player.IsActive()) << level;
        EXPECT_LT(Distance(player.Position(), at_cabinet), 0.2f) << level;
    }
}

}  // namespace
