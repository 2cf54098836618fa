/*
 * Checks combat effects in a running engine: blast damage, pooled visuals, decals, a flickering
 * lamp and a health bar. Objects are spawned from prefabs or built from inline YAML, time is
 * advanced by frames or by waits, and the components are then read back. Pooled objects are
 * switched off rather than destroyed, so a reference to one can still be read after its effect is
 * over.
 */
#include "core/effects/common_functions.h"
#include "core/effects/damageable.h"
#include "core/effects/decal_bloods.h"
#include "platform/graphics/fill_bar.h"
#include "platform/graphics/light.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/body.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"
#include "support/engine_test.h"
#include "support/hit_log.h"

namespace {

class Effects : public EngineTest {
protected:
    static Object& Spawn(const std::string& name) {
        return *Pool::Spawn(Catalogue::Find<Template>("Prefabs/Effects/" + name), {});
    }
};

TEST_F(Effects, ABlastFallsOffBeyondItsCoreAndHitsEnemiesTenfold) {
    struct Case {
        std::string tag;
        float distance;
        bool is_coeff;
        float dealt;
    };
    for (const Case& c : {Case{"Enemy", 2, true, 100},
                          {"Enemy", 2.7f, true, 10},
                          {"Enemy", 2, false, 10},
                          {"Player", 2, true, 10},
                          {"Player", 3.2f, true, 0}}) {
        Object& victim = Make("{ tag: " + c.tag + ", components: { Body: {}, CircleCollider: {}, TakeDamage: {} } }");
        victim.SetPosition({c.distance, 0});
        const HitLog& log = victim.Add<HitLog>();
        // Hit damage is 10 and the reach passed in is 3. With the coefficient on, an enemy at 2
        // takes 100, ten times the hit, while one at 2.7 takes only 10. At 3.2 the player is still
        // hit once, but for 0. The push does not fall off: the velocity is 2 in every case.
        CommonFunctions::ExplosionDamageAndForceALL(100, {}, 3, {.m_damage = 10}, c.is_coeff);
        Frames(2);
        ASSERT_EQ(log.Count(), 1);
        EXPECT_NEAR(log.m_hits[0].Damage(), c.dealt, 0.01f) << c.tag << " at " << c.distance;
        EXPECT_FLOAT_EQ(victim.Get<Body>()->Velocity().x, 2);
        // Earlier victims stay in the world, and three of the five stand at distance 2. Left
        // active, they would overlap the next one there and could disturb its velocity.
        victim.SetActive(false);
    }
}

TEST_F(Effects, EveryEffectPlaysAndThenReturnsToThePool) {
    for (const char* name : {"BloodBurst", "BloodHit", "Casings", "Explosion", "ImpactWall", "MuzzleFlash", "Shine"}) {
        const Object& effect = Spawn(name);
        Frames(3);
        EXPECT_TRUE(effect.IsActive()) << name;
        // The first check proves that the effect is not over at once, the second that it switches
        // itself off without help.
        EXPECT_TRUE(WaitUntil(2, [&] { return !effect.IsActive(); })) << name;
    }
}

TEST_F(Effects, AnEffectTurnsAboutUnderAMirroredParentWhenItGetsOne) {
    Object& parent = Make("{ scale: [-1, 1] }");
    Object& effect = Spawn("BloodHit");
    Frames(2);
    EXPECT_EQ(effect.LocalAngle(), 0);
    // Keeping the local pose leaves the angle at 0, so the -180 read a frame later is the effect's
    // own reaction to its parent's mirroring.
    effect.SetParent(&parent, Object::Keep::LocalPose);
    Frames(1);
    EXPECT_EQ(effect.LocalAngle(), -180);
    Object& spawned_under = *Pool::Spawn(Catalogue::Find<Template>("Prefabs/Effects/BloodHit"), {}, 0, &parent);
    Frames(1);
    EXPECT_EQ(spawned_under.LocalAngle(), -180);
}

TEST_F(Effects, ADecalFadesInItsTintAndComesBackFresh) {
    Object& body = Spawn("DecalBody");
    body.Get<DecalBloods>()->SetColorBody({1, 0, 0, 1});
    Wait(6.5);
    const Sprite& sprite = *body.Get<Sprite>();
    EXPECT_EQ(sprite.GetColor().g, 0);
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 0.05f);
    Wait(0.6);
    // The decal must be back in the pool by now, 7.1 after its spawn. Getting the same object
    // again matters, because the sprite reference belongs to the first spawn and would say nothing
    // about another instance.
    ASSERT_EQ(&Spawn("DecalBody"), &body);
    EXPECT_EQ(sprite.GetColor().a, 1);
}

TEST_F(Effects, ALampDiesDownAndSnapsBack) {
    // Equal min and max take the chance out of the flicker time, so the fixed waits below land in
    // known parts of the cycle.
    const Light& lamp =
        *Make("components: { Light: {}, LightFlickerEffect: { m_time_flick: [{ min: 1, max: 1 }] } }").Get<Light>();
    ASSERT_TRUE(WaitUntil(2, [&] { return lamp.Intensity() <= 0.01f; }));
    Wait(0.9);
    EXPECT_EQ(lamp.Intensity(), 1);
    Wait(0.3);
    EXPECT_LT(lamp.Intensity(), 1);
}

TEST_F(Effects, AHardKnockShowsOnTheHealthBar) {
    Make("{ position: [1.2, 0], components: { BoxCollider: {} } }");
    Object& crate = Make(R"(
components: { Body: {}, CircleCollider: {}, Damageable: { MaxHealth: 10 } }
children: { Bar: { components: { FillBar: {}, HealthBar: {} } } })");
    const FillBar& bar = *crate.Find<FillBar>("Bar");
    Frames(1);
    EXPECT_FALSE(bar.IsEnabled());
    crate.Get<Body>()->SetVelocity({1.5f, 0});
    Wait(0.5);
    EXPECT_TRUE(bar.IsEnabled());
    // The bar stays hidden until the crate is hurt. A fill of 0.8 with a maximum of 10 means that
    // the knock cost 2 health.
    EXPECT_FLOAT_EQ(bar.Fill(), 0.8f);
}

}  // namespace
