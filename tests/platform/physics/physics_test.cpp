/*
 * Exercises bodies, colliders and queries in small scenes built from text. Put makes an object,
 * with Figure and Bullet as ready-made kinds, and a Witness added to an object records the
 * contacts it is told of. A test then waits for physics to run and compares the record, or asks
 * Physics directly. Expected distances and times follow from the sizes, speeds and places given in
 * the scene.
 */
#include "platform/physics/physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "platform/physics/body.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the contacts of its object by the other's layer number: "+8" for an entry, "-8" an exit, "!8" a collision.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        // The callback runs after the note, so m_place keeps the point of contact even when the
        // callback moves the object or switches it off.
        if (m_on_enter) m_on_enter();
    }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note('!', collision.m_other);
        m_relative_velocity = collision.m_relative_velocity;
    }

    void Note(char what, const Collider& other) {
        m_heard.push_back(fmt::format("{}{}", what, other.Owner().Layer()));
        m_place = Owner().Position();
    }

    std::vector<std::string> m_heard;
    std::function<void()> m_on_enter;
    Vec2 m_place{};
    Vec2 m_relative_velocity{};
};

class PhysicsTest : public EngineTest {
protected:
    Object& Put(std::string_view layer, Vec2 at, std::string_view components, std::string_view more = "") {
        // With nothing in `more` a comma is left before the closing brace, which a YAML flow
        // mapping allows.
        return Make(fmt::format("{{layer: {}, position: [{}, {}], components: {{{}}}, {}}}", layer, at.x, at.y,
                                components, more));
    }
    // A solid circle at the feet and a trigger box above it, which spans 0.4 to each side and 0.1
    // to 1.9 in height. Shots at a height of 0.8 therefore meet the box and pass over the circle.
    Object& Figure(std::string_view layer, Vec2 at) {
        return Put(layer, at,
                   "Body: {damping: 12}, CircleCollider: {radius: 0.35},"
                   "BoxCollider: {size: [0.8, 1.8], offset: [0, 1], trigger: true}");
    }
    Object& Bullet(Vec2 at, Vec2 velocity) {
        Object& bullet = Put("BulletPlayer", at, "Body: {}, CircleCollider: {radius: 0.05, trigger: true}");
        bullet.Get<Body>()->SetVelocity(velocity);
        return bullet;
    }
};

TEST_F(PhysicsTest, ForcesFollowMassAndDampingAndABodyComesBackAtRest) {
    Object& figure = Figure("Player", {0, 0});
    Body& body = *figure.Get<Body>();
    body.ApplyForce({1200, 0});
    Wait(2);
    // A push of 0.02 seconds at a mass of 1 gives a speed of 24, and a damping of 12 uses that up
    // over 24 / 12 = 2 units.
    EXPECT_NEAR(figure.Position().x, 2, 0.01);

    Object& heavy = Put("Enemy", {0, 9}, "Body: {mass: 4}, CircleCollider: {}");
    Wait(0.1);
    heavy.Get<Collider>()->SetEnabled(false);
    heavy.Get<Body>()->ApplyForce({200, 0});
    Wait(0.1);
    // A force of 200 on a mass of 4 accelerates by 50, so a speed of 1 means it acted for 0.02
    // seconds and not for the whole wait. Had the mass fallen to 1 with the collider, the speed
    // would be 4.
    EXPECT_NEAR(heavy.Get<Body>()->Velocity().x, 1, 1e-4) << "the mass outlives a collider";

    // One impulse comes before the switch-off and one during it. Neither may survive, so the body
    // must be exactly where it was put.
    body.ApplyImpulse({20, 0});
    figure.SetActive(false);
    body.ApplyImpulse({20, 0});
    figure.SetPosition({-5, 0});
    figure.SetActive(true);
    Wait(0.5);
    EXPECT_EQ(figure.Position(), Vec2(-5, 0));
}

