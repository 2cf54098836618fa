/*
 * Checks networked furniture, spawners and level objectives: the host decides what happens and
 * each device shows it once. Most tests load the same objects into a host and a client, place or
 * move a player through his owner, and then compare the two trees or count events. The devices
 * share one world and one set of events, so a blast is heard three times: once for the host's
 * decision and once for the show on each device. Timed behaviour is checked from both sides, with
 * a look just before the moment and a wait past it.
 */
#include "core/events.h"
#include "drive/paths.h"
#include "level/enemies/ai_zombie.h"
#include "level/props/door.h"
#include "net/net_enemy_creator.h"
#include "net/net_enemy_stat.h"
#include "net/net_floor_test.h"
#include "net/net_relay.h"
#include "platform/input/virtual_input.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/scene/time.h"

namespace {

// The door is a plain object that each device has for itself, and only the switch is networked.
// Its lock refers to the door by path.
constexpr std::string_view kDoorAndSwitch = R"(
  Door: { base: Prefabs/Furniture/Door, position: [16, 2] }
  Switch: { active: false, base: Prefabs/Net/Furniture/Switch, position: [12, 3], components: { NetDoorLock: { m_door: /Door } } }
)";

// Tests that use up one of the two wait for the other to become active on a late joiner, as a sign
// that its level has come to life.
constexpr std::string_view kBarrelAndMine = R"(
  Barrel: { active: false, base: Prefabs/Net/Furniture/Barrel, position: [8, 6] }
  Mine: { active: false, base: Prefabs/Net/Furniture/Mine, position: [16, 6] }
)";

// A track that turns back at random at each of its points, and a bridge over to another from its middle: two
// devices that each ran their own saw would soon have it in different places.
constexpr std::string_view kSawTracks = R"(
  North:
    components: { WayPointsManager: { m_state: NOTLOOPED } }
    children:
      West: { base: Prefabs/Furniture/WayPoint, position: [4, 8], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT } } }
      Middle: { base: Prefabs/Furniture/WayPoint, position: [11, 8], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT, m_bridge: ../../South/Middle } } }
      East: { base: Prefabs/Furniture/WayPoint, position: [18, 8], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT } } }
  South:
    components: { WayPointsManager: { m_state: NOTLOOPED } }
    children:
      West: { base: Prefabs/Furniture/WayPoint, position: [4, 3], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT } } }
      Middle: { base: Prefabs/Furniture/WayPoint, position: [11, 3], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT, m_bridge: ../../North/Middle } } }
      East: { base: Prefabs/Furniture/WayPoint, position: [18, 3], components: { WayPoint: { m_state_way_point: RANDOM_MOVE_NEXT } } }
  Saw: { active: false, base: Prefabs/Net/Furniture/Saw, position: [4, 8] }
)";

class NetFurniture : public NetFloorTest {
protected:
    static Object& In(const NetworkManager& device, std::string_view path) { return *device.Owner().Top().Find(path); }
    static bool IsClosed(const NetworkManager& device) { return In(device, "Door").Get<Door>()->IsClose(); }
    // The button is held for one frame and seen released for another, so a second call counts as a
    // new press.
    void PressActivate() {
        VirtualInput::Press("Activate");
        Frames(1);
        VirtualInput::Release("Activate");
        Frames(1);
    }
    // Counts are kept under the event's address, so the event has to outlive the subscription.
    // Counting the same event twice in one test would double its number. The returned 0 carries no
    // meaning.
    int Count(const auto& event) {
        m_counted.push_back(event.Listen([this, &event](auto...) { ++m_counts[&event]; }));
        return 0;
    }
    // An event that was counted but not raised reads as 0, since the map creates its entry on
    // first use.
    int Heard(const auto& event) { return m_counts[&event]; }

    std::vector<Subscription> m_counted;
    std::map<const void*, int> m_counts;
};

