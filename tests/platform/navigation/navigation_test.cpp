/*
 * Walks agents through two walled rooms and checks arrival times, partial paths, pushes and the
 * behaviour of crowds. The fixture builds the walls twice from one list, as colliders for the
 * bodies and as holes in the navigation floor, so both agree on where one can walk. Tests then set
 * destinations and let simulated time pass. The limits on time and distance follow from the
 * agents' speed of 3.5 and the bodies' radius of 0.35.
 */
#include "platform/navigation/navigation.h"

#include <fmt/core.h>

#include <set>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/engine_test.h"

namespace {

/// Two rooms, 20 by 20, on either side of a wall at x = 0 to 1 whose doorway is at y = -1 to 2.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // The first two pieces are the wall between the rooms and leave the doorway open; the
        // other four close the outside.
        const std::vector<Rect> walls{{{0, -10}, {1, -1}},   {{0, 2}, {1, 10}},       {{-21, -11}, {22, -10}},
                                      {{-21, 10}, {22, 11}}, {{-21, -11}, {-20, 11}}, {{21, -11}, {22, 11}}};
        Object& solid = Make("layer: Static Environment");
        for (const Rect& wall : walls) solid.Add<BoxCollider>(wall);
        Navigation::Get().SetFloor({{-21, -11}, {22, 11}}, walls);
    }

    Object& Feet(std::string_view layer, Vec2 at, float radius = 0.35f) {
        return Make(fmt::format(
            "{{layer: {}, position: [{}, {}], components: {{Body: {{damping: 12}}, CircleCollider: {{radius: {}}}}}}}",
            layer, at.x, at.y, radius));
    }
    NavAgent& Zombie(Vec2 at) { return Feet("Enemy", at).Add<NavAgent>(); }
    // Fills the doorway exactly, so while it is enabled there is no way between the rooms.
    NavObstacle& Door() { return Make("{}").Add<NavObstacle>(Rect{{0, -1}, {1, 2}}); }

    std::vector<NavAgent*> Horde() {
        std::vector<NavAgent*> horde;
        horde.reserve(40);
        // Five columns and eight rows, one unit apart: x from -10 to -6, y from -4 to 3.
        for (int i = 0; i < 40; ++i) horde.push_back(&Zombie(Vec2(-10 + i % 5, -4 + i / 5)));
        return horde;
    }

    bool Arrives(const NavAgent& agent, double seconds) {
        // Reads the agent's destination, so one must have been set before.
        return WaitUntil(seconds, [&] { return Distance(agent.Owner().Position(), *agent.Destination()) < 0.1f; });
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundTheWallAtItsSpeedWithOrWithoutABody) {
    for (NavAgent* agent : {&Zombie({-3, 6}), &Make("position: [-3, 6]").Add<NavAgent>()}) {
        agent->SetDestination({4, 6});
        Wait(0.5);
        EXPECT_NEAR(Length(agent->Velocity()), 3.5, 0.05);
        // After 3 seconds at 3.5 the agent has gone at most 10.5 of the 12 units. One more second
        // allows 14, which is enough.
        EXPECT_FALSE(Arrives(*agent, 2.5)) << "the way is 12 units long";
        EXPECT_TRUE(Arrives(*agent, 1));
        Wait(0.5);
        EXPECT_EQ(agent->Velocity(), Vec2{});
        agent->Owner().Destroy();
    }
}

TEST_F(NavigationTest, AStoppedAgentIsBlastedAsideButNotThroughAWallAndWalksOnWhenResumed) {
    NavAgent& agent = Zombie({-5, 6});
    Body& body = *agent.Owner().Get<Body>();
    agent.SetDestination({4, 6});
    agent.Stop();
    body.ApplyForce({1200, 0});
    Wait(1);
    // Even when stopped, the agent gives way to the force: it slides 2 units, until damping ends
    // the motion.
    EXPECT_NEAR(agent.Owner().Position().x, -3, 0.05);

    agent.Resume();
    // At y = 6 the wall is solid from x = 0, so however strong the push, the agent has to stay on
    // the left side.
    body.ApplyImpulse({90, 0});
    Wait(0.3);
    EXPECT_LT(agent.Owner().Position().x, 0);
    EXPECT_TRUE(Arrives(agent, 4));
}

TEST_F(NavigationTest, ThePartialFlagIsNeverStale) {
    NavObstacle& door = Door();
    NavAgent& agent = Zombie({-3, 0});
    agent.SetDestination({4, 0});
    // No frame passes between the new destination and this question, so the answer can't be one
    // left from before.
    EXPECT_TRUE(agent.IsPathPartial());
    EXPECT_TRUE(Navigation::FindPath({-3, 0}, {4, 0}).m_is_partial);
    Wait(2);
    EXPECT_LT(agent.Owner().Position().x, 0);

    // A player of radius 0.35 who touches the wall at x = 0 has his centre here. Such a place must
    // count as reachable.
    agent.SetDestination({-0.35f, 5});
    EXPECT_FALSE(agent.IsPathPartial()) << "a player may lean on a wall";
    agent.SetDestination({4, 0});
    door.SetEnabled(false);
    EXPECT_FALSE(agent.IsPathPartial());
    EXPECT_TRUE(Arrives(agent, 2));

    door.SetEnabled(true);
    agent.Owner().SetPosition({-9, 0});
    EXPECT_TRUE(agent.IsPathPartial());
    agent.Owner().SetActive(false);
    // Stopping an inactive agent leaves no trace: once active again, it is neither stopped nor on
    // a partial path.
    agent.Stop();
    agent.Owner().SetActive(true);
    EXPECT_FALSE(agent.IsPathPartial());
    EXPECT_FALSE(agent.IsStopped());
}

