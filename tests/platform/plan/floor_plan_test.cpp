/*
 * Builds levels from plans drawn in letters and checks where objects land, what stops a ray, how
 * paths and agents get through, and which errors a bad plan raises. Three tests share the drawing
 * in kRooms; the other two pass their own rows to MakePlan. A letter covers one square unit, and
 * the bottom row starts at y = 0.
 */
#include "platform/plan/floor_plan.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kRooms = R"(
components:
  FloorPlan:
    tileset: Tilesets/Tunnels
    rows: |
      ###############
      ##L############
      ###############
      #....z#.......#
      #.p...#...o...#
      #.....#.......#
      #.....D....t..#
      #.............#
      ###############
    legend:
      z: { object: { position: [0.1, 0] }, name: Zombie, parent: Enemy }
      L: { wall: true, object: Prefabs/Props/Tunnels/WallLamp }
      o: { object: { components: { Obstacle: { size: [2, 0.6], cover: true } } } }
      p: { place: Trap/Point }
      t: { place: Trap, floor: plate }
      D: { place: Door, offset: [0, -0.5] }
children:
  Enemy: { position: [3, 3] }
  Trap: { children: { Point: {} } }
  Door: { components: { NavObstacle: { size: [1, 2] } } }
)";

class FloorPlanTest : public EngineTest {
protected:
    // The .at(0) throws when nothing lies within 20 units, so a ray that misses fails the test
    // instead of yielding a distance.
    static float Reach(Vec2 from, Vec2 direction, std::string_view layer) {
        return Physics::CastRay(from, direction, 20, MaskOf(Layers::NumberOf(layer))).at(0).m_distance;
    }

    // The rows land in a double-quoted YAML string, so callers write a line break as a backslash
    // and an n. fmt prints a doubled brace as a single one.
    Object& MakePlan(const std::string& rows, std::string_view legend = "") {
        return Make(fmt::format(
            "components: {{FloorPlan: {{tileset: Tilesets/Tunnels, rows: \"{}\", legend: {{{}}}}}}}", rows, legend));
    }
};

TEST_F(FloorPlanTest, LettersBuildAndPlaceObjects) {
    Object& level = Make(kRooms);
    // A cell's middle is (column + 0.5, 9 - row - 0.5), counted from 0 at the top left. The z in
    // column 5 of row 3 gives (5.5, 5.5), and its position adds 0.1 to x. The lamp in row 1 ends
    // up at y = 6, the foot of its wall.
    const std::pair<const char*, Vec2> cases[]{{"Enemy/Zombie", {5.6f, 5.5f}},
                                               {"WallLamp", {2.5f, 6}},
                                               {"Trap", {11.5f, 2.5f}},
                                               {"Trap/Point", {2.5f, 4.5f}},
                                               {"Door", {6.5f, 2}}};
    for (const auto& [path, position] : cases) {
        ASSERT_TRUE(level.Find(path)) << path;
        EXPECT_LT(Distance(level.Find(path)->Position(), position), 1e-4) << path;
    }
    EXPECT_EQ(FloorPlan::Current()->Area(), (Rect{{0, 0}, {15, 9}}));
}

TEST_F(FloorPlanTest, FeetEyesAndShotsAreStoppedAtTheirOwnHeights) {
    Make(kRooms);
    struct Case {
        const char* layer;
        float to_face, to_prop;
    };
    // Seen from (2, 2), the wall above starts at y = 6, where the static layer stops a ray;
    // Default lets it go 0.6 further and BulletCollider 1.2. The prop's lower side is at 4.5 - 0.3
    // = 4.2, hence 2.2.
    for (const Case c : {Case{"Static Environment", 4, 2.2f}, {"Default", 4.6f, 2.2f}, {"BulletCollider", 5.2f, 3}}) {
        EXPECT_NEAR(Reach({2, 2}, {0, 1}, c.layer), c.to_face, 0.01) << c.layer;
        EXPECT_NEAR(Reach({10.5f, 2}, {0, 1}, c.layer), c.to_prop, 0.01) << c.layer;
        EXPECT_NEAR(Reach({2, 2}, {0, -1}, c.layer), 1, 0.01) << c.layer;
    }
}

