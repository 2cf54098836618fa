/*
 * Plays the arcade shooter through its test fixture and checks the player's ship: how a drag sets
 * its velocity, how a hit destroys it, how bonuses change its gun, and what the on-screen stick
 * shows. The tests enter the arcade and start a game, then act on the ship through finger input,
 * damage packets, spawned bonuses or events. Many results depend on timers, so the waits between
 * the steps are part of what is checked.
 */
#include "core/stats/damage_box.h"
#include "core/stats/take_damage.h"
#include "minigame/arcade_test.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/body.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace {

using Spaceship = ArcadeTest;

constexpr Vec2 kMiddle{640, 360};

DamageBox Packet(Constants::ObjectDamage side) { return {.m_damage = 1, .m_object_damage = side}; }

TEST_F(Spaceship, ADragPushesTowardsTheFingerHarderUpToAHundredPixels) {
    EnterArcade();
    StartGame();
    Wait(2.6);  // past the shield, which changes nothing here
    struct Case {
        Vec2 drag;
        float speed;
    };
    std::vector<float> speeds;
    // The speed in a case only says whether a direction is checked. The sizes are compared after
    // the loop with the first measured speed, so the real top speed need not be known here.
    for (const Case c : {Case{{100, 0}, 1}, {{50, 0}, 0.5f}, {{0, 300}, 1}, {{0, 0}, 0}}) {
        Object& ship = TheShip().Owner();
        // Each case starts at rest in the middle, so that it inherits neither speed nor place from
        // the one before.
        ship.Get<Body>()->SetVelocity({});
        ship.SetPosition(ObjectAt("MiniGameAstro/Camera").Position());
        Press(kMiddle);
        Frames(1);
        MoveFinger(kMiddle + c.drag);
        Wait(0.4);
        const Vec2 velocity = ship.Get<Body>()->Velocity();
        Lift(kMiddle + c.drag);
        Frames(1);
        speeds.push_back(Length(velocity));
        // A zero drag has no direction to normalize. A dot product above 0.99 allows about 8
        // degrees of error.
        if (c.speed > 0) {
            EXPECT_GT(glm::dot(Normalized(velocity), Normalized(c.drag)), 0.99f) << c.drag.x;
        }
    }
    EXPECT_GT(speeds[0], 1);
    EXPECT_NEAR(speeds[1], speeds[0] / 2, speeds[0] * 0.05f);
    EXPECT_NEAR(speeds[2], speeds[0], speeds[0] * 0.05f);
    EXPECT_EQ(speeds[3], 0) << "a tap without a drag";
}

TEST_F(Spaceship, OneHitDestroysItOnceAndTheWreckNeitherFiresNorCountsAsHit) {
    EnterArcade();
    StartGame();
    const int& deaths = Count(events::AstrPlayerIsDead);
    const TakeDamage& hull = *TheShip().Owner().Get<TakeDamage>();
    hull.Damage(Packet(Constants::ObjectDamage::PLAYER));
    EXPECT_EQ(deaths, 0) << "shielded for 2.5 s after every start";
    Wait(2.6);

    // This packet must come while the ship is alive and unshielded, or its being ignored would
    // prove nothing.
    hull.Damage(Packet(Constants::ObjectDamage::ENEMY));
    EXPECT_EQ(deaths, 0) << "its own shots pass";
    hull.Damage(Packet(Constants::ObjectDamage::ALL));
    hull.Damage(Packet(Constants::ObjectDamage::PLAYER));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(TheShip().IsDead());

    Wait(1.3);
    EXPECT_EQ(CountObjects("Bullet"), 0) << "a wreck does not fire, and its last shots have flown";

    Wait(0.3);  // the next life
    EXPECT_FALSE(TheShip().IsDead());
    Wait(0.2);
    EXPECT_GT(CountObjects("Bullet"), 0);
    // At most 1.8 s have passed since the hit, so a shield of 2.5 s must still hold.
    hull.Damage(Packet(Constants::ObjectDamage::PLAYER));
    EXPECT_EQ(deaths, 1) << "shielded again";
}

TEST_F(Spaceship, TheLastBonusDecidesTheBulletUntilTheNextLife) {
    EnterArcade();
    StartGame();
    AstPlayerController& ship = TheShip();
    const AstGun& gun = ship.Owner().Require<AstGun>("All/GunPos_2");
    for (const char* bonus : {"Prefabs/MiniGame/BonusTwo", "Prefabs/MiniGame/BonusOne"}) {
        Pool::Spawn(Catalogue::Find<Template>(bonus), ship.Owner().Position() + Vec2(0.3f, 0));
        Wait(0.1);
    }
    // BonusOne was spawned last, so its bullet must have replaced the one from BonusTwo.
    EXPECT_EQ(gun.Bullet(), AstGun::CurrBullet::BULLET_2);
    EXPECT_EQ(CountObjects("AstBonus"), 0);
    EXPECT_GT(CountObjects("BulletBolt"), 0) << "the second bullet goes through";

    events::AstRelife.Broadcast();
    EXPECT_EQ(gun.Bullet(), AstGun::CurrBullet::BULLET_1);
}

TEST_F(Spaceship, ABonusThatDriftsOffTheScreenGoesBackToThePool) {
    EnterArcade();
    StartGame();
    const Vec2 middle = ObjectAt("MiniGameAstro/Camera").Position();
    Object& bonus = *Pool::Spawn(Catalogue::Find<Template>("Prefabs/MiniGame/BonusOne"), middle + Vec2(0, 4));
    // Compared at the end to show that the pool has not handed the same object out again
    // meanwhile.
    const std::uint32_t life = bonus.Life();
    Wait(4);
    EXPECT_TRUE(bonus.IsActive()) << "still on the screen";
    ASSERT_TRUE(WaitUntil(10, [&] { return !bonus.IsActive(); }));
    EXPECT_LT(bonus.Position().x, middle.x - 10);
    EXPECT_EQ(bonus.Life(), life);
}

}  // namespace

namespace {

TEST_F(Spaceship, TheStickShowsWhereTheDragBeganAndKeepsItsKnobWithinReach) {
    EnterArcade();
    StartGame();
    const Object& base = ObjectAt("Stick/Base");
    const Object& knob = ObjectAt("Stick/Knob");
    const auto shown = [](const Object& part) { return part.Get<Sprite>()->IsEnabled(); };
    EXPECT_FALSE(shown(base));

    Press({300, 200});
    Frames(1);
    EXPECT_TRUE(shown(base) && shown(knob));
    MoveFinger({900, 200});
    Frames(2);
    // The drag of 600 pixels is meant to go far past the reach, which is the width of the base.
    const float reach = base.Get<Sprite>()->Bounds().Size().x;
    EXPECT_NEAR(Distance(knob.Position(), base.Position()), reach, 0.01f);
    EXPECT_GT(knob.Position().x, base.Position().x);
    Lift({900, 200});
    Frames(1);
    EXPECT_FALSE(shown(base) || shown(knob));
}

}  // namespace