TEST_F(NavigationTest, ABossKeepsItsDistanceAndLearnsWhenItCanGetNoNearer) {
    // The doorway is 3 units wide. A radius of 1.2 needs 2.4 and fits; 1.6 needs 3.2 and doesn't.
    EXPECT_FALSE(Navigation::FindPath({-5, 0}, {5, 0}, 1.2f).m_is_partial);
    EXPECT_TRUE(Navigation::FindPath({-5, 0}, {5, 0}, 1.6f).m_is_partial);

    NavAgent& boss = *Make("{position: [-5, 6], components: {NavAgent: {radius: 1.2}}}").Get<NavAgent>();
    boss.SetDestination({-0.5f, 6});
    EXPECT_FALSE(boss.IsPathPartial());
    // With radius 1.2 the boss can't get past x = -1.2, though its goal is at -0.5. The path turns
    // partial only on the way, when it can come no nearer.
    EXPECT_TRUE(WaitUntil(2, [&] { return boss.IsPathPartial(); }));
    EXPECT_NEAR(boss.Owner().Position().x, -1.2, 0.1);
}

TEST_F(NavigationTest, AgentsPassHeadOnAndComeApartFromOneSpot) {
    const std::array agents{&Zombie({-15, 0}), &Zombie({-5, 0}), &Zombie({-15, 5}), &Zombie({-15, 5})};
    for (NavAgent* agent : agents)
        agent->SetDestination({-20 - agent->Owner().Position().x, agent->Owner().Position().y});
    Wait(2);
    EXPECT_GT(Distance(agents[2]->Owner().Position(), agents[3]->Owner().Position()), 0.65f);
    EXPECT_TRUE(Arrives(*agents[0], 1.5));
    EXPECT_TRUE(Arrives(*agents[1], 0.5));
}

TEST_F(NavigationTest, AHordeFlowsThroughADoorwayWithoutPilingUpOrDithering) {
    for (const Vec2 destination : {Vec2{18, 0}, {18, 9}}) {
        const std::vector<NavAgent*> horde = Horde();
        for (NavAgent* agent : horde) agent->SetDestination(destination);
        // Starts at the spacing of the horde and only shrinks. Two bodies that touch are 0.7
        // apart, so the limit of 0.6 allows a slight squeeze.
        float closest = 1;
        std::set<const NavAgent*> turned_back;
        EXPECT_TRUE(WaitUntil(8, [&] {
            int through = 0;
            for (NavAgent* agent : horde) {
                const Vec2 at = agent->Owner().Position();
                through += at.x > 1;
                // Moving left before the doorway is passed counts as turning back. The set counts
                // an agent once, however often it dithers, and 8 of the 40 may do so.
                if (at.x < 1 && agent->Velocity().x < 0) turned_back.insert(agent);
                for (const NavAgent* other : horde) {
                    if (other != agent) closest = std::min(closest, Distance(at, other->Owner().Position()));
                }
            }
            return through == std::ssize(horde);
        }));
        EXPECT_GT(closest, 0.6f);
        EXPECT_LE(turned_back.size(), horde.size() / 5);
        for (NavAgent* agent : horde) agent->Owner().Destroy();
        Frames(1);
    }
}

TEST_F(NavigationTest, AHordeSettlesRoundACorneredPlayerWithoutShovingHim) {
    // The first place is the upper right corner of the left room, with 0.05 to spare at both
    // walls; the second is open floor.
    for (const Vec2 place : {Vec2{-0.4f, 9.6f}, {-12, 6}}) {
        Object& player = Feet("Player", place);
        const std::vector<NavAgent*> horde = Horde();
        std::vector<bool> faces_left(horde.size());
        int late_turns = 0;
        for (int frame = 0; frame < 900; ++frame) {
            for (std::size_t i = 0; i < horde.size(); ++i) {
                NavAgent& agent = *horde[i];
                agent.SetDestination(player.Position());
                Distance(agent.Owner().Position(), player.Position()) <= 1 ? agent.Stop() : agent.Resume();
                // An agent that stands still keeps its last facing, so stopping and starting again
                // the same way is no turn.
                if (agent.Velocity() == Vec2{} || faces_left[i] == (agent.Velocity().x < 0)) continue;
                faces_left[i].flip();
                // The first 600 frames are for gathering; only turns in the last 300 count.
                late_turns += frame >= 600;
            }
            Frames(1);
        }
        EXPECT_LT(Distance(player.Position(), place), 0.3f);
        EXPECT_LT(late_turns, 10) << "among 40, in five seconds";
        for (NavAgent* agent : horde) agent->Owner().Destroy();
        player.Destroy();
        Frames(1);
    }
}

}  // namespace
