/*
 * Runs a host and its clients side by side and checks that what one device does shows on the
 * others: spawned objects and their fields, messages, commands, remote calls and motion. A test
 * typically starts a host, joins clients, waits until the connections or copies it needs exist,
 * acts on one device and polls another. Net ids match the two sides, since a remote client has its
 * own object for the host's one. The waits must come first, because the connections and copies
 * that are then dereferenced appear only as frames run.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/net_transform.h"
#include "platform/network/network_test.h"
#include "platform/scene/time.h"

namespace {

using Replication = NetworkTest;

std::uint32_t NetIdOf(const Object& object) { return object.Get<NetIdentity>()->NetId(); }

TEST_F(Replication, TheHostHasItsOwnClientHalfAndSpawnsTheSceneObjectsOnIt) {
    NetworkManager& host = Host();
    ASSERT_TRUE(Until([&] { return host.Client()->IsConnected(); }));
    Object& check = *host.Owner().Top().Find("Check");
    ASSERT_TRUE(check.IsActive());
    const Probe& probe = *check.Get<Probe>();
    EXPECT_TRUE(probe.IsServer());
    EXPECT_TRUE(probe.IsClient());
    // The object is on a server and a client at once, yet each start callback has run a single
    // time.
    EXPECT_EQ(probe.m_started_on_server, 1);
    EXPECT_EQ(probe.m_started_on_client, 1);
    // The host's client half looks up the very object the server spawned, not a copy of it.
    EXPECT_EQ(host.Client()->Find(probe.NetId()), &check);
}

TEST_F(Replication, AHostThatStopsCanHostAgainWithTheSameScene) {
    NetworkManager& host = Host();
    // The scene object outlives the stop, so this reference stays good through both sessions.
    const Probe& check = *host.Owner().Top().Find<Probe>("Check");
    ASSERT_NE(check.NetId(), 0u);
    host.StopHost();
    EXPECT_FALSE(check.IsServer());
    EXPECT_FALSE(check.IsClient());
    // Zero is the id of an object that is not spawned.
    EXPECT_EQ(check.NetId(), 0u);

    ASSERT_TRUE(host.StartHost());
    EXPECT_TRUE(check.IsServer());
    EXPECT_NE(check.NetId(), 0u);
    NetworkManager& client = Join(host);
    ASSERT_TRUE(Until([&] { return ProbeOf(client, check.NetId()); }));
}

TEST_F(Replication, ALateJoinerGetsEveryObjectWithItsFieldsAndThenFollowsTheirChanges) {
    NetworkManager& host = Host();
    Object& spawned = SpawnProbe(host, {2, -1});
    Probe& original = *spawned.Get<Probe>();
    original.m_count = 5;
    original.m_label = std::string("crate");
    // Frames pass before anyone joins, so the client has to get 5 and "crate" with the spawn and
    // not as later changes.
    Settle();

    NetworkManager& client = Join(host);
    const std::uint32_t id = NetIdOf(spawned);
    ASSERT_TRUE(Until([&] { return ProbeOf(client, id); }));
    Probe& copy = *ProbeOf(client, id);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.m_count.Get(), 5);
    EXPECT_EQ(copy.m_label.Get(), "crate");
    EXPECT_TRUE(copy.m_hooks.empty()) << "a spawn brings the values without their hooks";
    EXPECT_EQ(copy.Owner().Position(), Vec2(2, -1));
    EXPECT_TRUE(copy.IsClient());
    EXPECT_FALSE(copy.IsServer());
    EXPECT_FALSE(copy.IsOwned());

    // The client's own copy of the scene object is switched on with the host's values.
    Object& check = *client.Owner().Top().Find("Check");
    ASSERT_TRUE(Until([&] { return check.IsActive(); }));
    EXPECT_EQ(check.Get<Probe>()->m_label.Get(), "host");

    original.m_count = 7;
    ASSERT_TRUE(Until([&] { return copy.m_count.Get() == 7; }));
    // The copy was spawned with 5 already in place, so its first hook is the step from 5 to 7. The
    // original also recorded its own step from 0 to 5.
    EXPECT_THAT(copy.m_hooks, testing::ElementsAre(std::pair(5, 7)));
    EXPECT_THAT(original.m_hooks, testing::ElementsAre(std::pair(0, 5), std::pair(5, 7)))
        << "the host runs the hook at its own write, since its client half runs";

    host.Server()->Destroy(spawned);
    // From here on the reference to the copy must not be used, as its object has left the client.
    ASSERT_TRUE(Until([&] { return !ProbeOf(client, id); }));
}

TEST_F(Replication, APausedGameOrAVideoKeepsItsConnection) {
    NetworkManager& host = Host();
    NetworkManager& client = Join(host);
    Object& spawned = SpawnProbe(host);
    const std::uint32_t id = NetIdOf(spawned);
    ASSERT_TRUE(Until([&] { return ProbeOf(client, id); }));
    // Game time stands still from here, by its scale and by the hold. Until measures real time and
    // goes on running frames, so the value can get across only if the network does not wait for
    // game time.
    Time::SetScale(0);
    Time::Hold(true);
    spawned.Get<Probe>()->m_count = 9;
    ASSERT_TRUE(Until([&] { return ProbeOf(client, id)->m_count.Get() == 9; }));
    Time::Hold(false);
}

// A message type for this test. Write and Read must handle the fields in the same order, as the
// packet holds nothing that names them. Read accepts 1 to 3 for the number, while Write sends
// whatever is there, which lets the test send a message that its receiver refuses.
struct Greeting {
    static constexpr std::string_view kName = "Greeting";
    std::string m_text;
    std::int32_t m_times = 0;

    void Write(PacketWriter& out) const {
        out.String(m_text);
        out.I32(m_times);
    }
    void Read(PacketReader& in) {
        m_text = in.String();
        m_times = in.I32In(1, 3);
    }
};

TEST_F(Replication, AMessageReachesTheHostsHandlerWithItsSenderOrDropsItWhenBroken) {
    NetworkManager& host = Host();
    std::vector<std::pair<std::uint32_t, std::string>> heard;
    host.Server()->Handle<Greeting>(
        [&](NetConnection& from, const Greeting& greeting) { heard.emplace_back(from.Id(), greeting.m_text); });
    NetworkManager& client = Join(host);
    // The host's own client half is one of the two connections.
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 2 && client.Client()->IsConnected(); }));
    host.Client()->Send(Greeting{"from the host", 1});
    client.Client()->Send(Greeting{"hello", 2});
    ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
    // The host's own half comes first in the list and has id 0, so the joined client is at index
    // 1.
    const std::uint32_t client_id = host.Server()->Connections()[1]->Id();
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(0u, "from the host"), std::pair(client_id, "hello")));

    // Seven lies outside the 1 to 3 that Read accepts. The reader fails, the handler is not
    // called, and the sender loses its connection.
    client.Client()->Send(Greeting{"too often", 7});
    ASSERT_TRUE(Until([&] { return !client.IsClientActive(); }));
    EXPECT_EQ(heard.size(), 2u);
    // What is left is the host's own half.
    EXPECT_EQ(host.Server()->Connections().size(), 1u);
}

TEST_F(Replication, CommandsRunOnTheHostAndOnlyTheOwnerMaySendThem) {
    NetworkManager& host = Host();
    NetworkManager& client = Join(host);
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 2; }));
    // New connections go to the end of the list, so the last one is the client that has just
    // joined.
    NetConnection& remote = *host.Server()->Connections().back();
    Object& mine = SpawnProbe(host, {}, &remote);
    Object& theirs = SpawnProbe(host);
    ASSERT_TRUE(Until([&] { return ProbeOf(client, NetIdOf(mine)) && ProbeOf(client, NetIdOf(theirs)); }));
    Probe& my_copy = *ProbeOf(client, NetIdOf(mine));
    Probe& their_copy = *ProbeOf(client, NetIdOf(theirs));
    EXPECT_TRUE(my_copy.IsOwned());
    EXPECT_FALSE(their_copy.IsOwned());

    my_copy.m_add.Send(3);
    // The command changes the count on the host, and the client sees 3 when the field comes back
    // to it; waiting on the copy covers the whole round trip.
    ASSERT_TRUE(Until([&] { return my_copy.m_count.Get() == 3; }));
    EXPECT_EQ(mine.Get<Probe>()->m_count.Get(), 3);

    // The add goes out before the poke, and the test relies on that order: once the poke has run,
    // the add has had its turn too, so a count still at 0 means it was refused and is not merely
    // late.
    their_copy.m_add.Send(4);
    their_copy.m_poke.Send();
    ASSERT_TRUE(Until([&] { return theirs.Get<Probe>()->m_pokes == 1; })) << "one that needs no owner goes through";
    EXPECT_EQ(theirs.Get<Probe>()->m_count.Get(), 0);
    // A command without the right to it is dropped but does not cost the connection, unlike a
    // message that cannot be read.
    EXPECT_TRUE(client.Client()->IsConnected());
}

TEST_F(Replication, ARemoteCallRunsOnEveryClientTheHostsOwnHalfIncluded) {
    NetworkManager& host = Host();
    NetworkManager& first = Join(host);
    NetworkManager& second = Join(host);
    Object& spawned = SpawnProbe(host);
    const std::uint32_t id = NetIdOf(spawned);
    ASSERT_TRUE(Until([&] { return ProbeOf(first, id) && ProbeOf(second, id); }));

    spawned.Get<Probe>()->m_say.Send("boo");
    ASSERT_TRUE(
        Until([&] { return ProbeOf(first, id)->m_heard.size() == 1 && ProbeOf(second, id)->m_heard.size() == 1; }));
    // The host's half needs no wait of its own: it has heard the call by the time both remote
    // clients have.
    EXPECT_THAT(spawned.Get<Probe>()->m_heard, testing::ElementsAre("boo"));
    EXPECT_THAT(ProbeOf(second, id)->m_heard, testing::ElementsAre("boo"));

    // A field written just before a call has reached the client when the call runs.
    Probe& copy = *ProbeOf(first, id);
    spawned.Get<Probe>()->m_count = 6;
    spawned.Get<Probe>()->m_say.Send("six");
    ASSERT_TRUE(Until([&] { return copy.m_heard.size() == 2; }));
    // The probe notes its count at each call: 0 at "boo" and 6 at "six". A call that overtook the
    // field would show 0 twice.
    EXPECT_THAT(copy.m_count_at_calls, testing::ElementsAre(0, 6));

    // A client's call of its own does nothing: the host alone announces.
    ProbeOf(first, id)->m_say.Send("fake");
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a stray call time to show.
    Settle();
    EXPECT_THAT(ProbeOf(second, id)->m_heard, testing::ElementsAre("boo", "six"));
    TakeErrors();
}

TEST_F(Replication, AClientThatLeavesTakesItsPlayerFromEveryDevice) {
    NetworkManager& host = Host();
    NetworkManager& stayer = Join(host);
    NetworkManager& leaver = Join(host);
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 3; }));
    // The leaver joined last, so its connection is at the back; the host's own half and the stayer
    // come before it.
    NetConnection& connection = *host.Server()->Connections().back();
    Object& player = World::Instantiate(*Catalogue::Find<Template>("Prefabs/Net/Walker"), {1, 1});
    host.Server()->AddPlayerForConnection(connection, player);
    const std::uint32_t id = NetIdOf(player);
    ASSERT_TRUE(Until([&] { return ProbeOf(stayer, id) && ProbeOf(leaver, id); }));
    EXPECT_TRUE(ProbeOf(leaver, id)->IsLocalPlayer());
    EXPECT_EQ(ProbeOf(leaver, id)->m_started_as_local_player, 1);
    EXPECT_FALSE(ProbeOf(stayer, id)->IsLocalPlayer());
    // The client's local player is its own copy of the object, the one it also finds by the id.
    EXPECT_EQ(leaver.Client()->LocalPlayer(), &ProbeOf(leaver, id)->Owner());

    // The same call that stops a host also ends a device that is only a client.
    leaver.StopHost();
    ASSERT_TRUE(Until([&] { return !ProbeOf(stayer, id); }));
    EXPECT_EQ(host.Server()->Connections().size(), 2u);
}

TEST_F(Replication, MotionArrivesOnlyWhenItChangesAndIsShownGliding) {
    NetworkManager& host = Host();
    NetworkManager& client = Join(host);
    Object& mover = SpawnProbe(host);
    const std::uint32_t id = NetIdOf(mover);
    ASSERT_TRUE(Until([&] { return ProbeOf(client, id); }));
    Object& copy = ProbeOf(client, id)->Owner();

    // A steady walk to the right, a unit a second, with the gun turning and a turn round at the end.
    std::vector<float> seen;
    // The last step leaves the mover at 119 / 60, about 1.983, with the gun at 119 degrees.
    for (int frame = 0; frame < 120; ++frame) {
        mover.SetPosition({static_cast<float>(frame) / 60, 0});
        mover.Find("Gun")->SetLocalAngle(static_cast<float>(frame));
        Settle(1);
        seen.push_back(copy.Position().x);
    }
    mover.SetLocalScale({-1, 1});
    // The mirrored scale is the last change made, and 1.97 lies just short of the final place, so
    // both together mean that the walk has been followed to its end.
    ASSERT_TRUE(Until([&] { return copy.Position().x > 1.97f && copy.LocalScale().x < 0; }));
    EXPECT_NEAR(copy.Find("Gun")->LocalAngle(), 119, 0.1);
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "it never jumps back";
    // Twenty samples a second, but a new place in nearly every frame of sixty.
    std::ranges::sort(seen);
    // Showing each sample as it came would give about 40 places in these two seconds; more than 80
    // means the places between are filled in. Sorting first matters because unique removes only
    // neighbouring duplicates, and the check above does not stop the test when it fails.
    EXPECT_GT(std::ranges::distance(seen.begin(), std::ranges::unique(seen).begin()), 80);

    // Off again after standing still a while: it glides from where it stood, rather than leaping.
    Settle(60);
    const float stood = copy.Position().x;
    mover.SetPosition({3, 0});
    ASSERT_TRUE(Until([&] { return copy.Position().x != stood; }));
    // The copy stood near 1.98 and is bound for 3. In the first frame that shows movement it must
    // still be in the nearer half of the way.
    EXPECT_LT(copy.Position().x, 2.5f);
    // The glide has to end exactly on the target and not just close to it.
    ASSERT_TRUE(Until([&] { return copy.Position().x == 3; }));
}

// A crowd's motions of one frame are more than one datagram holds: every one of them still arrives.
TEST_F(Replication, EveryoneOfACrowdThatMovesAtOnceIsFollowed) {
    NetworkManager& host = Host();
    NetworkManager& client = Join(host);
    std::vector<Object*> crowd;
    for (int i = 0; i < 150; ++i) crowd.push_back(&SpawnProbe(host, {static_cast<float>(i), 0}));
    // A copy that has not arrived yet counts as not there, so the same check waits for the spawns
    // and later for the moves.
    const auto everyone_at = [&](float y) {
        return std::ranges::all_of(crowd, [&](Object* mover) {
            const Probe* copy = ProbeOf(client, NetIdOf(*mover));
            return copy && copy->Owner().Position() == Vec2(mover->Position().x, y);
        });
    };
    ASSERT_TRUE(Until([&] { return everyone_at(0); }));
    // All are moved before another frame runs, so their motions fall due together.
    for (Object* mover : crowd) mover->SetPosition({mover->Position().x, 2});
    EXPECT_TRUE(Until([&] { return everyone_at(2); }));
}

// A unit a second, sampled every third frame as twenty samples a second are; one sample is lost on the way and the
// next comes a frame late. The follower keeps its pace through the gap rather than stopping and then hurrying.
TEST_F(Replication, AFollowerGlidesOnThroughALostSample) {
    NetworkManager& host = Host();
    NetworkManager& client = Join(host);
    const std::uint32_t id = NetIdOf(SpawnProbe(host));
    ASSERT_TRUE(Until([&] { return ProbeOf(client, id); }));
    // The mover stands still on the host. Its copy is fed by hand below, which fixes exactly which
    // sample is lost and which is late.
    Settle(30);
    Object& copy = ProbeOf(client, id)->Owner();
    NetTransform& motion = *copy.Get<NetTransform>();

    const auto sample_of = [](int frame) {
        NetTransform::Sample sample;
        // A sample holds whole steps, not units: frame 30 is 0.5 units, divided by the step and
        // rounded to the nearest whole number.
        sample.m_position = {static_cast<int>(std::lround(frame / 60.0 / NetTransform::kPositionStep)), 0};
        return sample;
    };
    std::vector<float> shown;
    for (int frame = 0; frame < 60; ++frame) {
        // Samples come at frames 0, 3, 6 and so on. That of 21 is left out, and that of 24 is
        // heard at 25 with the place of 24, so seven frames pass after 18 without news instead of
        // three.
        if (frame % 3 == 0 && frame != 21 && frame != 24) motion.Hear(sample_of(frame), Time::RealNow());
        if (frame == 25) motion.Hear(sample_of(24), Time::RealNow());
        Settle(1);
        shown.push_back(copy.Position().x);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The true pace is 1/60 of a unit per frame. Up to 1.75 times that is let through as
        // smoothing; catching up on a missed sample in one frame would exceed it.
        EXPECT_LT(shown[i] - shown[i - 1], 1.75f / 60) << "a leap in frame " << i;
        EXPECT_GE(shown[i], shown[i - 1]) << "a step back in frame " << i;
    }
}

TEST_F(Replication, AnOwnerMovesWhatItOwnsAndTheOthersFollow) {
    NetworkManager& host = Host();
    NetworkManager& owner = Join(host);
    NetworkManager& other = Join(host);
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 3; }));
    Object& walker = World::Instantiate(*Catalogue::Find<Template>("Prefabs/Net/Walker"));
    // Index 1 is the client that joined first, the one called owner here; index 0 is the host's
    // own half.
    host.Server()->AddPlayerForConnection(*host.Server()->Connections()[1], walker);
    const std::uint32_t id = NetIdOf(walker);
    ASSERT_TRUE(Until([&] { return ProbeOf(owner, id) && ProbeOf(other, id); }));

    Object& mine = ProbeOf(owner, id)->Owner();
    // These changes are made on the owner's copy, so they must pass through the host to reach the
    // other client.
    mine.SetPosition({-4, 2.5f});
    mine.SetLocalScale({-1, 1});
    mine.Find("Sprites/SlotGuns")->SetLocalAngle(30);
    mine.Get<Animator>()->Play("Dead");
    Object& seen = ProbeOf(other, id)->Owner();
    ASSERT_TRUE(Until([&] { return seen.Position() == Vec2(-4, 2.5f) && seen.Get<Animator>()->State() == "Dead"; }));
    // Scale and angle get no wait of their own, so they must be there by the time the place and
    // the state are.
    EXPECT_LT(seen.LocalScale().x, 0);
    EXPECT_NEAR(seen.Find("Sprites/SlotGuns")->LocalAngle(), 30, 0.01);
    EXPECT_EQ(walker.Position(), Vec2(-4, 2.5f));
    EXPECT_EQ(walker.Get<Animator>()->State(), "Dead");

    // What the host says of it is not heard by its owner.
    walker.SetPosition({9, 9});
    Settle();
    EXPECT_EQ(ProbeOf(owner, id)->Owner().Position(), Vec2(-4, 2.5f));
}

}  // namespace
