/*
 * Runs a crowd of walkers and a fixed number of shots on Detour and Box2D alone and times each
 * step. The crowd decides the walkers' velocities, which are copied to their bodies; each shot is
 * swept by a ray and fired afresh once it has hit something or run out of time; then the physics
 * world advances. Agent numbers and places in the list of walkers go together, and the shots'
 * bodies point back into the list of shots, so neither list may be reordered or resized after the
 * set-up.
 */
#include "bench/baseline.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/scene/time.h"

namespace {

/// The game's own physics step.
constexpr float kStep = Time::kStep;
constexpr float kWalkerRadius = 0.35f;
constexpr float kShotRadius = 0.12f;
constexpr float kShotSpeed = 28;
// At 28 units a second, a shot flies at most about 28 * 0.8 = 22.4 units.
constexpr float kShotLife = 0.8f;
constexpr float kWalkerSpeed = 3.9f;
/// Steps between two requests of one agent's target, staggered over the crowd.
constexpr int kReplanSteps = 10;
constexpr std::uint16_t kShotBits = 2;

struct Shot {
    b2Body* m_body = nullptr;
    float m_left = 0;
    bool m_hit = false;
};

/// Tells a shot that it has met a walker.
class Hits : public b2ContactListener {
public:
    // Either fixture may be the shot, so both are tried. Only a flag is set, because Box2D locks
    // the world during this call and a body cannot be moved then; Step fires the shot again later.
    void BeginContact(b2Contact* contact) override {
        Mark(contact->GetFixtureA());
        Mark(contact->GetFixtureB());
    }

private:
    // Walkers and walls carry 0 as user data, which reads as null and is passed over.
    static void Mark(b2Fixture* fixture) {
        // Box2D keeps a body's user data as a number. NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (auto* shot = reinterpret_cast<Shot*>(fixture->GetBody()->GetUserData().pointer)) shot->m_hit = true;
    }
};

/// Nearest hit of a ray, as a sweep asks for.
class Nearest : public b2RayCastCallback {
public:
    // Box2D reports fixtures in no fixed order. Returning the fraction cuts the ray at this hit,
    // so a later report can only be nearer and the last one kept is the nearest. With no hit, 1
    // remains.
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
        m_fraction = fraction;
        return fraction;
    }
    float m_fraction = 1;
};

}  // namespace

class BareLoad::Moving {
public:
    // The world has no gravity, as it is seen from above. The fixed seed makes the shots draw the
    // same random numbers in every run.
    Moving(const dtNavMesh& mesh, int enemies, int shots) : m_world({0, 0}), m_random(7) {
        // Bodies at rest would otherwise fall asleep and drop out of the cost.
        m_world.SetAllowSleeping(false);
        m_world.SetContactListener(&m_hits);
        const dtMeshHeader& header = *mesh.getTile(0)->header;
        // Detour's height is y, so its x and z become the x and y of Box2D.
        m_low = {header.bmin[0], header.bmin[2]};
        m_high = {header.bmax[0], header.bmax[2]};
        AddWalls();

        m_query.init(&mesh, 2048);
        m_crowd.reset(dtAllocCrowd());
        m_crowd->init(enemies, kWalkerRadius, const_cast<dtNavMesh*>(&mesh));
        const float extents[3] = {2, 2, 2};
        const float middle[3] = {(m_low.x + m_high.x) / 2, 0, (m_low.y + m_high.y) / 2};
        // Every agent makes for this one point, the nearest on the mesh to its middle.
        m_query.findNearestPoly(middle, extents, &m_filter, &m_target, m_target_point);

        dtCrowdAgentParams params{};
        params.radius = kWalkerRadius;
        params.height = 2;
        params.maxAcceleration = 20;
        params.maxSpeed = kWalkerSpeed;
        params.collisionQueryRange = kWalkerRadius * 12;
        params.pathOptimizationRange = kWalkerRadius * 30;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
        params.separationWeight = 2;
        // Agents join an empty crowd one by one and take its places in order, and each adds one
        // body, so agent i steers m_walkers[i].
        for (int index = 0; index < enemies; ++index) {
            dtPolyRef polygon = 0;
            float point[3];
            m_query.findRandomPoint(
                &m_filter, [] { return static_cast<float>(std::rand()) / RAND_MAX; }, &polygon, point);
            const int agent = m_crowd->addAgent(point, &params);
            if (agent >= 0) m_crowd->requestMoveTarget(agent, m_target, m_target_point);
            m_walkers.push_back(Body(b2_dynamicBody, {point[0], point[2]}, kWalkerRadius, false, 0));
        }
        // Sized in full before any body is made, as the bodies keep the addresses of the elements.
        // The walkers must exist already, since Fire picks one as its target.
        m_shots.resize(static_cast<std::size_t>(shots));
        for (Shot& shot : m_shots) {
            shot.m_body = Body(b2_dynamicBody, {0, 0}, kShotRadius, true, reinterpret_cast<std::uintptr_t>(&shot));
            Fire(shot);
        }
    }

