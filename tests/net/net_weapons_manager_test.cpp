/*
 * Follows the weapons of a client's player on two devices in one process: the host's copy through
 * OnHost() and the client's through Own(). Requests leave the client as events or messages, the
 * host changes slots, magazines and reserves, and the tests poll until the client's copy agrees.
 * The loadout is read from Settings, so Carry has to come before Meet, and Meet before anything
 * that touches a player.
 */
#include <fmt/core.h>

#include <climits>

#include "core/events.h"
#include "core/stats/take_damage.h"
#include "net/net_ammo_box.h"
#include "net/net_bullet.h"
#include "net/net_guns.h"
#include "net/net_health.h"
#include "net/weapon_net_messages.h"
#include "net_players_test.h"
#include "platform/input/virtual_input.h"
#include "platform/services/settings.h"

namespace {

class NetWeapons : public NetPlayers {
protected:
    /// Both players carry these, and start with the first.
    void Carry(std::array<std::string_view, 3> weapons) {
        // The slot number goes into the key, so slot 2 is stored under "pl_1weapon_name_slot2" and
        // its level, here 1, under "pl_1weapon_level_slot2".
        for (int slot = 0; slot < 3; ++slot) {
            Settings::SetString(fmt::format("pl_1weapon_name_slot{}", slot), std::string(weapons[slot]));
            Settings::SetInt(fmt::format("pl_1weapon_level_slot{}", slot), 1);
        }
    }

    NetWeaponsManager& OnHost() { return *m_clients_player->Get<NetWeaponsManager>(); }
    NetWeaponsManager& Own() { return On<NetWeaponsManager>(*m_client, *m_clients_player); }

    /// Holds the fire button for so many frames, and tells the least that the host's magazine held meanwhile.
    int Fire(int frames) {
        // The magazine is read after each frame because a reload may fill it again before the
        // button is released, which would hide the low point. Starting from INT_MAX lets the first
        // reading replace it; with no frames INT_MAX itself comes back.
        int least = INT_MAX;
        VirtualInput::Press("Shoot");
        for (int frame = 0; frame < frames; ++frame) {
            Settle(1);
            least = std::min(least, OnHost().GetCurrMagazine());
        }
        VirtualInput::Release("Shoot");
        return least;
    }

    // Both devices keep their objects in the same World, so a search finds the host's shots and
    // the client's copies together, and IsServer tells them apart.
    static int CountCopies(bool on_host) {
        int count = 0;
        for (const NetBullet* shot : World::FindAll<NetBullet>()) count += shot->IsServer() == on_host ? 1 : 0;
        return count;
    }
};

TEST_F(NetWeapons, ADeviceWithoutALoadoutCarriesThreePistolsAndSwitchesRoundThem) {
    Meet();
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(OnHost().GetWeaponItem(slot), nullptr);
        EXPECT_EQ(OnHost().GetWeaponItem(slot)->Name(), "MIP350");
        EXPECT_EQ(OnHost().GetMagazine(slot), OnHost().GetWeaponItem(slot)->GetClipSize());
        EXPECT_EQ(OnHost().GetAmmo(slot), NetWeaponsManager::NetStartAmmo(Constants::TypeWeapon::SMG));
    }
    EXPECT_EQ(Own().GetCurrAmmoText(), "30/150");
}

TEST_F(NetWeapons, EveryDeviceHoldsTheGunOfTheWeaponThatTheHostSwitchedTo) {
    Carry({"MIP350", "null", "Knife"});
    Meet();
    std::vector<std::string> icons;
    const Subscription heard = events::CurrGunChanged.Listen(
        [&](WeaponItem* item, Constants::TypePlayer) { icons.push_back(item ? item->Name() : "hands"); });
    // The name "null" leaves the slot empty, but switching still stops there instead of passing on
    // to the knife.
    EXPECT_EQ(OnHost().GetWeaponItem(1), nullptr);

    events::NetNextWeapons.Broadcast(Own().NetId());
    ASSERT_TRUE(Until([&] { return OnHost().GetCurrSlot() == 1; }));
    EXPECT_EQ(OnHost().GetCurrWeapoItem(), nullptr);
    EXPECT_TRUE(OnHost().GetGunTransform()->Children().empty()) << "an empty slot holds no gun on the host";
    Settle();
    EXPECT_EQ(Own().GetGunTransform()->Children().size(), 1u) << "and the others keep showing the last one";
    // The dashes stand both for an empty slot and, further down, for the knife, which uses no
    // cartridges.
    EXPECT_EQ(Own().GetCurrAmmoText(), "-/-");

    events::NetNextWeapons.Broadcast(Own().NetId());
    ASSERT_TRUE(Until([&] { return Own().GetCurrWeapoItem() && Own().GetCurrWeapoItem()->Name() == "Knife"; }));
    const Object& knife = *Own().GetGunTransform()->Children().front();
    EXPECT_NE(knife.Get<NetSteelArms>(), nullptr);
    EXPECT_EQ(icons.back(), "Knife") << "the client's own button shows it";
    EXPECT_EQ(Own().GetCurrAmmoText(), "-/-");

    events::NetNextWeapons.Broadcast(Own().NetId());
    ASSERT_TRUE(Until([&] { return OnHost().GetCurrSlot() == 0; })) << "after the last slot comes the first";
}

