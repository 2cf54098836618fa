/*
 * Puts the player HUD on a canvas in a process that runs both a host and its client, and checks
 * that bars, ammo text and weapon picture follow the client's player. State flows one way: a test
 * changes the host's copy of him, then polls with Until while the change crosses to the HUD. The
 * buttons go the other way, since a click has to reach the host before the display changes.
 */
#include <fmt/core.h>

#include "core/events.h"
#include "core/stats/take_damage.h"
#include "net_players_test.h"
#include "platform/input/virtual_input.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

/// The HUD of the client's player, who is this process's own, since he came last.
class NetHud : public NetPlayers {
protected:
    void SetUp() override {
        // Set before Meet, which waits until both players are armed from their loadouts. It gives
        // the weapon button something in slot 1 to change to.
        Settings::SetString("pl_1weapon_name_slot1", "Knife");
        Meet();
        m_hud = &Make(R"(
components: { Canvas: {} }
children:
  Hud: { base: Prefabs/Net/PlayerHud })");
        Settle(40);
    }

    float Fill(std::string_view path) const { return m_hud->Require<Image>(fmt::format("Hud/{}", path)).FillAmount(); }
    std::string Shown(std::string_view path) const {
        return m_hud->Require<Text>(fmt::format("Hud/{}", path)).GetText();
    }
    const Picture* Icon() const { return m_hud->Require<Image>("Hud/Weapon/ButtonWeaponsChange").GetImage(); }

    Object* m_hud = nullptr;
};

TEST_F(NetHud, TheGaugesFollowTheOwnPlayerAsTheHostCountsHim) {
    EXPECT_FLOAT_EQ(Fill("HealthBar/ImageBackground/ImageHP"), 1);
    EXPECT_EQ(Shown("Weapon/TextAmmo"), "30/150");
    EXPECT_FLOAT_EQ(Fill("Weapon/ReloadBar/ImageReload"), 1);

    NetPlayerStat& on_host = *m_clients_player->Get<NetPlayerStat>();
    m_clients_player->Get<TakeDamage>()->Damage(
        {.m_damage = on_host.m_health.Value() / 2, .m_object_damage = Constants::ObjectDamage::PLAYER});
    // Half of the full health takes the bar from 1 to 0.5. The wait ends at anything under 0.6,
    // and the narrow check follows it.
    ASSERT_TRUE(Until([&] { return Fill("HealthBar/ImageBackground/ImageHP") < 0.6f; }));
    EXPECT_NEAR(Fill("HealthBar/ImageBackground/ImageHP"), 0.5f, 0.01f);

    VirtualInput::Press("Shoot");
    Settle(20);
    VirtualInput::Release("Shoot");
    ASSERT_TRUE(Until([&] { return Shown("Weapon/TextAmmo") != "30/150"; }));
    // The text may change at the first shot while later ones are still on their way, so the
    // magazine is read only after this.
    Settle();
    const int magazine = NetWeaponsManager::GetWeaponMG()->GetCurrMagazine();
    EXPECT_EQ(Shown("Weapon/TextAmmo"), fmt::format("{}/150", magazine));
    // With 27 rounds left the bar stands at 27 / 30 = 0.9.
    EXPECT_NEAR(Fill("Weapon/ReloadBar/ImageReload"), magazine / 30.0f, 0.001f);

    // The reload button asks the host; the bar turns red and fills over the reload, then shows the magazine.
    m_hud->Require<Button>("Hud/ButtonReload").Clicked.Raise();
    ASSERT_TRUE(Until([&] { return NetWeaponsManager::GetWeaponMG()->IsReload(); }));
    Settle(10);
    EXPECT_LT(Fill("Weapon/ReloadBar/ImageReload"), 0.5f);
    EXPECT_EQ(m_hud->Require<Image>("Hud/Weapon/ReloadBar/ImageReload").GetColor(), (Color{1, 0, 0, 1}));
    // The reload draws only the spent rounds from the reserve: with 27 left it takes 3, and the
    // text reads 30/147.
    ASSERT_TRUE(Until([&] { return Shown("Weapon/TextAmmo") == fmt::format("30/{}", 150 - (30 - magazine)); }));
    EXPECT_FLOAT_EQ(Fill("Weapon/ReloadBar/ImageReload"), 1);
}

TEST_F(NetHud, TheWeaponButtonAsksTheHostForTheNextWeaponAndShowsIt) {
    const Picture* gun = Icon();
    ASSERT_NE(gun, nullptr);
    m_hud->Require<Button>("Hud/Weapon/ButtonWeaponsChange").Clicked.Raise();
    ASSERT_TRUE(Until([&] { return Icon() != gun; }));
    EXPECT_EQ(Icon(), m_clients_player->Get<NetWeaponsManager>()->GetWeaponItem(1)->Icon());
    EXPECT_EQ(Shown("Weapon/TextAmmo"), "-/-");
    EXPECT_EQ(m_hosts_player->Get<NetWeaponsManager>()->GetCurrSlot(), 0) << "the host's player was not asked";
}

}  // namespace