    void Step() {
        ++m_steps;
        for (int agent = 0; agent < m_crowd->getAgentCount(); ++agent) {
            // Spreads the requests over ten steps: agent 3 asks at steps 7, 17, 27 and so on, so
            // each step bears about a tenth of the crowd.
            if ((m_steps + agent) % kReplanSteps == 0) m_crowd->requestMoveTarget(agent, m_target, m_target_point);
        }
        m_crowd->update(kStep, nullptr);
        for (int agent = 0; agent < m_crowd->getAgentCount(); ++agent) {
            const float* velocity = m_crowd->getAgent(agent)->vel;
            m_walkers[static_cast<std::size_t>(agent)]->SetLinearVelocity({velocity[0], velocity[2]});
        }
        for (Shot& shot : m_shots) {
            Nearest nearest;
            const b2Vec2 from = shot.m_body->GetPosition();
            // The path that the shot will cover in this step. The ray starts at the centre of the
            // shot's own circle, which Box2D does not report as a hit for that reason.
            const b2Vec2 to = from + kStep * shot.m_body->GetLinearVelocity();
            // Box2D does not accept a ray of no length, which a shot standing still would give.
            if (b2DistanceSquared(from, to) > 0) m_world.RayCast(&nearest, from, to);
            shot.m_left -= kStep;
            // m_hit comes from the world's previous step, the ray looks ahead into this one.
            // Firing the same shot again keeps the number in the air constant.
            if (shot.m_hit || shot.m_left <= 0 || nearest.m_fraction < 1) Fire(shot);
        }
        m_world.Step(kStep, 6, 3);
    }

private:
    b2Body* Body(b2BodyType type, b2Vec2 position, float radius, bool sensor, std::uintptr_t data) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = position;
        definition.fixedRotation = true;
        // Shots keep their speed. Walkers are damped, but Step sets their velocity anew each time.
        definition.linearDamping = sensor ? 0 : 12;
        definition.bullet = false;
        definition.userData.pointer = data;
        b2Body* body = m_world.CreateBody(&definition);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.isSensor = sensor;
        // Shots pass through each other, as the game's layers have them.
        if (sensor) {
            // Other fixtures have category 1, which the mask 0xFFFD lets through, while 2 & 0xFFFD
            // is 0, so two shots never touch.
            fixture.filter.categoryBits = kShotBits;
            fixture.filter.maskBits = static_cast<std::uint16_t>(~kShotBits);
        }
        // Box2D copies the shape, so the local circle may go out of scope.
        body->CreateFixture(&fixture);
        return body;
    }

    void AddWalls() {
        b2BodyDef definition;
        b2Body* walls = m_world.CreateBody(&definition);
        const b2Vec2 corners[4] = {{m_low.x, m_low.y}, {m_high.x, m_low.y}, {m_high.x, m_high.y}, {m_low.x, m_high.y}};
        b2ChainShape chain;
        // The loop joins the last corner to the first, which closes the rectangle.
        chain.CreateLoop(corners, 4);
        walls->CreateFixture(&chain, 0);
    }

    void Fire(Shot& shot) {
        // The remainder needs at least one walker.
        const b2Body& target = *m_walkers[m_random() % m_walkers.size()];
        std::uniform_real_distribution<float> unit(-1, 1);
        b2Vec2 from = target.GetPosition() + b2Vec2(unit(m_random) * 15, unit(m_random) * 15);
        // Up to 15 units away on each axis, but kept 1 unit inside the walls, so that no shot
        // starts in or beyond them.
        from.x = std::clamp(from.x, m_low.x + 1, m_high.x - 1);
        from.y = std::clamp(from.y, m_low.y + 1, m_high.y - 1);
        b2Vec2 way = target.GetPosition() - from;
        way.Normalize();
        shot.m_body->SetTransform(from, 0);
        shot.m_body->SetLinearVelocity(kShotSpeed * way);
        shot.m_left = kShotLife;
        shot.m_hit = false;
    }

    b2World m_world;
    Hits m_hits;
    std::minstd_rand m_random;
    b2Vec2 m_low;
    b2Vec2 m_high;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    std::unique_ptr<dtCrowd, decltype(&dtFreeCrowd)> m_crowd{nullptr, &dtFreeCrowd};
    dtPolyRef m_target = 0;
    float m_target_point[3]{};
    std::vector<b2Body*> m_walkers;
    std::vector<Shot> m_shots;
    int m_steps = 0;
};

// The query and the crowd keep pointers to the mesh, so it must outlive this object.
BareLoad::BareLoad(const dtNavMesh& mesh, int enemies, int shots)
    : m_moving(std::make_unique<Moving>(mesh, enemies, shots)) {}

BareLoad::~BareLoad() = default;

void BareLoad::Run(int steps, Samples* samples) {
    for (int step = 0; step < steps; ++step) {
        const double start = ThreadMilliseconds();
        m_moving->Step();
        // Without samples the steps run just the same and their times are dropped.
        if (samples) samples->Add(ThreadMilliseconds() - start);
    }
}