TEST_F(NetWeapons, TheHostFiresCountsAndReloadsAndEveryDeviceSeesTheShots) {
    Meet();
    std::vector<float> reloads;
    const Subscription heard =
        events::ReloadWeapons.Listen([&](float seconds, Constants::TypePlayer) { reloads.push_back(seconds); });
    const int full = OnHost().GetCurrMagazine();

    Fire(10);
    EXPECT_LT(OnHost().GetCurrMagazine(), full);
    EXPECT_GT(CountCopies(true), 0);
    ASSERT_TRUE(Until([&] { return CountCopies(false) > 0; })) << "the shots fly on the client too";
    // Both magazines must agree before the shots are counted, or the client's later check against
    // a full one could pass on an old value.
    ASSERT_TRUE(Until([&] { return Own().GetCurrMagazine() == OnHost().GetCurrMagazine(); }));

    // The reload button asks the host, who moves cartridges from the reserve.
    const int fired = full - OnHost().GetCurrMagazine();
    events::Pl1Reload.Broadcast();
    ASSERT_TRUE(Until([&] { return Own().IsReload(); }));
    const float seconds = OnHost().GetCurrWeapoItem()->GetReloadSpeed();
    Wait(seconds + 0.1);
    ASSERT_TRUE(Until([&] { return Own().GetCurrMagazine() == full; }));
    // What fills the magazine is taken from the reserve: with 150 in reserve and, say, 3 shots
    // fired, 147 remain.
    EXPECT_EQ(OnHost().GetCurrAmmo(), NetWeaponsManager::NetStartAmmo(Constants::TypeWeapon::SMG) - fired);
    EXPECT_FALSE(reloads.empty());
    EXPECT_FLOAT_EQ(reloads.front(), seconds);

    // A full magazine is not reloaded.
    reloads.clear();
    events::Pl1Reload.Broadcast();
    // Something that must not happen cannot be polled for, so the devices get time in which a
    // wrongly started reload would be heard.
    Settle();
    EXPECT_TRUE(reloads.empty());
}

TEST_F(NetWeapons, SwitchingSlotsInTheMiddleOfAReloadAbandonsItEverywhere) {
    Meet();
    Fire(10);
    ASSERT_TRUE(Until([&] { return Own().GetCurrMagazine() == OnHost().GetCurrMagazine(); }));
    // Noted before the reload begins, so that any cartridge moved by the abandoned reload would
    // show as a difference at the end.
    const int magazine = OnHost().GetCurrMagazine();
    const int reserve = OnHost().GetCurrAmmo();
    events::Pl1Reload.Broadcast();
    ASSERT_TRUE(Until([&] { return Own().IsReload(); }));
    events::NetNextWeapons.Broadcast(Own().NetId());
    ASSERT_TRUE(Until([&] { return !Own().IsReload() && Own().GetCurrSlot() == 1; }));
    EXPECT_FALSE(OnHost().IsReload());
    // The wait outlasts a whole reload, so one that was still running would have finished. All
    // slots hold the same pistol without a loadout, so the time read from slot 1 also holds for
    // slot 0.
    Wait(OnHost().GetCurrWeapoItem()->GetReloadSpeed() + 0.1);
    EXPECT_EQ(OnHost().GetMagazine(0), magazine);
    EXPECT_EQ(OnHost().GetAmmo(0), reserve);
}

TEST_F(NetWeapons, ABurstEndsWithTheMagazineAndTheLastCartridgeStartsAReload) {
    Carry({"NETBURST", "NETBURST", "NETBURST"});
    Meet();
    ASSERT_EQ(OnHost().GetCurrMagazine(), 4);
    // Forty frames are enough to empty a magazine of 4. A burst that went on past the last
    // cartridge would bring the least below 0.
    const int least = Fire(40);
    EXPECT_EQ(least, 0) << "never below nothing";
    // No reload was asked for here, so the magazine can only be full again because running empty
    // started one.
    ASSERT_TRUE(Until([&] { return OnHost().GetCurrMagazine() == 4 && !OnHost().IsReload(); }));
}

