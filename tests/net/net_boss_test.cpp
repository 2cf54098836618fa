/*
 * Runs a boss room on a host and a joined client inside one world, and checks that the fight is
 * decided on the host and shown on both. Each test loads the same room text into both devices'
 * trees, acts on the host's objects and reads the result on the client through the same paths.
 * Where the boss itself takes part, the test first waits for the client's boss to become active
 * and strips its colliders. Events are shared by both devices, so a kill counted once also shows
 * that the client's copy raised none of its own.
 */
#include <fmt/core.h>

#include "core/events.h"
#include "core/weapons/straight_bullet.h"
#include "drive/paths.h"
#include "level/bosses/simple_gun_boss.h"
#include "level/enemies/ai_zombie.h"
#include "net/net_boss_ai_1.h"
#include "net/net_enemy_stat.h"
#include "net/net_floor_test.h"
#include "platform/animation/animator.h"
#include "platform/graphics/fill_bar.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/scene/time.h"

namespace {

// The networked Boss and Wake start inactive and come to life with the network, which is why the
// tests wait for IsActive on the client. Brood has no such flag; its two points stand 3 to either
// side of it, at (20, 9) and (20, 3).
constexpr std::string_view kBossRoom = R"(
  Boss: { active: false, base: Prefabs/Net/Enemies/Boss, position: [14, 6] }
  Wake: { active: false, base: Prefabs/Net/Level/BossWakeZone, position: [4, 6], components: { NetBoss_1_Activate: { m_boss_ai_1: /Boss } } }
  Brood:
    position: [20, 6]
    components:
      NetBoss_1_RoarZombieActivator:
        m_enemys_easy: [Prefabs/Net/Enemies/Walker]
        m_enemys_medium: [Prefabs/Net/Enemies/Walker, Prefabs/Net/Enemies/Sprinter]
        m_enemys_hard: [Prefabs/Net/Enemies/Sprinter]
    children:
      Point1: { base: Prefabs/Level/RoarSpawnPoint, position: [0, 3] }
      Point2: { base: Prefabs/Level/RoarSpawnPoint, position: [0, -3] }
)";

class NetBoss : public NetFloorTest {
protected:
    // The result is dereferenced unchecked, so the path has to exist in that device's tree at the
    // moment of the call.
    static Object& In(const NetworkManager& device, std::string_view path) { return *device.Owner().Top().Find(path); }
    static NetBossAI_1& Brain(const NetworkManager& device) { return *In(device, "Boss").Get<NetBossAI_1>(); }

    /// What the host has spawned that carries a `T`.
    template <class T>
    static std::vector<const Object*> HostsSpawned(const NetworkManager& host) {
        std::vector<const Object*> found;
        // Tries each id in turn, so an object with an id of 2000 or more would be missed.
        // GetInChildren also accepts a `T` that sits on a child.
        for (std::uint32_t id = 1; id < 2000; ++id) {
            const Object* spawned = host.Server()->Find(id);
            if (spawned && spawned->GetInChildren<T>()) found.push_back(spawned);
        }
        return found;
    }
};

TEST_F(NetBoss, AHostsPlayerWakesItAndEveryDeviceGetsItsArmGunsShots) {
    NetworkManager& host = HostLevel(kBossRoom);
    NetworkManager& client = JoinLevel(host, kBossRoom);
    // A zone that has done its work leaves its scene for the pool.
    const Object& hosts_zone = In(host, "Wake");
    const Object& clients_zone = In(client, "Wake");
    // The client's zone has to be seen active first: the later wait for it to go inactive would
    // otherwise be met by a zone that had not come to life yet.
    ASSERT_TRUE(Until([&] { return In(client, "Boss").IsActive() && clients_zone.IsActive(); }));
    Ghost(In(client, "Boss"));
    // Connection 0 is the host's own client, so 1 is the joined one. The guest starts about 3.6
    // from the zone at (4, 6).
    const Object& guest = AddPlayer(host, 1, {2, 9});
    Wait(1);
    EXPECT_EQ(Brain(host).State(), BossAI_1::BossState::BEGIN) << "it sleeps until a player comes";

    Move(guest, {4, 6});
    ASSERT_TRUE(Until([&] { return !hosts_zone.IsActive() && !clients_zone.IsActive(); }));
    EXPECT_NE(Brain(host).State(), BossAI_1::BossState::BEGIN);
    EXPECT_EQ(Brain(client).State(), BossAI_1::BossState::BEGIN) << "a copy has no round of its own";
    Move(guest, {2, 9});

    ASSERT_TRUE(WaitUntil(8, [&] { return Brain(host).State() == BossAI_1::BossState::SHOOT_FOUR_ARM; }));
    const auto on_the_client = [&] {
        // A shot counts when the host still has it and the client knows the same net id, so six
        // have to exist on both devices at the same moment.
        return std::ranges::count_if(HostsSpawned<StraightBullet>(host), [&](const Object* shot) {
            return client.Client()->Find(shot->Get<NetIdentity>()->NetId()) != nullptr;
        });
    };
    ASSERT_TRUE(Until([&] { return on_the_client() >= 6; })) << "no fan of six reached the client";
}

