/*
 * Fires bullets, bolts and rockets from the host's player and checks whom they hurt, where they
 * end and what each device shows. Dummies record their hits through damage subscriptions, while
 * shots and effects are counted over the one world that both devices share. A shot that has
 * reached both therefore counts as two. Most tests wait for the hit and for the shot's end, then
 * settle, so that a wrong second hit would still be counted.
 */
#include "core/stats/take_damage.h"
#include "core/weapons/abstract_bullet.h"
#include "net/net_bullet.h"
#include "net/net_rocket.h"
#include "net_players_test.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"

namespace {

/// Shots that the host fires from his player at dummies far from everyone.
class NetProjectiles : public NetPlayers {
protected:
    void SetUp() override { Meet(); }

    /// A dummy that counts the packets that reach it.
    Object& Dummy(Vec2 position) {
        Object& dummy = Place("Prefabs/Arena/Dummy", position);
        m_hits.push_back(0);
        m_heard.push_back(dummy.Get<TakeDamage>()->DelegateOnDamage.Listen(
            [this, index = m_hits.size() - 1](const DamageBox&) { ++m_hits[index]; }));
        return dummy;
    }

    void Launch(std::string_view shot, Vec2 position, float angle) {
        AbstractBullet::Launch(Catalogue::Find<Template>(std::string(shot)), position, angle, m_packet, {},
                               m_hosts_player.Get());
    }

    template <class T>
    static int CountLive() {
        return static_cast<int>(World::FindAll<T>().size());
    }

    static int CountEffects(std::string_view name) {
        int count = 0;
        for (const Object* object : World::ActiveObjects()) {
            // Effects are told apart by the template they were made from; objects without one are
            // passed over.
            if (object->Origin() && object->Origin()->ResourceName() == name) ++count;
        }
        return count;
    }

    SharedDamage m_packet =
        std::make_shared<DamageBox>(DamageBox{.m_damage = 5, .m_object_damage = Constants::ObjectDamage::ENEMY});
    std::vector<int> m_hits;
    std::vector<Subscription> m_heard;
};

TEST_F(NetProjectiles, ABulletHurtsOnceOnTheHostAndEveryDeviceShowsTheHitWhereItEnds) {
    Dummy({40, 4});
    Launch("Prefabs/Net/Projectiles/Bullet", {37, 5}, 0);
    ASSERT_TRUE(Until([&] { return CountLive<NetBullet>() == 2; })) << "the host's shot and the client's copy";
    int most_blood = 0;
    ASSERT_TRUE(Until([&] {
        // Effects may be gone before the wait is over, so the highest count seen during the
        // polling is kept.
        most_blood = std::max(most_blood, CountEffects("Prefabs/Effects/BloodHit"));
        return m_hits[0] > 0 && CountLive<NetBullet>() == 0;
    }));
    Settle();
    EXPECT_EQ(m_hits[0], 1);
    EXPECT_EQ(most_blood, 3) << "the host's own, and one for each client half";
}

TEST_F(NetProjectiles, ABoltGoesThroughEveryBodyAndEndsAtTheFirstWall) {
    Dummy({40, 4});
    Dummy({43, 4});
    Place("Prefabs/Arena/Wall", {46, 6});
    Launch("Prefabs/Net/Projectiles/Bolt", {37, 5}, 0);
    // Waits on the farther dummy: the bolt flies from x 37 through those at 40 and 43, then meets
    // the wall at 46.
    ASSERT_TRUE(Until([&] { return m_hits[1] > 0 && CountLive<NetBulletBolt>() == 0; }));
    Settle();
    EXPECT_EQ(m_hits, (std::vector<int>{1, 1}));
}

TEST_F(NetProjectiles, ARocketThatFindsNothingEndsWithoutABlast) {
    Launch("Prefabs/Net/Projectiles/Rocket", {37, 30}, 90);
    // Seeing both copies first matters, because a count of 0 would also be true before the rocket
    // had appeared.
    ASSERT_TRUE(Until([&] { return CountLive<NetRocket>() == 2; }));
    ASSERT_TRUE(Until([&] { return CountLive<NetRocket>() == 0; }, 5));
    EXPECT_EQ(CountEffects("Prefabs/Effects/Explosion"), 0);
}

TEST_F(NetProjectiles, ARocketStopsSearchingWhenItsHostStops) {
    Launch("Prefabs/Net/Projectiles/Rocket", {37, 30}, 90);
    ASSERT_TRUE(Until([&] { return CountLive<NetRocket>() == 2; }));
    Wait(0.2);
    m_host->StopHost();
    // Behind a wall, so that the rocket would tell the others that it has lost it.
    const Vec2 rocket = World::FindAll<NetRocket>().front()->Owner().Position();
    // The dummy stands 2 above the rocket and the thin wall 1 above it, so the wall lies between
    // them.
    Dummy(rocket + Vec2(0, 2));
    Make("components: {BoxCollider: {size: [4, 0.2]}}").SetPosition(rocket + Vec2(0, 1));
    Wait(0.5);
    // The call's name would be in the log if the rocket had still tried to report its target.
    EXPECT_FALSE(Logged("RpcSetTarget"));
}

TEST_F(NetProjectiles, ARocketStrikesItsTargetOnceAndEveryDeviceSeesTheBlast) {
    Dummy({41, 4});
    Launch("Prefabs/Net/Projectiles/Rocket", {37, 5}, 0);
    int most_blasts = 0;
    ASSERT_TRUE(Until(
        [&] {
            most_blasts = std::max(most_blasts, CountEffects("Prefabs/Effects/Explosion"));
            return m_hits[0] > 0 && CountLive<NetRocket>() == 0;
        },
        5));
    Settle();
    // The direct strike and the blast could each deliver a packet, so a count of 1 shows that only
    // one of them did.
    EXPECT_EQ(m_hits[0], 1) << "the blast spares what the rocket struck";
    EXPECT_EQ(most_blasts, 3) << "the host's own, and one for each client half";
}

}  // namespace