TEST_F(NetWeapons, PickupsServeEachDevicesOwnPlayerWithinHisCaps) {
    Carry({"Ps_7", "Knife", "ARG-15"});
    Meet();
    // The rest of the test acts through this static lookup, so it is first made sure that it leads
    // to the client's player and not to the host's.
    NetWeaponsManager& own = *NetWeaponsManager::GetWeaponMG();
    ASSERT_EQ(&own, &Own()) << "the client's player is the device's own here";
    std::vector<std::string> texts;
    const Subscription heard = events::TxGL.Listen([&](Vec2, std::string_view text) { texts.emplace_back(text); });

    Object& box = Make(R"(
tag: Zone
components:
  NetAmmoBox: {}
)");
    box.Get<NetAmmoBox>()->player_collision(own);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "PISTOL + 100\nRIFLE + 120\n");
    // The rifle in slot 2 began with 120 and the box adds 120, which makes 240; the pistol goes
    // from 100 to 200 in the same way.
    ASSERT_TRUE(Until([&] { return OnHost().GetAmmo(2) == 240; }));
    EXPECT_EQ(OnHost().GetAmmo(0), 200);
    EXPECT_EQ(OnHost().GetAmmo(1), 0) << "a knife takes no cartridges";
    EXPECT_EQ(m_hosts_player->Get<NetWeaponsManager>()->GetAmmo(0), 100) << "the host's player got nothing";

    // The host caps what it is asked for, and ignores what is less than nothing.
    own.AddAmmo(0, INT_MAX);
    own.AddAmmo(2, -500);
    // The 200 held plus INT_MAX does not fit into an int; the pistol's reserve must end at its cap
    // of 350.
    ASSERT_TRUE(Until([&] { return OnHost().GetAmmo(0) == 350; }));
    Settle();
    EXPECT_EQ(OnHost().GetAmmo(2), 240);

    // A health pack heals the own player, up to his most; a negative one is ignored.
    Settle(40);
    NetPlayerStat& stat = *m_clients_player->Get<NetPlayerStat>();
    // This is the host's copy of the stat. The damage is dealt to it directly, while the healing
    // is asked for through the device's own player.
    const float most = stat.m_health.Value();
    m_clients_player->Get<TakeDamage>()->Damage({.m_damage = 50, .m_object_damage = Constants::ObjectDamage::ALL});
    NetPlayerStat::GetPlayerStat_ONE()->AddHealth(-100);
    NetPlayerStat::GetPlayerStat_ONE()->AddHealth(30);
    // 50 lost and 30 healed leaves 20 missing; the -100 in between must not count.
    ASSERT_TRUE(Until([&] { return stat.m_health.CurrValue() == most - 20; }));
    // Another 30 on top of most - 20 would come to most + 10, so this one has to stop at the cap.
    NetPlayerStat::GetPlayerStat_ONE()->AddHealth(30);
    ASSERT_TRUE(Until([&] { return stat.m_health.CurrValue() == most; }));
    ASSERT_TRUE(Until([&] { return NetPlayerStat::GetPlayerStat_ONE()->m_health.CurrValue() == most; }));
}

TEST_F(NetWeapons, TheHostIgnoresALoadoutThatNamesNoWeaponOrSlot) {
    Meet();
    using Message = NetWeaponsManager::WeaponNetMessage;
    // The slots run from 0 to 2, so 5 and -1 lie outside on either side. The other two messages
    // name a valid slot, but one gives a path instead of a plain name and the other a weapon that
    // does not exist.
    for (const Message& message : {Message{0, "../Weapons/Knife", 1}, Message{5, "Knife", 1}, Message{-1, "Knife", 1},
                                   Message{1, "NOTHING", 1}}) {
        m_client->Client()->Send(message);
    }
    m_client->Client()->Send(NetWeaponsManager::WeaponCurrentNetMessage{7});
    Settle();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(OnHost().GetWeaponItem(slot)->Name(), "MIP350");
    EXPECT_EQ(OnHost().GetCurrSlot(), 0);
    // A refused message is dropped without costing the sender its connection.
    EXPECT_TRUE(m_client->Client()->IsConnected());
}

}  // namespace
