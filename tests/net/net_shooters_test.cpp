#include <gmock/gmock.h>

#include "net/net_floor_test.h"
#include "net/net_player_stat.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/resources/node.h"

namespace {

class NetShooters : public NetFloorTest {
protected:
    static const StatValue& Health(const Object& player) { return player.Get<NetPlayerStat>()->m_health; }
    /// A flash stands in the muzzle for a moment after each shot that the device is told of.
    static bool IsFlashing(Object& shooter) {
        const Object& muzzle = *shooter.Find("Sprites/GunSlot/Gun/Muzzle");
        return std::ranges::any_of(muzzle.Children(), [](const auto& child) { return child->IsActive(); });
    }

    /// The shooter fires on the host at a client's player: the host decides the hit, and both devices see the
    /// shot leave and show the same health after it.
    void ShootsTheGuest(std::string_view shooter) {
        NetworkManager& host = HostLevel();
        NetworkManager& client = JoinLevel(host);
        const Object& guest = AddPlayer(host, 1, {15, 6}, "Prefabs/NetHero");
        const Object& guests_own = *CopyOn(client, guest);
        ASSERT_TRUE(Until([&] { return Health(guest).CurrValue() > 0 && Health(guests_own).CurrValue() > 0; }));
        Settle();
        const float full = Health(guest).CurrValue();
        ASSERT_FLOAT_EQ(Health(guests_own).CurrValue(), full);

        Object& soldier = SpawnEverywhere(host, shooter, {6, 6});
        Object& copy = *CopyOn(client, soldier);
        bool flashed_on_host = false, flashed_on_client = false;
        const auto watch = [&] {
            flashed_on_host |= IsFlashing(soldier);
            flashed_on_client |= IsFlashing(copy);
        };
        ASSERT_TRUE(WaitUntil(12, [&] {
            watch();
            return Health(guest).CurrValue() < full;
        })) << "no shot hit";
        EXPECT_TRUE(Until([&] {
            watch();
            return flashed_on_host && flashed_on_client && Health(guests_own).CurrValue() == Health(guest).CurrValue();
        })) << "flashed on the host: "
            << flashed_on_host << ", on the client: " << flashed_on_client << "; health " << Health(guest).CurrValue()
            << " on the host, " << Health(guests_own).CurrValue() << " on the client";
        EXPECT_LT(Health(guests_own).CurrValue(), full);
    }
};

TEST_F(NetShooters, ASoldiersBulletHurtsAClientsPlayerAlikeOnBothDevices) {
    ShootsTheGuest("Prefabs/Net/Enemies/Soldier");
}

TEST_F(NetShooters, ARocketSoldiersRocketHurtsAClientsPlayerAlikeOnBothDevices) {
    ShootsTheGuest("Prefabs/Net/Enemies/RocketSoldier");
}

TEST_F(NetShooters, AShooterWhoseGunCannotTellTheOtherDevicesOfItsShotsIsRefused) {
    // A plain gun would fire on the host alone, unseen by everybody else.
    EXPECT_THAT(
        [&] {
            Make(R"(
base: Prefabs/Net/Enemies/Soldier
children:
  Sprites/GunSlot/Gun: { components: { NetGun: remove, Gun: { m_position_gun: Muzzle } } }
)");
        },
        testing::ThrowsMessage<AssetError>(testing::HasSubstr("needs a networked gun")));
}

}  // namespace