TEST_F(PhysicsTest, ABulletOfAnySpeedHitsWhatComesFirstAndWhereItIs) {
    Put("BulletCollider", {10, 0}, "BoxCollider: {size: [0.1, 9]}");
    Figure("Enemy", {10.5f, 0});
    // Even the slowest shot covers 12 units in the wait, enough to reach the wall. The fastest
    // goes almost two units in 0.02 seconds, so checking its end positions alone would miss a wall
    // 0.1 thick.
    for (int speed = 20; speed < 100; speed += 7) {
        Object& bullet = Bullet({0, 0.8f}, {speed, 0});
        Witness& witness = bullet.Add<Witness>();
        witness.m_on_enter = [&] { bullet.SetActive(false); };
        Wait(0.6);
        EXPECT_THAT(witness.m_heard, ElementsAre("+12")) << speed;
        // The wall's near face is at 9.95 and the bullet's radius is 0.05, so its centre is at 9.9
        // when they touch.
        EXPECT_NEAR(witness.m_place.x, 9.9, 0.01) << speed;
    }
}

TEST_F(PhysicsTest, ABoltHearsOfEachTargetOnceAndFliesOnUndisturbed) {
    for (const float x : {0.0f, 3.0f, 4.0f}) Figure("Enemy", {x, 0});
    // The bolt starts inside the first figure's box, and that overlap has to count as an entry
    // too.
    Object& bolt = Bullet({0.3f, 0.8f}, {50, 0});
    const Witness& witness = bolt.Add<Witness>();
    Wait(1);
    EXPECT_EQ(std::ranges::count(witness.m_heard, "+8"), 3);
    // At a speed of 50, one step of 0.02 seconds is a whole unit; the tolerance allows for one
    // step more or less.
    EXPECT_NEAR(bolt.Position().x, 50.3, 1.01);
}

TEST_F(PhysicsTest, TheStruckHearsOfABulletThatIsGoneAtOnceAndAReusedOneHearsNothingOld) {
    const Witness& target = Put("Target", {1, 0}, "BoxCollider: {size: 0.1, trigger: true}").Add<Witness>();
    const Witness& behind = Put("Target", {1.3f, 0}, "BoxCollider: {size: 0.1, trigger: true}").Add<Witness>();
    // At 90 the bullet covers 1.8 units in 0.02 seconds, so both targets lie within one step. The
    // callback takes it away at the first, and the rest of that step must not reach the second.
    Object& bullet = Bullet({0, 0}, {90, 0});
    bullet.Add<Witness>().m_on_enter = [&] {
        bullet.SetActive(false);
        bullet.SetPosition({0, 5});
        bullet.SetActive(true);
    };
    Wait(0.2);
    // The struck target hears the entry although the bullet switched itself off in its own
    // callback.
    EXPECT_THAT(target.m_heard, ElementsAre("+10"));
    EXPECT_THAT(behind.m_heard, IsEmpty());
    EXPECT_EQ(bullet.Position(), Vec2(0, 5));
}

TEST_F(PhysicsTest, AZoneNoticesWhatTheMatrixAllowsHoweverItMoves) {
    const Witness& zone =
        Put("Zone", {0, 0}, "BoxCollider: {size: 2, trigger: true, solids_only: true}").Add<Witness>();
    Figure("Enemy", {0, 0});
    Object& remote = Figure("Player", {-9, 0});
    remote.Get<Body>()->SetKinematic(true);
    // The first place is a jump from -9 to 9 right over the zone. At the second the feet are below
    // the zone, which ends at -1, while the figure's trigger box reaches into it.
    for (const Vec2 place : {Vec2{9, 0}, {0, -2}}) {
        remote.SetPosition(place);
        Wait(0.1);
    }
    EXPECT_THAT(zone.m_heard, IsEmpty()) << "neither a jump across it nor a head in it counts";

    for (const Vec2 place : {Vec2{0, 0}, {0.5f, 0}, {9, 0}}) {
        remote.SetPosition(place);
        Wait(0.1);
    }
    // The move to 0.5 stays inside and adds no second entry, and the enemy standing in the zone
    // all along is not reported.
    EXPECT_THAT(zone.m_heard, ElementsAre("+6", "-6"));
}

