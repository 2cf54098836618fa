/*
 * Checks how saws travel along paths of way points. Path writes the YAML of a path, and Visits
 * turns a ride into a string of point indices, so a whole route can be compared as text. The path
 * is made before the saw is placed, so that the saw has points to look for when it starts.
 */
#include "level/hazards/way_point.h"
#include "support/two_rooms_test.h"

namespace {

/// A path of way points at the given places, P0, P1 and so on, that turns back at its ends.
std::string Path(const std::vector<Vec2>& points) {
    std::string yaml = "components: { WayPointsManager: { m_state: NOTLOOPED } }\nchildren:\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        yaml += "  P" + std::to_string(i) + ": { base: Prefabs/Furniture/WayPoint, position: [" +
                std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + "] }\n";
    }
    return yaml;
}

class Saws : public TwoRoomsTest {
protected:
    /// The points that the saw comes within 0.5 of, in order, over so many seconds.
    std::string Visits(const Object& saw, const std::vector<Vec2>& points, double seconds);
};

// Returns one digit per arrival, so it suits lists of up to ten points. Positions are sampled
// before each frame at 60 frames a second, which lets a saw that starts on a point count it at
// once.
std::string Saws::Visits(const Object& saw, const std::vector<Vec2>& points, double seconds) {
    std::string visits;
    int last = -1;
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A point counts again only after another has been visited; otherwise a saw lingering
            // within 0.5 of it would add a digit each frame.
            if (static_cast<int>(i) == last || Distance(saw.Position(), points[i]) >= 0.5f) continue;
            last = static_cast<int>(i);
            visits += std::to_string(i);
        }
        Frames(1);
    }
    return visits;
}

TEST_F(Saws, RideToTheNearestPointAndTurnBackAtTheEndsOfTheirPath) {
    Enter();
    const std::vector<Vec2> points{{26, 6}, {32, 6}, {32, 12}};
    Make(Path(points));
    // From here P1 is about 2.2 away, P2 4.1 and P0 5.4, so the route must begin with 1.
    const Object& saw = Place("Prefabs/Furniture/Saw", {31, 8});
    // 6 units at 2.5 a second: the nearest point first, then 2.4 s to each.
    EXPECT_EQ(Visits(saw, points, 12), "121012");
}

TEST_F(Saws, CrossOverABridgeNowAndThen) {
    Enter();
    const std::vector<Vec2> points{{24, 6}, {28, 6}, {32, 6}, {24, 12}, {28, 12}, {32, 12}};
    Object& north = Make(Path({points[0], points[1], points[2]}));
    Object& south = Make(Path({points[3], points[4], points[5]}));
    // Each P1 points at the other, so the saw can cross both ways. In the joined list of points
    // the north path is 0 to 2 and the south path 3 to 5, which makes "14" and "41" the crossings.
    north.Find("P1")->Get<WayPoint>()->m_bridge = south.Find("P1")->Get<WayPoint>();
    south.Find("P1")->Get<WayPoint>()->m_bridge = north.Find("P1")->Get<WayPoint>();
    const Object& saw = Place("Prefabs/Furniture/Saw", {24, 6});
    const std::string visits = Visits(saw, points, 90);
    // Only the presence of each leg is checked, not its order or how often it occurs: from either
    // middle point the saw must at some time cross, and ride to both ends.
    for (const char* leg : {"14", "41", "12", "10", "43", "45"}) {
        EXPECT_NE(visits.find(leg), std::string::npos) << leg << " in " << visits;
    }
}

TEST_F(Saws, StayWhereTheyHaveNowhereToGo) {
    struct Case {
        std::vector<Vec2> path;
        Vec2 start, end;
        bool ends_road;
    };
    // A path of one point is ridden to and ends there. END_ROAD on P2 stops the saw where it would
    // otherwise turn back. In the last case the only point is 38 units away, and the saw must not
    // set out for it.
    for (const Case& c : {Case{{{30, 8}}, {28, 8}, {30, 8}, false},
                          {{{24, 8}, {28, 8}, {32, 8}}, {24, 8}, {32, 8}, true},
                          {{{2, 8}}, {40, 8}, {40, 8}, false}}) {
        Enter();
        Object& path = Make(Path(c.path));
        if (c.ends_road) path.Find("P2")->Get<WayPoint>()->m_state_way_point = WayPoint::StateWayPoint::END_ROAD;
        const Object& saw = Place("Prefabs/Furniture/Saw", c.start);
        Wait(6);
        EXPECT_LT(Distance(saw.Position(), c.end), 0.5f) << c.start.x;
        // The first wait lets the ride end. The exact comparison after four more seconds then
        // shows that the saw stands still and does not hover about the point.
        const Vec2 there = saw.Position();
        Wait(4);
        EXPECT_EQ(saw.Position(), there) << c.start.x;
    }
}

}  // namespace
