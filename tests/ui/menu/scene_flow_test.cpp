/*
 * Follows a player from the logo to the menu and checks what is stored on the way: the starting
 * weapons and the answer to the consent question. It also pins down two kinds of time, as fades
 * run in real time while the consent panel slides in game time. Some checks read the settings file
 * itself, to show that a value was saved and not just held in memory.
 */
#include <fmt/core.h>

#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"
#include "support/player_files.h"
#include "ui/menu/menu.h"
#include "ui/next_load_scene.h"
#include "ui/panels/fade_image.h"

namespace {

class SceneFlow : public WithPlayerFiles<JourneyTest> {
protected:
    // A file that does not exist yet reads as empty text, so a search in it finds nothing instead
    // of failing.
    std::string StoredFile() const { return PlayerFile("settings.json").value_or(""); }
};

TEST_F(SceneFlow, ANewPlayerGetsTheStartingWeaponsInTheSlotsThatHoldNothing) {
    // The argument is put in front of each key, which keeps the two players' loadouts apart.
    menu::CheckWeapons("pl_1");
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot0"), "MIP350");
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot1"), "Ps_7");
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot2"), "Knife");
    EXPECT_EQ(Settings::FindInt("pl_1ammo_smg"), 500);
    EXPECT_EQ(Settings::FindInt("pl_1ammo_pistol"), 120);
    EXPECT_NE(StoredFile().find("pl_1weapon_name_slot2"), std::string::npos) << "saved at once";
    EXPECT_FALSE(Settings::FindString("pl_2weapon_name_slot0"));

    // A slot that holds anything, an empty one too, is the player's own.
    Settings::SetString("pl_2weapon_name_slot0", "null");
    // Slot 1 and the pistol ammunition are left unset on purpose: they are filled in while the
    // values around them stay.
    Settings::SetString("pl_2weapon_name_slot2", "Saw");
    Settings::SetInt("pl_2ammo_smg", 3);
    menu::CheckWeapons("pl_2");
    EXPECT_EQ(Settings::GetString("pl_2weapon_name_slot0"), "null");
    EXPECT_EQ(Settings::GetString("pl_2weapon_name_slot1"), "Ps_7");
    EXPECT_EQ(Settings::GetString("pl_2weapon_name_slot2"), "Saw");
    EXPECT_EQ(Settings::FindInt("pl_2ammo_smg"), 3);
    EXPECT_EQ(Settings::FindInt("pl_2ammo_pistol"), 120);
}

TEST_F(SceneFlow, TheLogoOpensTheMenuAfterItsAnimation) {
    EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "level_1");
    LoadScene("Logo");
    Wait(1.8);
    EXPECT_EQ(World::SceneName(), "Logo");
    EXPECT_TRUE(UntilScene(0.5, "menu"));
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot0"), "MIP350") << "the menu prepares the loadout";
}

TEST_F(SceneFlow, AFadeRunsInRealTimeAndAnotherFadeCancelsItsCallback) {
    LoadScene("Congratulation");
    FadeImage& fade = *ObjectAt("Canvas/Fade").Get<FadeImage>();
    // Lets the scene's own opening fade finish, so that only the fades started below are measured.
    Wait(1.1);
    Time::SetScale(0);
    int loads = 0;
    fade.SetFade(true, [&] { ++loads; });
    Wait(0.9);
    EXPECT_EQ(loads, 0);
    Wait(0.2);
    EXPECT_EQ(loads, 1) << "a second of real time, with game time stopped";

    fade.SetFade(true, [&] { ++loads; });
    Wait(0.5);
    // Halfway through, a fade without a callback replaces the one that has it, so the count must
    // still be 1 after two more seconds.
    fade.SetFade(false);
    Wait(2);
    EXPECT_EQ(loads, 1);
}

TEST_F(SceneFlow, TheConsentQuestionComesBackUntilItIsAnswered) {
    // Showing the question is not an answer, so the second start has to ask again.
    for (int start = 0; start < 2; ++start) {
        LoadScene("menu");
        Wait(1);
        EXPECT_TRUE(IsActiveAt("PanelGDPR/Panel")) << "start " << start;
    }
    Tap("PanelGDPR/Panel/ButtonNo");
    EXPECT_EQ(Settings::FindInt("result_gdpr"), 1);
    EXPECT_EQ(Settings::FindInt("result_gdpr_sdk"), 1);
    EXPECT_NE(StoredFile().find("result_gdpr_sdk"), std::string::npos) << "saved at once";
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Fade"));

    LoadScene("menu");
    Wait(1);
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Panel"));
    Tap("ButtonSettings");
    Wait(0.6);
    Tap("ButtonGDPR");
    Wait(0.6);
    // YES stores 0 and No stored 1, while result_gdpr only records that an answer was given.
    Tap("PanelGDPR/Panel/ButtonYES");
    EXPECT_EQ(Settings::FindInt("result_gdpr_sdk"), 0) << "the last answer counts";
}

TEST_F(SceneFlow, TheConsentPanelStandsStillWhileGameTimeDoes) {
    LoadScene("menu");
    Wait(1);
    Time::SetScale(0);
    // The answer is taken, but the panel cannot slide away until the time scale is back at 1.
    Tap("PanelGDPR/Panel/ButtonYES");
    Wait(1);
    EXPECT_TRUE(IsActiveAt("PanelGDPR/Panel"));
    EXPECT_EQ(ObjectAt("PanelGDPR/Panel").LocalPosition(), Vec2(0, 0));
    Time::SetScale(1);
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Panel"));
    // The closed panel is left 2000 units to the side, where its slide ended.
    EXPECT_EQ(ObjectAt("PanelGDPR/Panel").LocalPosition(), Vec2(2000, 0));
}

}  // namespace
