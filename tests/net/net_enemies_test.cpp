/*
 * Checks networked enemies on a host and one or more clients: the host walks them, picks their
 * targets and takes their hits, while a client's copy follows and shows the outcome. Tests spawn
 * an enemy through the host, fetch the client's copy by its net id, act on the original and wait
 * for the copy to agree. Both devices live in one world and share its events, so object counts and
 * event counts cover the host and the client together.
 */
#include "core/events.h"
#include "drive/paths.h"
#include "net/net_ai_zombie.h"
#include "net/net_ai_zombie_random_behaviour.h"
#include "net/net_enemy_stat.h"
#include "net/net_floor_test.h"
#include "net/net_relay.h"
#include "platform/graphics/sprite.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/resources/catalogue.h"

namespace {

class NetEnemies : public NetFloorTest {
protected:
    // Takes the packet by value because it overwrites m_object_damage, whatever the caller put
    // there.
    static void Hurt(const Object& enemy, DamageBox packet) {
        packet.m_object_damage = Constants::ObjectDamage::ENEMY;
        enemy.Get<TakeDamage>()->Damage(packet);
    }
    // Returns a reference to the live stat, so a later read sees later hits; it must not be used
    // once the enemy is gone.
    static const StatValue& Health(const Object& enemy) { return enemy.Get<NetEnemyStat>()->m_health; }
    static bool IsAttacking(const Object& enemy) {
        return enemy.Get<AIZombie>()->State() == AIZombie::StateAI::ATTACK_PLAYER;
    }
};

TEST_F(NetEnemies, TheHostWalksAnEnemyAndTheClientShowsItWhereTheHostHasIt) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    // The player stands about 15.8 away from the walker's start, so the walker is left to wander
    // and its copy has a path to follow.
    AddPlayer(host, 0, {21, 10});
    const Object& walker = SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {6, 5});
    // CopyOn returns null when no copy arrives in its three seconds, and this dereference relies
    // on one having come. It also switches off the copy's colliders, so the two walkers do not
    // push each other.
    Object& copy = *CopyOn(client, walker);
    Wait(6);
    EXPECT_GT(Distance(walker.Position(), Vec2(6, 5)), 0.5f) << "the host's walker never wandered";
    ASSERT_TRUE(Until([&] { return Distance(copy.Position(), walker.Position()) < 0.3f; }));
    EXPECT_FALSE(IsAttacking(walker)) << "nobody was in sight";
    EXPECT_FALSE(copy.Get<NetAIZombie>()->Target());

    const NetworkManager& late = JoinLevel(host);
    const Object& late_copy = *CopyOn(late, walker);
    ASSERT_TRUE(Until([&] { return Distance(late_copy.Position(), walker.Position()) < 0.3f; }))
        << "a device that joins later finds it where it is";
}

TEST_F(NetEnemies, AHitOnTheHostSetsEveryDevicesHealthAndBarButShowsNoNumber) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    const Object& brute = SpawnEverywhere(host, "Prefabs/Net/Enemies/Brute", {6, 5});
    Object& copy = *CopyOn(client, brute);
    int numbers = 0;
    const Subscription counted = events::TxN.Listen([&](Vec2, std::string_view) { ++numbers; });
    const Sprite& bar = *copy.Find("HealthBar")->Get<Sprite>();
    EXPECT_FALSE(bar.IsEnabled()) << "a bar shows from the first hit";

    // Plasma meets the one armour, 8, like everything else: 108 of 600 are left.
    Hurt(brute, {.m_damage = 500, .m_type_damage = Constants::TypeDamage::PLASMA});
    ASSERT_TRUE(Until([&] { return Health(copy).CurrValue() < 600; }));
    // The armour takes 8 off the 500, so 492 of the 600 are lost.
    EXPECT_FLOAT_EQ(Health(brute).CurrValue(), 108);
    EXPECT_FLOAT_EQ(Health(copy).CurrValue(), 108);
    EXPECT_TRUE(bar.IsEnabled());
    // The bar shrinks by its scale: 108 / 600 leaves it 0.18 wide.
    EXPECT_NEAR(copy.Find("HealthBar")->LocalScale().x, 108.f / 600, 1e-4f) << "its width is 1";

    Hurt(copy, {.m_damage = 500});
    Settle();
    EXPECT_FLOAT_EQ(Health(brute).CurrValue(), 108) << "a client's copy takes no hits";
    EXPECT_EQ(numbers, 0);
}

TEST_F(NetEnemies, AHealthThatMakesNoSenseIsIgnored) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    Object& copy = *CopyOn(client, SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {6, 5}));
    // The call is invoked on the client's copy with hand-made arguments, so values can be tried
    // that the host's own health would not produce.
    NetComponent::Remote& set_hp = *copy.Get<NetRelay>()->Find("RpcSetHp");
    struct Case {
        float value, base, current;
    };
    // In turn: a negative value, a zero base, a negative base and a value above its base, each of
    // which leaves 40. The good pair, 12 of 40, comes last, because the rows before it expect an
    // untouched 40; it also shows that the call does work.
    for (const Case c : {Case{-5, 40, 40}, {10, 0, 40}, {10, -40, 40}, {60, 40, 40}, {12, 40, 12}}) {
        PacketWriter arguments;
        arguments.F32(c.value);
        arguments.F32(c.base);
        PacketReader in(arguments.Data());
        // Invoke reports success for the ignored pairs too, so only the health tells whether a
        // value was taken.
        ASSERT_TRUE(set_hp.Invoke(in));
        EXPECT_FLOAT_EQ(Health(copy).CurrValue(), c.current) << c.value << " of " << c.base;
        EXPECT_FLOAT_EQ(Health(copy).BaseValue(), 40);
    }
}