TEST_F(NetFurniture, AnyDevicesPressTogglesTheDoorForEverybodyAndALateJoinerFindsItAsItIs) {
    NetworkManager& host = HostLevel(kDoorAndSwitch);
    NetworkManager& client = JoinLevel(host, kDoorAndSwitch);
    // Both devices' switches stand in one world here: only the client's hears the player.
    Ghost(In(host, "Switch"));
    const Object& guest = AddPlayer(host, 1, {12, 8});
    Move(guest, {12, 4});
    // The guest is moved on the client, and the host's original follows, so its arrival has to be
    // waited for before the press.
    ASSERT_TRUE(Until([&] { return Distance(guest.Position(), Vec2(12, 4)) < 0.01f; }));
    Settle(3);
    PressActivate();
    ASSERT_TRUE(Until([&] { return !IsClosed(host) && !IsClosed(client); }));
    // Leaves time for a second toggle to arrive, which would shut the door again.
    Settle();
    EXPECT_FALSE(IsClosed(host)) << "a press toggles it once";

    NetworkManager& late = JoinLevel(host, kDoorAndSwitch);
    ASSERT_TRUE(Until([&] { return In(late, "Switch").IsActive(); }));
    EXPECT_FALSE(IsClosed(late));
    // The late device's switch stands in the same place, and the guest's next press would reach it
    // as well as the client's.
    Ghost(In(late, "Switch"));

    PressActivate();
    ASSERT_TRUE(Until([&] { return IsClosed(host) && IsClosed(client) && IsClosed(late); }));
}

TEST_F(NetFurniture, ABarrelBlowsOnTheHostASecondAfterItsHealthRunsOutAndGoesFromEveryDevice) {
    NetworkManager& host = HostLevel(kBarrelAndMine);
    NetworkManager& client = JoinLevel(host, kBarrelAndMine);
    const Object& player = AddPlayer(host, 0, {9.5f, 6});
    const StatValue& health = player.Get<AbstractPlayerStat>()->m_health;
    Count(events::Shake);
    Object& barrel = In(host, "Barrel");
    Object& copy = In(client, "Barrel");
    ASSERT_TRUE(copy.IsActive());

    // The 50 would be more than enough if a client's copy passed its hits on.
    copy.Get<TakeDamage>()->Damage({.m_damage = 50});
    barrel.Get<TakeDamage>()->Damage({.m_damage = 19});
    // Longer than the one-second fuse, so a barrel lit by mistake would have blown by now.
    Wait(1.5);
    EXPECT_TRUE(barrel.IsActive()) << "only the host's hits count, and 19 of its 20 did not do it";

    // The twentieth point empties the barrel's health and lights the fuse: it still stands after
    // 0.9 seconds and is gone soon after one.
    barrel.Get<TakeDamage>()->Damage({.m_damage = 1, .m_object_damage = Constants::ObjectDamage::PLAYER});
    Wait(0.9);
    EXPECT_TRUE(barrel.IsActive());
    ASSERT_TRUE(Until([&] { return !barrel.IsActive() && !copy.IsActive(); }));
    EXPECT_EQ(Heard(events::Shake), 3) << "the host's blast, and its show on each device";
    const float lost = health.Value() - health.CurrValue();
    EXPECT_GT(lost, 0);
    // The test's figure has a circle at its feet and a trigger box for its body, so one blast can
    // reach it through both.
    EXPECT_LE(lost, 44) << "a blast reaches his feet and his body, once";

    NetworkManager& late = JoinLevel(host, kBarrelAndMine);
    // The mine was not touched. Once it is active, an inactive barrel means a spent one and not a
    // level that has yet to wake.
    ASSERT_TRUE(Until([&] { return In(late, "Mine").IsActive(); }));
    Settle();
    EXPECT_FALSE(In(late, "Barrel").IsActive()) << "a late joiner sees a barrel that is gone";
}

// Leaving a level stops the network first, and the level goes on while it fades.
TEST_F(NetFurniture, AFuseThatBurnsOutAfterTheHostHasStoppedSetsNothingOff) {
    NetworkManager& host = HostLevel(kBarrelAndMine);
    JoinLevel(host, kBarrelAndMine);
    In(host, "Barrel").Get<TakeDamage>()->Damage({.m_damage = 50});
    // Half of the fuse burns before the host stops, and the one-second wait below carries it past
    // its end.
    Wait(0.5);
    host.StopHost();
    // Counting starts only after the stop, so any shake heard belongs to the time when the device
    // no longer hosts.
    Count(events::Shake);
    Wait(1);
    EXPECT_EQ(Heard(events::Shake), 0) << "a device that no longer hosts decides no blast";
    EXPECT_FALSE(Logged("RpcBoom"));
}

