/*
 * Restarts the world for each scenario with one player figure, broadcasts the super weapon event
 * and lets game time pass. What the weapon did is then read from hit logs on dummies, from live
 * bullets and drones, and from sprite colours. Dummies and walls have to be placed before the
 * event goes out, since the waits that follow are timed from it.
 */
#include <set>

#include "core/events.h"
#include "core/super_weapons/drone.h"
#include "core/weapons/abstract_bullet.h"
#include "platform/graphics/sprite.h"
#include "platform/input/virtual_input.h"
#include "platform/resources/template.h"
#include "support/engine_test.h"
#include "support/hit_log.h"

namespace {

using Constants::TypePlayer;

class SuperWeapons : public EngineTest {
protected:
    // The frame after placing lets the figure go through one update before a test sends it events.
    // An earlier figure is not to be used after this call, because the restart comes first.
    Object& Enter(const std::string& character) {
        Restart();
        Object& player = Place("Prefabs/Players/" + character);
        Frames(1);
        return player;
    }

    static void Activate(TypePlayer player = TypePlayer::PLAYERONE) {
        events::SuperWeaponActivate.Broadcast(player, 1);
    }

    HitLog& Dummy(Vec2 feet) { return Place("Prefabs/Arena/Dummy", feet).Add<HitLog>(); }

    // Origin is tested for null before its name is read, so objects without one are passed over.
    // An instance that is switched off but still exists does not count as left.
    static bool IsAnythingLeft() {
        return std::ranges::any_of(World::ActiveObjects(), [](const Object* object) {
            return object->Origin() && object->Origin()->ResourceName().starts_with("Prefabs/SuperWeapons");
        });
    }
};

TEST_F(SuperWeapons, EachAnswersOnlyItsOwnPlayerHurtsOnlyEnemiesAndEnds) {
    struct Case {
        std::string character;
        float distance;
        float seconds;
    };
    // Distance is how far in front of the player the dummy stands, and seconds is the time by
    // which the weapon must be over. For a second player, who faces left, Stan's 5 puts the dummy
    // at x = -5.
    for (const Case& c : {Case{"Stan", 5, 1},
                          {"Rosa", 4, 10},
                          {"Brick", 1, 5},
                          {"Volta", 3, 6},
                          {"Buzz", 4, 8},
                          {"Mika", 1.6f, 16},
                          {"Pip", 5, 32}}) {
        for (const bool is_two : {false, true}) {
            SCOPED_TRACE(c.character + (is_two ? " two, facing left" : ""));
            Object& player = Enter(c.character + (is_two ? "Two" : ""));
            const float facing = is_two ? -1 : 1;
            VirtualInput::SetAxis(is_two ? "HFire2" : "HFire", facing);
            const HitLog& own = player.Add<HitLog>();
            const HitLog& enemy = Dummy({c.distance * facing, 0});

            // The other player's event goes first: two seconds without a hit show that it was
            // ignored.
            Activate(is_two ? TypePlayer::PLAYERONE : TypePlayer::PLAYERTWO);
            Wait(2);
            EXPECT_EQ(enemy.Count(), 0);

            Activate(is_two ? TypePlayer::PLAYERTWO : TypePlayer::PLAYERONE);
            Wait(c.seconds);
            float dealt = 0;
            for (const DamageBox& hit : enemy.m_hits) dealt += hit.HurtsEnemies() ? hit.Damage() : 0;
            EXPECT_GT(dealt, 150);
            // The player may be touched by his own weapon, as long as no such hit is one that
            // hurts players.
            EXPECT_TRUE(std::ranges::none_of(own.m_hits, &DamageBox::HurtsPlayers));
            EXPECT_FALSE(IsAnythingLeft());
            // The count is taken once nothing is left, so a hit in the next second would come from
            // something that outlived the weapon.
            const int hits = enemy.Count();
            Wait(1);
            EXPECT_EQ(enemy.Count(), hits);
        }
    }
}

TEST_F(SuperWeapons, EachRingIsTurnedFurtherThanTheLast) {
    Enter("Volta");
    Activate();
    Wait(0.4);
    std::multiset<long> offsets;
    for (const AbstractBullet* shot : World::FindAll<AbstractBullet>()) {
        // Adding 360 keeps the remainder from going negative: -15 becomes 345, which leaves 5.
        // Shots 20 degrees apart share one remainder, so two rings of 18 show up as 18 zeros and
        // 18 fives.
        offsets.insert((std::lround(shot->Owner().Angle()) + 360) % 20);
    }
    EXPECT_EQ(offsets.size(), 36);
    EXPECT_EQ(offsets.count(0), 18);
    EXPECT_EQ(offsets.count(5), 18);
}

TEST_F(SuperWeapons, SawsStayBetweenTheWalls) {
    Enter("Buzz");
    for (const float x : {-0.5f, 3.0f}) Place("Prefabs/Arena/ThinWall", {x, 0});
    const HitLog &inside = Dummy({1.5f, 0}), &left = Dummy({-2, 0}), &right = Dummy({4.5f, 0});
    Activate();
    Wait(3);
    EXPECT_GT(inside.Count(), 4);
    EXPECT_EQ(left.Count() + right.Count(), 0);
}

TEST_F(SuperWeapons, KnivesThatAreFadingAwayComeBackForANewSpin) {
    const Sprite& knife = *Enter("Mika").Find<Sprite>("SuperWeapon/Weapons/Knife_3");
    Activate();
    // The second activation comes half way through the fade, at 14.5 seconds. At 28 the knife is
    // opaque again, and at 29.6, which is 15.1 after the second activation, it is gone.
    Wait(14.5);
    EXPECT_NEAR(knife.GetColor().a, 0.5f, 0.05f);
    Activate();
    Wait(13.5);
    EXPECT_TRUE(knife.IsLive());
    EXPECT_EQ(knife.GetColor().a, 1);
    Wait(1.6);
    EXPECT_FALSE(knife.IsLive());
}

TEST_F(SuperWeapons, DronesFollowThePlayerAndHoldFireAtAWall) {
    Object& player = Enter("Pip");
    Place("Prefabs/Arena/ThinWall", {3, 0});
    Dummy({5, 0});
    Activate();
    Activate();
    // The player moves after both drones are out, so finding them within 2 of him proves that they
    // followed.
    player.SetPosition({0, 6});
    EXPECT_FALSE(WaitUntil(3, [] { return !World::FindAll<AbstractBullet>().empty(); }));
    const std::vector<Drone*> drones = World::FindAll<Drone>();
    ASSERT_EQ(drones.size(), 2);
    for (const Drone* drone : drones) EXPECT_LT(Distance(drone->Owner().Position(), player.Position()), 2);
}

TEST_F(SuperWeapons, AnEnergyBlockFillsTheGaugeOnce) {
    Enter("Stan");
    int fills = 0;
    const Subscription counting = events::SuperWeaponFull.Listen([&] { ++fills; });
    const Object& block = Make("{ layer: Zone, components: { CircleCollider: { trigger: true }, EnergyBlock: {} } }");
    Wait(0.1);
    // The wait spans several frames, so a block that fired on each of them would push the count
    // above one.
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(block.IsActive());
}

}  // namespace