TEST_F(PhysicsTest, AKnifeOnASpinningMirroredChildCutsOthersButNotItsOwner) {
    Object& player = Put("Player", {0, 0}, "Body: {}, CircleCollider: {radius: 1.5}",
                         "children: {Knife: {layer: Hazard, components: "
                         "{BoxCollider: {size: [1, 0.2], offset: [1.8, 0], trigger: true}}}}");
    Put("Enemy", {-2, 0}, "BoxCollider: {size: 0.5, trigger: true}");
    const Witness& knife = player.Find("Knife")->Add<Witness>();
    Wait(0.1);
    // The knife spans 1.3 to 2.3 and so overlaps its owner's circle of radius 1.5, which must not
    // count.
    EXPECT_THAT(knife.m_heard, IsEmpty());
    player.SetLocalScale({-1, 1});
    Wait(0.1);
    // Mirroring puts the knife at -2.3 to -1.3, on the enemy. Thirty-six turns of 10 degrees make
    // a full circle, so it leaves the enemy once and comes back to it.
    for (int frame = 0; frame < 36; ++frame) {
        knife.Owner().Turn(-10);
        Frames(1);
    }
    EXPECT_THAT(knife.m_heard, ElementsAre("+8", "-8", "+8"));
}

TEST_F(PhysicsTest, ASolidBouncesOffAWallUntilItIsDisabled) {
    Object& wall = Put("BulletCollider", {3, 0}, "BoxCollider: {size: [0.2, 9]}");
    // The collider sits on a child without a body, while the body and the witness are on the
    // parent, which must still hear of the collision.
    Object& saw = Put("BulletPlayer", {0, 0}, "Body: {}",
                      "children: {Rim: {layer: Bumper, components: {CircleCollider: {radius: 0.2, bounce: 1}}}}");
    const Witness& witness = saw.Add<Witness>();
    saw.Get<Body>()->SetVelocity({40, 0});
    Wait(0.2);
    EXPECT_THAT(witness.m_heard, ElementsAre("!12"));
    EXPECT_NEAR(witness.m_relative_velocity.x, -40, 0.01);
    EXPECT_NEAR(saw.Get<Body>()->Velocity().x, -40, 0.01);

    wall.Get<Collider>()->SetEnabled(false);
    // Half a second at 40 is 20 units, so the saw gets well past the wall at 3 unless something
    // stops it.
    saw.Get<Body>()->SetVelocity({40, 0});
    Wait(0.5);
    EXPECT_GT(saw.Position().x, 4);
}

TEST_F(PhysicsTest, CastsFindEveryHitInOrderFromInsideTheFirst) {
    // Turned by 45 degrees, this square has a half diagonal of 1, so its near corner lies at x =
    // 5.
    Put("Enemy", {6, 0}, "BoxCollider: {size: 1.4142}", "angle: 45");
    Put("Enemy", {0, 0}, "CircleCollider: {trigger: true}");
    Put("Enemy", {3, 0.9f}, "CircleCollider: {}");
    Put("Player", {2, 0}, "CircleCollider: {}");
    const LayerMask enemies = MaskOf(Layers::NumberOf("Enemy"));
    const auto distances = [](const Found<Hit>& hits) {
        std::vector<float> all;
        for (const Hit& hit : hits) all.push_back(std::round(hit.m_distance * 100) / 100);
        return all;
    };
    // The direction has a length of 2, yet the distance is 5 and not 2.5: distances are in units,
    // whatever the length of the direction.
    EXPECT_THAT(distances(Physics::CastRay({0, 0}, {2, 0}, 10, enemies)), ElementsAre(0, 5));
    EXPECT_THAT(distances(Physics::CastRay({0, 0}, {1, 0}, 4.9f, enemies)), ElementsAre(0));
    EXPECT_THAT(distances(Physics::CastRay({0, 0}, {0, 0}, 10, enemies)), ElementsAre(0));
    // The wide cast also meets the circle at (3, 0.9): with radii of 1 and 0.5 the centres are 1.5
    // apart at contact, which is 1.2 before it along the ray, at 1.8. The corner at 5 is touched
    // from 4.
    EXPECT_THAT(distances(Physics::CastCircle({0, 0}, 1, {1, 0}, 10, enemies)), ElementsAre(0, 1.8f, 4));
    // The trigger around the start does not block. A width of 0.5 brings the circle at a height of
    // 0.9 into the way, as the radii add up to 1.
    EXPECT_FALSE(Physics::IsBlocked({0, 0}, {4, 0}, enemies));
    EXPECT_TRUE(Physics::IsBlocked({0, 0}, {4, 0}, enemies, 0.5f));
}