TEST_F(NetBoss, ItDiesOnTheHostAndStaysToFallOnEveryDevice) {
    NetworkManager& host = HostLevel(kBossRoom);
    NetworkManager& client = JoinLevel(host, kBossRoom);
    ASSERT_TRUE(Until([&] { return In(client, "Boss").IsActive(); }));
    Ghost(In(client, "Boss"));
    // A dead enemy leaves its container at once.
    Object& boss = In(host, "Boss");
    const NetBossAI_1& brain = Brain(host);
    int kills = 0;
    const Subscription counted = events::KILL.Listen([&](int count) { kills += count; });
    boss.Get<TakeDamage>()->Damage({.m_damage = 1e6f, .m_object_damage = Constants::ObjectDamage::ENEMY});
    // Waiting on the client's brain means that the death has crossed the network before the host's
    // state and the kill count are read.
    ASSERT_TRUE(Until([&] { return Brain(client).IsDead(); }));
    EXPECT_TRUE(brain.IsDead());
    EXPECT_EQ(kills, 1);
    Settle();
    EXPECT_TRUE(boss.IsActive()) << "it plays its death out";
    EXPECT_TRUE(In(client, "Boss").IsActive());
}

TEST_F(NetBoss, ItsHealthShowsOverItOnEveryDeviceFromTheFirstHit) {
    NetworkManager& host = HostLevel(kBossRoom);
    NetworkManager& client = JoinLevel(host, kBossRoom);
    ASSERT_TRUE(Until([&] { return In(client, "Boss").IsActive(); }));
    Ghost(In(client, "Boss"));
    Settle();
    const FillBar& bar = *In(client, "Boss/HealthBar").Get<FillBar>();
    EXPECT_FALSE(bar.IsEnabled()) << "an unhurt boss shows no bar";

    Object& boss = In(host, "Boss");
    const StatValue& health = boss.Get<NetEnemyStat>()->m_health;
    boss.Get<TakeDamage>()->Damage({.m_damage = 1500, .m_object_damage = Constants::ObjectDamage::ENEMY});
    ASSERT_TRUE(Until([&] { return bar.IsEnabled(); }));
    EXPECT_LT(bar.Fill(), 1);
    // The expected fill is worked out from the host's health, so the client's bar is measured
    // against the original and not against the client's own stat.
    EXPECT_NEAR(bar.Fill(), health.CurrValue() / health.BaseValue(), 1e-4f);
}

TEST_F(NetBoss, ARoarBringsAWaveOnTheHostWhichEveryDeviceSeesAndWhichAttacksWithinThreeSeconds) {
    NetworkManager& host = HostLevel(kBossRoom);
    JoinLevel(host, kBossRoom);
    AddPlayer(host, 0, {2, 2});
    AddPlayer(host, 1, {2, 10});
    // The roar is broadcast directly, so no fight has to lead up to it. Both connections already
    // have a player for the wave to attack.
    events::Boss1Roar.Broadcast(40);
    ASSERT_TRUE(Until([] { return CountObjects("NetAIZombie") == 20; }, 6)) << "ten on the host, and their copies";
    // This is just past the three seconds allowed. The count of 20 above also keeps the loop below
    // from passing on an empty list.
    Wait(3.1);
    for (const Object* zombie : HostsSpawned<AIZombie>(host)) {
        EXPECT_EQ(zombie->Get<AIZombie>()->State(), AIZombie::StateAI::ATTACK_PLAYER);
    }
}

TEST_F(NetBoss, ItsArmGunsTurnAndItsTentaclesMoveOnEveryDeviceAsOnTheHost) {
    NetworkManager& host = HostLevel(kBossRoom);
    NetworkManager& client = JoinLevel(host, kBossRoom);
    ASSERT_TRUE(Until([&] { return In(client, "Boss").IsActive(); }));
    Ghost(In(client, "Boss"));
    const auto gun = [](const NetworkManager& device, int arm) -> Object& {
        return In(device, fmt::format("Boss/Gun_{}", arm));
    };
    std::array<float, 4> rest{};
    for (int arm = 1; arm <= 4; ++arm) {
        // Arms count from 1 and the array from 0. Arms 1 and 3 start with false, arms 2 and 4 with
        // true, so both values of the argument are covered.
        rest[arm - 1] = gun(host, arm).LocalAngle();
        gun(host, arm).Get<SimpleGunBoss>()->StartGunV2(arm % 2 == 0);
    }
    for (int look = 0; look < 3; ++look) {
        Wait(0.7);
        // With the clock stopped the host's guns stand, and the client's come to rest at the same angles.
        Time::SetScale(0);
        for (int arm = 1; arm <= 4; ++arm) {
            EXPECT_TRUE(Until([&] {
                // The remainder takes the short way round the circle: 0.05 against 359.95 differs
                // by -359.9, which becomes 0.1 and passes.
                return std::abs(std::remainder(gun(client, arm).LocalAngle() - gun(host, arm).LocalAngle(), 360.f)) <
                       0.2f;
            })) << "arm gun "
                << arm << " stands at " << gun(host, arm).LocalAngle() << " on the host, at "
                << gun(client, arm).LocalAngle() << " on the client";
        }
        Time::SetScale(1);
    }
    // Without this check, guns that stood still on both devices would agree at every look and
    // pass.
    EXPECT_GT(std::abs(std::remainder(gun(host, 1).LocalAngle() - rest[0], 360.f)), 5) << "the gun never swept";

    // A dead boss leaves its container on the host.
    const Animator& hosts_tentacles = *In(host, "Boss/Tentacles").Get<Animator>();
    const Animator& tentacles = *In(client, "Boss/Tentacles").Get<Animator>();
    // The client's tentacles are idle just before the hit, so the later "Dead" can only follow
    // from it.
    EXPECT_EQ(tentacles.State(), "Idle");
    In(host, "Boss").Get<TakeDamage>()->Damage({.m_damage = 1e6f, .m_object_damage = Constants::ObjectDamage::ENEMY});
    // The host's state is read with no wait, so it has to change within the Damage call; the
    // client's may take time to arrive.
    EXPECT_EQ(hosts_tentacles.State(), "Dead");
    EXPECT_TRUE(Until([&] { return tentacles.State() == "Dead"; })) << "the tentacles never thrashed on the client";
}

}  // namespace