TEST_F(FloorPlanTest, WaysLeadRoundPropsAndThroughOpenDoorsAndEndWithThePlan) {
    Object& level = Make(kRooms);
    // The door's obstacle spans x 6 to 7 and y 1 to 3, which closes the one gap between the rooms,
    // so the path falls short.
    EXPECT_TRUE(Navigation::FindPath({2, 5}, {10.5f, 5.5f}).m_is_partial);
    level.Find("Door")->SetActive(false);
    const Path path = Navigation::FindPath({2, 5}, {10.5f, 5.5f});
    EXPECT_FALSE(path.m_is_partial);
    for (Vec2 from{2, 5}; const Vec2 corner : path.m_corners) {
        EXPECT_FALSE(Physics::IsBlocked(from, corner, MaskOf(Layers::NumberOf("Static Environment")), 0.29f));
        from = corner;
    }

    level.Destroy();
    Frames(1);
    EXPECT_EQ(Navigation::FindPath({2, 5}, {10.5f, 5.5f}).m_corners.size(), 1u);
}

TEST_F(FloorPlanTest, AgentsCrossAClutteredHallWithoutGettingStuck) {
    std::string rows;
    for (int y = 0; y < 40; ++y, rows += "\\n") {
        for (int x = 0; x < 60; ++x) {
            const bool is_edge = x == 0 || y == 0 || x == 59 || y == 39;
            // The outer columns stay clear because the walkers start and end at x = 2 and x = 58.
            // Elsewhere about 8 cells in 100 become wall and 4 in 100 a prop.
            const float draw = x < 3 || x > 56 ? 1 : Random::Real(0, 1);
            rows += is_edge || draw < 0.08f ? '#' : draw < 0.12f ? 'o' : '.';
        }
    }
    MakePlan(rows, "o: {object: {components: {Obstacle: {size: [1.3, 0.7], offset: [0.13, 0.25]}}}}");

    std::vector<NavAgent*> agents;
    for (int y = 2; y < 38; ++y) {
        Object& walker = Make("{layer: Enemy, components: {Body: {damping: 12}, CircleCollider: {radius: 0.35}}}");
        // Walkers 9, 18, 27 and 36 go against the other 32.
        const bool goes_with_the_crowd = y % 9 != 0;
        walker.SetPosition({goes_with_the_crowd ? 58 : 2, y});
        agents.push_back(&walker.Add<NavAgent>());
        agents.back()->SetDestination({goes_with_the_crowd ? 2 : 58, 40 - y});
    }
    EXPECT_TRUE(WaitUntil(60,
                          [&] {
                              // Switching off a walker that has arrived makes IsLive false, so the
                              // same pass drops it from the list.
                              std::erase_if(agents, [](NavAgent* agent) {
                                  if (Distance(agent->Owner().Position(), *agent->Destination()) < 0.2f)
                                      agent->Owner().SetActive(false);
                                  return !agent->IsLive();
                              });
                              return agents.empty();
                          }))
        << agents.size() << " never arrived";
}

TEST_F(FloorPlanTest, AFaultyPlanSaysWhatIsWrong) {
    struct Case {
        const char *middle_row, *legend, *error;
    };
    // The message counts from 1: the ? is in the second row, third column. Walls is found although
    // MakePlan's YAML has no such child, so two letters for it fail as placed twice.
    for (const Case c : {Case{"#.?#", "", "'?' in row 2, column 3 is not in the legend"},
                         {"#...", "", "floor on the edge"},
                         {"#.x#", "x: {floor: lava}", "no floor \"lava\""},
                         {"#.x#", "x: {place: Nobody}", "no object at \"Nobody\""},
                         {"#xx#", "x: {place: Walls}", "placed twice"},
                         {"#.x#", "x: {wall: true, object: {}}", "not on the face"}}) {
        EXPECT_THAT([&] { MakePlan(fmt::format("####\\n{}\\n####", c.middle_row), c.legend); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(c.error)));
    }
}

}  // namespace
