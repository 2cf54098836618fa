/*
 * Follows the two players through movement, damage, death, revival and the stats they bring with
 * them, comparing the host's copy of a player with the client's. Movement starts at a player's
 * owner and is copied to the other device, while health is changed on the host and copied back.
 * Both devices live in one process, so a check on the copy that was changed can follow at once,
 * and a check on the other has to wait with Until or Settle.
 */
#include "core/events.h"
#include "core/stats/take_damage.h"
#include "net/net_player_controller.h"
#include "net_players_test.h"
#include "platform/animation/animator.h"
#include "platform/input/virtual_input.h"
#include "platform/physics/body.h"

namespace {

DamageBox Bite(float damage) { return {.m_damage = damage, .m_object_damage = Constants::ObjectDamage::PLAYER}; }

TEST_F(NetPlayers, EachDeviceMovesAndAimsItsOwnPlayerAndSeesTheOther) {
    Meet();
    EXPECT_NE(m_client->Client()->LocalPlayer(), &On(*m_client, *m_hosts_player));
    EXPECT_EQ(NetPlayerStat::GetPlayerStat_ONE(), m_client->Client()->LocalPlayer()->Get<NetPlayerStat>())
        << "the device that came last is the one whose player is its own";
    const Vec2 hosts_start = m_hosts_player->Position();
    const Vec2 clients_start = m_clients_player->Position();

    VirtualInput::SetAxis("Horizontal", -1);
    VirtualInput::SetAxis("HFire", -0.5f);
    VirtualInput::SetAxis("VFire", 0.5f);
    Settle(40);
    VirtualInput::SetAxis("Horizontal", 0);
    // The walk is over, but the copies trail their owners; this lets them catch up to within the
    // 0.05 checked below.
    Settle(30);

    // Each owner moved his own copy, and the other device follows it.
    Object& clients_own = *m_client->Client()->LocalPlayer();
    EXPECT_LT(clients_own.Position().x, clients_start.x - 1);
    EXPECT_LT(m_hosts_player->Position().x, hosts_start.x - 1);
    EXPECT_NEAR(m_clients_player->Position().x, clients_own.Position().x, 0.05f);
    EXPECT_NEAR(On(*m_client, *m_hosts_player).Position().x, m_hosts_player->Position().x, 0.05f);
    // He faces left and aims up and to the left, here and there.
    EXPECT_EQ(clients_own.Get<NetPlayerController>()->GetEyeDir(), Constants::EyeDir::LEFT);
    // Facing left is a mirrored sprite, hence the negative scale.
    EXPECT_LT(m_clients_player->LocalScale().x, 0);
    EXPECT_NEAR(m_clients_player->Find("Sprites/SlotGuns")->Angle(), clients_own.Find("Sprites/SlotGuns")->Angle(), 1);
    // The fire sticks at -0.5 and 0.5 point 45 degrees above the horizontal, so 30 leaves room for
    // the aim to differ a little.
    EXPECT_GT(std::abs(clients_own.Find("Sprites/SlotGuns")->Angle()), 30);
    // And neither is pushed about on the device that does not own him.
    EXPECT_TRUE(On<Body>(*m_client, *m_hosts_player).IsKinematic());
    EXPECT_FALSE(clients_own.Get<Body>()->IsKinematic());
}

TEST_F(NetPlayers, TheHostDecidesHitsDeathAndRevivalAndEveryDeviceShowsThem) {
    Meet();
    Settle(40);  // past the first moments of invulnerability
    NetPlayerStat& on_host = *m_clients_player->Get<NetPlayerStat>();
    NetPlayerStat& own = On<NetPlayerStat>(*m_client, *m_clients_player);
    const float full = on_host.m_health.Value();
    // The hits of 10 below must leave him alive until the one that is meant to kill.
    ASSERT_GT(full, 30);
    EXPECT_EQ(own.m_health.CurrValue(), full);

    // A hit on the client's copy does nothing; the host's counts, and the owner's bar follows.
    own.Owner().Get<TakeDamage>()->Damage(Bite(10));
    Settle(5);
    EXPECT_EQ(on_host.m_health.CurrValue(), full);
    m_clients_player->Get<TakeDamage>()->Damage(Bite(10));
    // No wait is needed here, as the hit lands on the host's own copy; only the client's copy lags
    // behind.
    EXPECT_EQ(on_host.m_health.CurrValue(), full - 10);
    ASSERT_TRUE(Until([&] { return own.m_health.CurrValue() == full - 10; }));

    std::vector<std::uint32_t> deaths;
    // The event is shared by the whole process, so this one listener hears both devices and a
    // single death arrives twice. The subscription is held in a variable so that it lasts through
    // the wait.
    const Subscription heard = events::NetDestroyPlayer.Listen([&](std::uint32_t id) { deaths.push_back(id); });
    // He has 10 less than full by now, so a hit of the full amount is more than enough.
    m_clients_player->Get<TakeDamage>()->Damage(Bite(full));
    const std::uint32_t id = on_host.NetId();
    ASSERT_TRUE(Until([&] { return deaths.size() == 2 && own.IsDead(); })) << "each device's copy tells of it";
    EXPECT_EQ(deaths, (std::vector<std::uint32_t>{id, id}));
    EXPECT_TRUE(on_host.IsDead());

    // The dead neither walk nor shoot.
    const Vec2 where = own.Owner().Position();
    const int magazine = m_clients_player->Get<NetWeaponsManager>()->GetCurrMagazine();
    VirtualInput::SetAxis("Horizontal", 1);
    VirtualInput::Press("Shoot");
    Settle(30);
    VirtualInput::SetAxis("Horizontal", 0);
    VirtualInput::Release("Shoot");
    EXPECT_EQ(own.Owner().Position(), where);
    EXPECT_EQ(m_clients_player->Get<NetWeaponsManager>()->GetCurrMagazine(), magazine);
    EXPECT_EQ(own.Owner().Get<Animator>()->State(), "Dead");

    // His device revives him; the host then spares him for a while.
    events::NetRestartLife.Broadcast(id);
    EXPECT_EQ(own.m_health.CurrValue(), full) << "at once on his own device";
    ASSERT_TRUE(Until([&] { return !on_host.IsDead() && !own.IsDead(); }));
    EXPECT_EQ(on_host.m_health.CurrValue(), full);
    m_clients_player->Get<TakeDamage>()->Damage(Bite(10));
    EXPECT_EQ(on_host.m_health.CurrValue(), full);
}

TEST_F(NetPlayers, TheOwnersStatsAndNameReplaceThoseOfCreationAndABadOneIsRefused) {
    // Replaces the fixture's name before Meet, so that it is the one the client's player sends to
    // the host.
    Constants::NET_NAME_PLAYER = "Ännchen von Tharau, die mir gefällt";
    Meet();
    NetPlayerStat& on_host = *m_clients_player->Get<NetPlayerStat>();
    // A dot is the name he bears until his owner's has arrived.
    ASSERT_TRUE(Until([&] { return on_host.NamePlayer() != "."; }));
    // The first letter takes two bytes in UTF-8, so these 24 characters are 25 bytes; a cut by
    // bytes would lose the last one.
    EXPECT_EQ(on_host.NamePlayer(), "Ännchen von Tharau, die ") << "24 characters, not bytes";
    ASSERT_TRUE(
        Until([&] { return On<NetPlayerStat>(*m_client, *m_clients_player).NamePlayer() == on_host.NamePlayer(); }));

    const float health = on_host.m_health.BaseValue();
    on_host.LoadParamInServer(-5, 1, 1, "\xff\xfe");
    on_host.LoadParamInServer(std::numeric_limits<float>::infinity(), 1, 1, "x");
    // A health of 10 would be acceptable by itself; the one bad value beside it has the stats
    // refused together.
    on_host.LoadParamInServer(10, std::numeric_limits<float>::quiet_NaN(), 1, "x");
    EXPECT_EQ(on_host.m_health.BaseValue(), health);
    // Repeated so that the name checked next comes from the bytes that are not UTF-8, and not from
    // the "x" of the calls in between.
    on_host.LoadParamInServer(-5, 1, 1, "\xff\xfe");
    EXPECT_EQ(on_host.NamePlayer(), "Player");
    on_host.LoadParamInServer(250, 4, 3000, "Bo");
    EXPECT_EQ(on_host.m_health.BaseValue(), 250);
    // Accepted stats also refill him: the current health equals the new full value, not the old
    // one.
    EXPECT_EQ(on_host.m_health.CurrValue(), on_host.m_health.Value());
    EXPECT_EQ(on_host.m_armor.BaseValue(), 4);
}

}  // namespace