TEST_F(NetFurniture, AMineGoesOffOnceUnderTheHostsFootAndNoPeerCanSetItOff) {
    NetworkManager& host = HostLevel(kBarrelAndMine);
    NetworkManager& client = JoinLevel(host, kBarrelAndMine);
    Object& mine = In(host, "Mine");
    Object& copy = In(client, "Mine");
    ASSERT_TRUE(copy.IsActive());
    Count(events::Shake);

    // What another device's request to set it off does on the host.
    PacketReader nothing({});
    // The request is accepted as a call and returns true, yet the mine has to stay and nothing may
    // shake.
    ASSERT_TRUE(mine.Get<NetRelay>()->Find("ServerBoom")->Invoke(nothing));
    Settle();
    EXPECT_TRUE(mine.IsActive());
    EXPECT_EQ(Heard(events::Shake), 0);

    const Object& one = AddPlayer(host, 0, {16, 3});
    const Object& two = AddPlayer(host, 1, {16, 9});
    // Both players step onto the mine from 3 away on opposite sides and end 0.1 to either side of
    // it, so a mine that fired once for each of them would show in the count.
    Move(one, {15.9f, 6});
    Move(two, {16.1f, 6});
    ASSERT_TRUE(Until([&] { return Distance(two.Position(), Vec2(16.1f, 6)) < 0.01f; }));
    ASSERT_TRUE(Until([&] { return !mine.IsActive() && !copy.IsActive(); }));
    Settle();
    EXPECT_EQ(Heard(events::Shake), 3) << "one blast, and its show on each device";
    for (const Object* player : {&one, &two}) {
        const StatValue& health = player->Get<AbstractPlayerStat>()->m_health;
        EXPECT_GT(health.CurrValue(), health.Value() - 44.1f) << "a mine's blast reaches feet and body, once";
    }

    NetworkManager& late = JoinLevel(host, kBarrelAndMine);
    // The barrel plays the part that the mine plays in the barrel's test: it shows that the late
    // level is awake.
    ASSERT_TRUE(Until([&] { return In(late, "Barrel").IsActive(); }));
    Settle();
    EXPECT_FALSE(In(late, "Mine").IsActive());
}

}  // namespace

namespace {

// Takes over the helpers of NetFurniture and gives the spawner tests a suite name of their own.
class NetSpawners : public NetFurniture {};

constexpr std::string_view kCreator = R"(
  Creator:
    base: Prefabs/Net/Enemies/Sleeping/Brute
    position: [18, 6]
    components: { BoxCollider: { size: [4, 4] }, NetEnemyCreator: { m_health: 250 } }
    children: { Figure: { base: Prefabs/Rigs/Enemies/Brute } }
)";

constexpr std::string_view kHorde = R"(
  Horde:
    base: Prefabs/Net/Furniture/HordeTrap
    position: [10, 6]
)";

// Counts originals and copies alike, so with one client each enemy shows up twice.
int Enemies() { return CountObjects("NetAIZombie"); }

/// The enemies that the host has spawned.
std::vector<const Object*> HostsEnemies(const NetworkManager& host) {
    std::vector<const Object*> found;
    // Looks at ids 1 to 199 and needs the stat on the object itself, not on a child. A client's
    // copies are left out because only the host's server is asked.
    for (std::uint32_t id = 1; id < 200; ++id) {
        const Object* spawned = host.Server()->Find(id);
        if (spawned && spawned->Get<NetEnemyStat>()) found.push_back(spawned);
    }
    return found;
}

TEST_F(NetSpawners, ACreatorLetsOneEnemyLooseOnTheHostWhichEveryDeviceSees) {
    NetworkManager& host = HostLevel(kCreator);
    JoinLevel(host, kCreator);
    // Each device's creator has gone to the top of its scene, as there is no enemy container here.
    const auto creators = [] {
        std::vector<const Object*> found;
        // Only the top level of the world is searched, which is where the creators have moved, so
        // they can no longer be found through a device's tree.
        for (const auto& top : World::Root().Children()) {
            if (top->Get<NetEnemyCreator>()) found.push_back(top);
        }
        return found;
    };
    ASSERT_EQ(creators().size(), 2u);
    for (const Object* creator : creators()) {
        EXPECT_TRUE(creator->Children().empty()) << "its figure only shows where it stands in the scene";
    }
    const Object& guest = AddPlayer(host, 1, {3, 6});
    const Object& hosts = AddPlayer(host, 0, {3, 8});
    Settle();
    EXPECT_EQ(Enemies(), 0);

    // Both walk in at once, and into both devices' creators.
    Move(guest, {18, 6});
    Move(hosts, {18.5f, 6});
    ASSERT_TRUE(Until([&] { return Enemies() == 2; }));
    // Gives the second player's entry, and the client's creator, time to spawn another enemy
    // before the count is taken again.
    Settle(30);
    EXPECT_EQ(Enemies(), 2) << "the host's brute and the client's copy of it";
    // An ASSERT, because `front` on an empty list is undefined.
    ASSERT_EQ(HostsEnemies(host).size(), 1u);
    const Object* brute = HostsEnemies(host).front();
    EXPECT_FLOAT_EQ(brute->Get<NetEnemyStat>()->m_health.CurrValue(), 250);
    // The creator's 250 has to replace the base value as well as the current one, so the brute
    // starts at full health.
    EXPECT_FLOAT_EQ(brute->Get<NetEnemyStat>()->m_health.BaseValue(), 250);
    EXPECT_EQ(std::ranges::count_if(creators(), [](const Object* creator) { return creator->IsActive(); }), 1)
        << "the host's creator retires, and a client's never fires";
}

