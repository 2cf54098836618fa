/*
 * Opens the found-weapon panel through its event, first for a gun and then for a knife, and checks
 * the text of each stat. It then closes the panel and follows the time scale from 0 back to 1.
 */
#include <fmt/core.h>

#include <regex>

#include "core/events.h"
#include "core/items/weapon_item.h"
#include "platform/scene/time.h"
#include "support/journey_test.h"

namespace {

using WeaponFound = JourneyTest;

TEST_F(WeaponFound, ShowsAGunsStatsInTheirFormatsAndOnlyTheDamageOfABlade) {
    LoadScene("level_1");
    Wait(1.1);  // till the scene has faded in
    // The stats that a blade shows as a dash. TextDamage is not among them, since it must be a
    // number for both weapons.
    constexpr const char* kStats[] = {"TextFireRate", "TextCritical",    "TextAccuracy",
                                      "TextClipSize", "TextPierceArmor", "TextReloadSpeed"};
    const auto stat = [](std::string_view name) { return TextAt(fmt::format("PanelWeaponTakeOk/Panel/{}", name)); };

    events::PanelWeaponTakeOk.Broadcast(WeaponItem::Find("MIP350"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextAt("PanelWeaponTakeOk/Panel/ImageBgNameWeapon/Text"), WeaponItem::Find("MIP350")->Name());
    EXPECT_TRUE(std::regex_match(stat("TextDamage"), std::regex("[0-9]+")));
    // regex_match has to cover the whole text, so \"0.25\" passes while \"0.2\" and \"0.255\"
    // fail.
    for (const char* name : {"TextFireRate", "TextCritical", "TextPierceArmor", "TextReloadSpeed"}) {
        EXPECT_TRUE(std::regex_match(stat(name), std::regex("-?[0-9]+\\.[0-9][0-9]"))) << name << ": " << stat(name);
    }
    for (const char* name : {"TextAccuracy", "TextClipSize"}) {
        EXPECT_TRUE(std::regex_match(stat(name), std::regex("-?[0-9]+"))) << name << ": " << stat(name);
    }

    // The panel is still open from the gun, so this also proves that a second broadcast replaces
    // every text of the first.
    events::PanelWeaponTakeOk.Broadcast(WeaponItem::Find("Knife"));
    EXPECT_TRUE(std::regex_match(stat("TextDamage"), std::regex("[0-9]+")));
    for (const char* name : kStats) EXPECT_EQ(stat(name), "-") << name;

    Wait(0.6);
    Tap("PanelWeaponTakeOk/Panel/ButtonPlay");
    // Leaving takes between 0.4 and 0.6 s, and the scale must stay 0 until it is over.
    Wait(0.4);
    EXPECT_EQ(Time::Scale(), 0) << "game time waits for the panel to leave";
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsActiveAt("PanelWeaponTakeOk/Panel"));
}

}  // namespace
