/*
 * Plays whole games of the shooter to check that its scores stay within the intended range. In
 * every frame the pilot gathers the threats on the screen, rates a grid of spots by cost, and
 * turns the way to the cheapest one into a drag, which the game loop passes on as finger movement.
 * The same loop can also hold the finger still, which gives the score of a ship that never steers.
 * Positions inside the pilot are relative to the middle it was given.
 */
#include "minigame/arcade_test.h"
#include "platform/physics/body.h"
#include "platform/resources/template.h"
#include "platform/scene/time.h"

namespace {

/// Plays the shooter by dragging, as a careful player would: it looks a second ahead at every alien and shot on the
/// screen, and steers for the nearby spot that they pass farthest from, preferring one in line with an alien.
class Pilot {
public:
    explicit Pilot(Vec2 middle) : m_middle(middle) {}

    /// The drag to hold in this frame, in pixels from where the finger landed.
    Vec2 Drag(Vec2 ship) const {
        const std::vector<Threat> threats = Threats();
        Vec2 target = ship - m_middle;
        float least = std::numeric_limits<float>::max();
        // The grid covers 7 columns and 21 rows, from y -5 to 5 in half units, all left of the
        // middle. On equal cost the spot found first stays.
        for (int x = -9; x <= -3; ++x) {
            for (int half = -10; half <= 10; ++half) {
                const float y = half * 0.5f;
                const float cost = CostOf({x, y}, ship - m_middle, threats);
                if (cost < least) {
                    least = cost;
                    target = Vec2(x, y);
                }
            }
        }
        // A spot 1 unit away gives a drag of 60 pixels. From about 1.7 units on, the drag is cut
        // to 100 pixels and keeps its direction.
        const Vec2 drag = (target - (ship - m_middle)) * kPixelsPerUnit;
        return Length(drag) > kFullDrag ? Normalized(drag) * kFullDrag : drag;
    }

private:
    struct Threat {
        Vec2 m_position;
        Vec2 m_velocity;
        float m_radius;
        bool m_is_alien;
    };

    static constexpr float kPixelsPerUnit = 60;
    static constexpr float kFullDrag = 100;
    static constexpr float kShipRadius = 0.45f;
    static constexpr float kShipSpeed = 9;
    static constexpr int kLookAheadTenths = 12;
    static constexpr float kSafeGap = 0.8f;

    std::vector<Threat> Threats() const {
        static const std::map<std::string, std::pair<float, bool>, std::less<>> kKinds{
            {"Prefabs/MiniGame/EnemyShot", {0.2f, false}},
            {"Prefabs/MiniGame/SaucerEnemy", {0.5f, true}},
            {"Prefabs/MiniGame/SquidEnemy", {0.5f, true}},
            {"Prefabs/MiniGame/PodEnemy", {0.55f, true}},
            {"Prefabs/MiniGame/MothershipEnemy", {0.95f, true}}};
        std::vector<Threat> threats;
        for (const Object* object : World::ActiveObjects()) {
            // Objects without a template, or from one that is not in the table, are no threat and
            // are skipped.
            const auto kind = object->Origin() ? kKinds.find(object->Origin()->ResourceName()) : kKinds.end();
            if (kind == kKinds.end()) continue;
            threats.push_back({object->Position() - m_middle, object->Get<Body>()->Velocity(), kind->second.first,
                               kind->second.second});
        }
        return threats;
    }

    static float CostOf(Vec2 spot, Vec2 ship, const std::vector<Threat>& threats) {
        // The lower limit keeps the division below from failing when the spot is where the ship
        // already is.
        const float travel = std::max(Length(spot - ship) / kShipSpeed, 0.05f);
        float danger = 0;
        float targets = 0;
        for (const Threat& threat : threats) {
            for (int tenth = 0; tenth <= kLookAheadTenths; ++tenth) {
                const float ahead = tenth * 0.1f;
                const Vec2 there = threat.m_position + threat.m_velocity * ahead;
                // The ship is taken to fly straight to the spot and then wait there, while the
                // threat keeps its velocity.
                const Vec2 here = glm::mix(ship, spot, std::min(1.0f, ahead / travel));
                const float gap = Length(there - here) - threat.m_radius - kShipRadius;
                // A gap of 0.3 adds (0.8 - 0.3) * 4 = 2, for each of the 13 moments at which it is
                // that small.
                if (gap < kSafeGap) danger += (kSafeGap - gap) * 4;
            }
            if (threat.m_is_alien && threat.m_position.x > spot.x + 2 &&
                std::abs(threat.m_position.y - spot.y) < 0.5f) {
                ++targets;
            }
        }
        // Without danger, a spot 2 units away at y 1 and in line with one alien costs 0.3 - 0.6 +
        // 0.05 = -0.25, so it beats staying put at y 0 with no alien in line, which costs 0.
        return danger + Length(spot - ship) * 0.15f - targets * 0.6f + std::abs(spot.y) * 0.05f;
    }

    Vec2 m_middle;
};

class Tuning : public ArcadeTest {
protected:
    /// Plays one game, with the pilot or with a finger that never touches the screen, until it ends or time is up.
    int PlayOneGame(bool steers, double seconds) {
        EnterArcade();
        StartGame();
        const Pilot pilot(ObjectAt("MiniGameAstro/Camera").Position());
        const Vec2 finger{640, 360};
        const double start = Time::Now();
        Press(finger);
        Frames(1);
        while (Manager().State() == AstManager::StateGame::GAME && Time::Now() - start < seconds) {
            if (steers) MoveFinger(finger + pilot.Drag(TheShip().Owner().Position()));
            Frames(1);
        }
        Lift(finger);
        return Manager().Score();
    }
};

TEST_F(Tuning, AShipThatNeverSteersScoresAFewDozenAndADodgerPassesAThousandInTheSchedule) {
    const int idle = PlayOneGame(false, 600);
    EXPECT_EQ(Manager().State(), AstManager::StateGame::GAMEOVER_SHOW);
    EXPECT_GE(idle, 5);
    EXPECT_LE(idle, 100);

    Restart();
    const int dodged = PlayOneGame(true, 219);
    EXPECT_GT(dodged, 1000);
    EXPECT_LT(dodged, 1800) << "the schedule has only so many points in it";
}

}  // namespace