TEST_F(NetSpawners, AHordeTrapPoursItsFiveZombiesOutOnEveryDeviceAndTheyAttackAtOnce) {
    NetworkManager& host = HostLevel(kHorde);
    JoinLevel(host, kHorde);
    Move(AddPlayer(host, 1, {3, 6}), {10, 6});
    // The wait is meant to run out: no zombie may appear in the first 0.9 seconds.
    ASSERT_TRUE(WaitUntil(0.9, [] { return Enemies() > 0; }) == false) << "it waits a second";
    ASSERT_TRUE(Until([] { return Enemies() == 10; }, 5));
    // Extra waiting after the tenth zombie shows that the trap stops at five.
    Settle(60);
    EXPECT_EQ(Enemies(), 10) << "five on the host, and a copy of each on the client";
    // Only the host's originals are asked for their state, since a client's copy makes no
    // decisions.
    for (const Object* zombie : HostsEnemies(host)) {
        EXPECT_EQ(zombie->Get<AIZombie>()->State(), AIZombie::StateAI::ATTACK_PLAYER);
    }
}

TEST_F(NetSpawners, TheKillAllObjectiveEndsTheLevelOnEveryDeviceAtItsFirstCountWhenNoEnemyIsLeft) {
    constexpr std::string_view kObjective = R"(
  Enemy: {}
  Arrow: {}
  Objective: { active: false, components: { NetIdentity: {}, NetTargetKillAllEnemy: {} } }
)";
    NetworkManager& host = HostLevel(kObjective);
    JoinLevel(host, kObjective);
    Count(events::NextLevel);
    // Half a second short of twenty, and the next wait ends half a second past it, so the first
    // count has to fall between the two.
    Wait(19.5);
    EXPECT_EQ(Heard(events::NextLevel), 0);
    Wait(1);
    // The host's own, its own client half's, and the client's.
    EXPECT_EQ(Heard(events::NextLevel), 3);
}

TEST_F(NetSpawners, TheBossObjectiveEndsTheLevelOnEveryDeviceThreeSecondsAfterTheBossDied) {
    constexpr std::string_view kObjective = R"(
  Objective: { active: false, components: { NetIdentity: {}, NetBossKill: {} } }
)";
    NetworkManager& host = HostLevel(kObjective);
    JoinLevel(host, kObjective);
    Settle();
    Count(events::NextLevel);
    // The test raises the event itself, so the level needs no boss. Both devices' objectives live
    // where it is heard, and a client that acted on it too would push the count past 3.
    events::BossIsDead.Broadcast();
    Wait(2.9);
    EXPECT_EQ(Heard(events::NextLevel), 0);
    ASSERT_TRUE(Until([&] { return Heard(events::NextLevel) == 3; }));
}

TEST_F(NetFurniture, ASawRidesItsTracksOnTheHostAndStandsWhereTheHostsDoesOnEveryDevice) {
    NetworkManager& host = HostLevel(kSawTracks);
    NetworkManager& client = JoinLevel(host, kSawTracks);
    const Object& saw = In(host, "Saw");
    const Object& copy = In(client, "Saw");
    ASSERT_TRUE(Until([&] { return copy.IsActive(); }));
    for (int look = 0; look < 4; ++look) {
        // The saw rides on between looks, so agreement is checked at four different moments of a
        // random path.
        Wait(4);
        // With the clock stopped the host's saw stands, and the copy comes to rest where the host last put it.
        Time::SetScale(0);
        EXPECT_TRUE(Until([&] { return Distance(copy.Position(), saw.Position()) < 0.02f; }))
            << "the host's saw stands at " << saw.Position().x << " " << saw.Position().y << ", the client's at "
            << copy.Position().x << " " << copy.Position().y;
        // The clock has to run again before the next Wait, or the saw would stay where it stopped.
        Time::SetScale(1);
    }
    // A saw that stayed at (4, 8) on both devices would pass each comparison above.
    EXPECT_GT(Distance(saw.Position(), Vec2(4, 8)), 0.5f) << "the saw never left its first point";
}

}  // namespace