TEST_F(NetEnemies, AKillIsCountedOnceAndEveryDeviceThrowsItsOwnCoinsOnce) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    const Object& walker = SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {12, 6});
    CopyOn(client, walker);
    // The id is kept before the hit, since the walker may no longer be there to ask afterwards.
    const std::uint32_t id = walker.Get<NetIdentity>()->NetId();
    int kills = 0;
    const Subscription counted = events::KILL.Listen([&](int count) { kills += count; });
    const int coins_before = CountObjects("MoneyBonus");
    const int decals_before = CountObjects("DecalBloods");

    Hurt(walker, {.m_damage = 1000});
    ASSERT_TRUE(Until([&] { return !client.Client()->Find(id); })) << "the walker stayed on the client";
    // The host's own client half has to forget the walker as well.
    EXPECT_EQ(host.Client()->Find(id), nullptr);
    EXPECT_EQ(kills, 1);
    // Each device leaves a pool of blood and the remains once, and throws at least one bronze coin.
    EXPECT_EQ(CountObjects("DecalBloods") - decals_before, 4);
    EXPECT_GE(CountObjects("MoneyBonus") - coins_before, 2);
}

TEST_F(NetEnemies, AnEnemyThatIsHitByNoPlayerTurnsOnAnyConnectionsPlayerOnceThereIsOne) {
    NetworkManager& host = HostLevel();
    JoinLevel(host);
    const Object& far = SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {20, 10});
    // No player exists yet, so the hit has nobody to turn the walker on.
    Hurt(far, {.m_damage = 1});
    Settle(5);
    EXPECT_FALSE(IsAttacking(far)) << "neither connection has its player yet";

    const Object& hosts = AddPlayer(host, 0, {2, 2});
    const Object& guests = AddPlayer(host, 1, {2, 10});
    std::map<const Object*, int> chosen;
    // If the choice is even, one of the two players gets fewer than 8 of the 40 picks about once
    // in 24,000 runs, so the bounds below rarely fail by chance.
    for (int i = 0; i < 40; ++i) {
        const Object& walker = SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {20, 2});
        // Null stands for a hit with no player behind it, which leaves the walker to choose among
        // the connections' players.
        walker.Get<AIZombie>()->OnDamage(nullptr);
        if (const AbstractPlayerStat* target = walker.Get<AIZombie>()->Target()) ++chosen[&target->Owner()];
        // The cast is valid because SpawnEverywhere returned a non-const object. Destroying each
        // walker keeps the next one from starting on top of it.
        host.Server()->Destroy(const_cast<Object&>(walker));
    }
    EXPECT_GE(chosen[&hosts], 8);
    EXPECT_GE(chosen[&guests], 8);
    // The sum shows that each of the 40 walkers found a target and that none chose anyone else.
    EXPECT_EQ(chosen[&hosts] + chosen[&guests], 40);
}

TEST_F(NetEnemies, AnEnemyThatSeesAPlayerChasesAndBitesHimOnTheHost) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    const Object& guest = AddPlayer(host, 1, {12, 6});
    const Object& walker = SpawnEverywhere(host, "Prefabs/Net/Enemies/Walker", {6, 6});
    Object& copy = *CopyOn(client, walker);
    const StatValue& health = guest.Get<AbstractPlayerStat>()->m_health;
    // Health is read from the host's original of the guest, which is where bites are dealt.
    ASSERT_TRUE(WaitUntil(10, [&] { return health.CurrValue() < health.Value(); })) << "no bite landed";
    EXPECT_TRUE(IsAttacking(walker));
    EXPECT_EQ(&walker.Get<AIZombie>()->Target()->Owner(), &guest);
    EXPECT_FALSE(IsAttacking(copy)) << "a copy decides nothing";
    EXPECT_LT(Distance(copy.Position(), guest.Position()), 2.5f);
}

TEST_F(NetEnemies, AClownThatDiesBlowsUpOnEveryDevice) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    const Object& clown = SpawnEverywhere(host, "Prefabs/Net/Enemies/Clown", {12, 6});
    CopyOn(client, clown);
    int shakes = 0;
    const Subscription counted = events::Shake.Listen([&](float, float) { ++shakes; });
    Hurt(clown, {.m_damage = 1000});
    Settle();
    // It was not chasing anyone, so it only shows its blast: once on each device.
    EXPECT_EQ(shakes, 2);
}

TEST_F(NetEnemies, EveryNetworkedEnemyReachesTheClientAndLeavesEveryDeviceWhenItDies) {
    NetworkManager& host = HostLevel();
    NetworkManager& client = JoinLevel(host);
    for (const std::string& name : Catalogue::List("Prefabs/Net/Enemies", ".yaml")) {
        // Sleeping templates are what enemy creators are based on, and the boss stays active after
        // its death, so neither fits the check that an enemy leaves when it dies.
        if (name.find("/Sleeping/") != std::string::npos || name.ends_with("/Boss")) continue;
        const Object& enemy = SpawnEverywhere(host, name, {12, 6});
        const std::uint32_t id = enemy.Get<NetIdentity>()->NetId();
        const Object* copy = CopyOn(client, enemy);
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_NE(copy->Get<NetEnemyStat>(), nullptr) << name;
        Hurt(enemy, {.m_damage = 1e6f});
        EXPECT_TRUE(Until([&] { return !client.Client()->Find(id) && !host.Client()->Find(id); })) << name;
    }
}

}  // namespace