TEST_F(PhysicsTest, TheFirstRayHitPastAnObjectIsTheFirstOfAllHitsThatIsNotItsOwn) {
    // The fixed seed gives the same crowd and the same rays on every run with the same library.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-6, 6);
    Object& passed = Figure("Player", {0, 0});
    // Two of them stand where the rays begin: one on the same spot, one in the same box.
    Figure("Enemy", {0.2f, 0.5f});
    Figure("Enemy", {0, 0});
    for (int k = 0; k < 40; ++k) Figure(k % 3 == 0 ? "Player" : "Enemy", {place(random), place(random)});
    Put("Default", {3, -3}, "BoxCollider: {size: [1, 4]}");
    const LayerMask layers = MaskOf(Layers::NumberOf("Enemy"), Layers::NumberOf("Player"), Layers::NumberOf("Default"));

    int hits = 0;
    for (int ray = 0; ray < 300; ++ray) {
        // Every fourth ray starts inside the box of the figure to be passed, so that figure's own
        // hit has to be skipped.
        const Vec2 from = ray % 4 == 0 ? Vec2{0, 0.8f} : Vec2{place(random), place(random)} * 0.3f;
        const Vec2 direction{place(random), place(random)};
        const Found<Hit> all = Physics::CastRay(from, direction, 8, layers);
        // The full list is in order of distance, so its first hit on another object is the answer
        // the direct query must give.
        const auto expected =
            std::ranges::find_if(all, [&](const Hit& hit) { return &hit.m_collider->Owner() != &passed; });
        const std::optional<Hit> first = Physics::FirstRayHitPast(passed, from, direction, 8, layers);
        ASSERT_EQ(first.has_value(), expected != all.end()) << "ray " << ray;
        if (!first) continue;
        ++hits;
        EXPECT_EQ(first->m_collider, expected->m_collider) << "ray " << ray;
        EXPECT_FLOAT_EQ(first->m_distance, expected->m_distance) << "ray " << ray;
    }
    // Without this the loop could pass on rays that all hit nothing.
    EXPECT_GT(hits, 200) << "most rays meet someone in the crowd";

    // A ray of no length, as when a target stands right on the muzzle, sees what it starts in; so does one too short
    // to leave its first point.
    for (const auto& [direction, length] :
         {std::pair{Vec2{0, 0}, 8.0f}, std::pair{Vec2{1, 0}, 0.0f}, std::pair{Vec2{1, 0}, 1e-9f}}) {
        const Found<Hit> all = Physics::CastRay({0.2f, 0.5f}, direction, length, layers);
        const auto expected =
            std::ranges::find_if(all, [&](const Hit& hit) { return &hit.m_collider->Owner() != &passed; });
        const std::optional<Hit> first = Physics::FirstRayHitPast(passed, {0.2f, 0.5f}, direction, length, layers);
        ASSERT_TRUE(first.has_value());
        ASSERT_NE(expected, all.end());
        EXPECT_EQ(first->m_collider, expected->m_collider);
        EXPECT_EQ(first->m_distance, 0);
    }
}

TEST_F(PhysicsTest, OverlapsSeeMovesAtOnceAndMayNest) {
    Object& first = Put("Enemy", {50, 0}, "CircleCollider: {}");
    Object& second = Put("Enemy", {2, 0}, "CircleCollider: {}");
    Put("Enemy", {2.2f, 2.2f}, "CircleCollider: {}");
    // No frame runs between this move and the query, so the query must use the new place by
    // itself.
    first.SetPosition({-2, 0});

    std::vector<Object*> seen;
    for (Collider* collider : Physics::OverlapCircle({0, 0}, 2)) {
        seen.push_back(&collider->Owner());
        collider->Owner().SetActive(false);
        // The box is asked while the circle's result is still being walked, so the inner query
        // must not disturb the outer one. The third enemy lies outside the circle but touches the
        // box's corner, so the box counts 2 and then 1 as the others are switched off.
        EXPECT_EQ(Physics::OverlapBox({0, 0}, {4, 4}).size(), 3 - seen.size());
    }
    EXPECT_THAT(seen, ElementsAre(&first, &second));
}

}  // namespace
