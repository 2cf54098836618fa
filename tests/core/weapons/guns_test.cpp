/*
 * Puts one weapon at a time into a figure's hands, shoots or strikes with it, and checks dummies,
 * walls, flashes, sounds and projectiles. Arm clears the world, so it comes before the dummies and
 * walls of a case, and references from an earlier case end there. The same damage packet goes into
 * each blow or shot of a test, and the hit logs on the dummies tell whom it reached.
 */
#include "core/services/sound_manager.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/abstract_gun.h"
#include "platform/audio/audio_source.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "support/engine_test.h"
#include "support/hit_log.h"

namespace {

// Dummies are placed by their feet, so this is subtracted to bring the chest onto the line of
// fire.
constexpr Vec2 kChest{0, 0.8f};

class Guns : public EngineTest {
protected:
    /// Clears the range, and puts the weapon in the hands of a figure at the origin, aiming `angle` above level.
    AbstractGun& Arm(const std::string& weapon, float facing = 1, float angle = 0) {
        Restart();
        Object& figure = Place("Prefabs/Rigs/Players/Stan");
        // A negative width mirrors the figure with everything below it, so the slot's angle needs
        // no change of sign when he faces left.
        figure.SetLocalScale({facing, 1});
        Object& slot = *figure.Find("Sprites/SlotGuns");
        slot.SetLocalAngle(angle);
        Object& gun = World::Instantiate(*Catalogue::Find<Template>("Prefabs/Weapons/" + weapon), &slot);
        return *gun.Get<AbstractGun>();
    }

    HitLog& Dummy(Vec2 feet) { return Place("Prefabs/Arena/Dummy", feet).Add<HitLog>(); }
    void Wall(float x) { Place("Prefabs/Arena/ThinWall", {x, 0}); }

    /// Runs frames until the shot is over, and returns how far to the side any projectile came.
    float FollowShot(float facing) {
        // Positions are multiplied by facing, so a shot at x = -3.8 from a man facing left counts
        // as 3.8. Starting from zero means that a projectile behind the shooter never lowers the
        // result.
        float reach = 0;
        for (int frame = 0; frame < 60; ++frame) {
            for (const AbstractBullet* shot : World::FindAll<AbstractBullet>()) {
                reach = std::max(reach, shot->Owner().Position().x * facing);
            }
            Frames(1);
        }
        return reach;
    }

    // Matches the start of the name, so a longer name that begins the same way counts too.
    static bool IsShown(std::string_view name) {
        return std::ranges::any_of(World::ActiveObjects(),
                                   [&](auto* shown) { return shown->Name().starts_with(name); });
    }

    static bool IsAnySoundPlaying() {
        return std::ranges::any_of(World::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }

    SharedDamage m_packet = std::make_shared<DamageBox>();
};

// Projectiles are those in the air right after the trigger, while cartridges are the shots
// reported by the time they have flown. The two differ both ways: Sweeper sends out 6 for one
// cartridge, and Triad has 1 in the air at first but reports 3.
struct Shot {
    const char* weapon;
    int projectiles;
    int cartridges;
};

// The test library finds this by its name and uses it to show the parameter as the weapon's name
// instead of raw bytes.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.weapon; }

class EveryFirearm : public Guns, public testing::WithParamInterface<Shot> {};

TEST_P(EveryFirearm, HitsWhatItPointsAtAndNothingBehindAWall) {
    const Shot shot = GetParam();
    for (const float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        struct Mark {
            float angle, distance;
        };
        for (const Mark mark : {Mark{0, 5}, {50, 5}, {-70, 5}, {0, 1.3f}, {0, 0.5f}}) {
            SCOPED_TRACE(testing::Message() << mark.distance << " away at " << mark.angle);
            AbstractGun& gun = Arm(shot.weapon, facing, mark.angle);
            // Facing flips only the sideways part. At 50 degrees and a distance of 5 the chest is
            // about 3.2 to the side and 3.8 above the gun, or -3.2 to the side when he faces left.
            const Vec2 line = DirectionOf(mark.angle) * Vec2{facing, 1};
            const HitLog& enemy = Dummy(gun.Owner().Position() + line * mark.distance - kChest);
            gun.Shoot(m_packet);
            // Checked before a frame runs, so the flash has to be there as soon as Shoot returns.
            EXPECT_EQ(gun.Owner().Find("Muzzle")->Children().size(), 1) << "no flash";
            EXPECT_TRUE(IsAnySoundPlaying());
            ASSERT_TRUE(WaitUntil(1, [&] { return enemy.Count() > 0; }));
            EXPECT_TRUE(IsShown("BloodHit") || IsShown("Explosion"));
        }

        // The nearer wall is one that he stands against, with the muzzle sticking out of its far side.
        for (const float wall : {4.0f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "wall at " << wall);
            AbstractGun& gun = Arm(shot.weapon, facing);
            Wall(wall * facing);
            int cartridges = 0;
            const Subscription counting = gun.OnShotFired.Listen([&] { ++cartridges; });
            gun.Shoot(m_packet);
            // The second pull comes in the same frame and must change nothing: the projectiles and
            // cartridges below are those of a single shot.
            gun.Shoot(m_packet);
            EXPECT_EQ(std::ssize(World::FindAll<AbstractBullet>()), shot.projectiles);
            // Following the shot also runs the 60 frames in which a burst fires its remaining
            // cartridges, so they can be counted only after this line.
            EXPECT_LT(FollowShot(facing), wall);
            EXPECT_EQ(cartridges, shot.cartridges);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryFirearm,
                         testing::Values(Shot{"Ps_7", 1, 1}, Shot{"Bulldog", 1, 1}, Shot{"Ricochet", 1, 1},
                                         Shot{"MIP350", 1, 1}, Shot{"Hornet", 1, 1}, Shot{"Spitter", 1, 1},
                                         Shot{"ARG-15", 1, 1}, Shot{"Triad", 1, 3}, Shot{"Mulcher", 1, 1},
                                         Shot{"Sweeper", 6, 1}, Shot{"Descaler", 8, 1}, Shot{"Longshot", 1, 1},
                                         Shot{"Railspike", 1, 1}, Shot{"Photon", 1, 1}, Shot{"Valkyrie", 3, 1},
                                         Shot{"Plunger", 1, 1}, Shot{"Bloodhound", 1, 1}));

TEST_F(Guns, ABlowReachesOnlyWhatStandsClose) {
    for (const char* weapon : {"Knife", "Fireaxe", "Ps_7", "ARG-15"}) {
        for (const float facing : {1.0f, -1.0f}) {
            AbstractGun& gun = Arm(weapon, facing);
            // The pair brackets the reach of a blow, which has to lie between 1.4 and 3 on either
            // side. Firearms are in the list because they can strike as well as shoot.
            const HitLog& near = Dummy({1.4f * facing, 0});
            const HitLog& far = Dummy({3 * facing, 0});
            gun.Kick(m_packet);
            Wait(1);
            EXPECT_GT(near.Count(), 0) << weapon;
            EXPECT_EQ(far.Count(), 0) << weapon;
        }
    }
}

// Where another device counts the blow, this one only shows it.
TEST_F(Guns, ABlowWithoutAPacketIsHeardAndHurtsNobody) {
    AbstractGun& knife = Arm("Knife");
    const HitLog& near = Dummy({1.4f, 0});
    // Looked up before the blow, so a missing source stops the test here rather than being taken
    // for silence.
    const AudioSource* cut = SoundManager::Instance()->Owner().Find<AudioSource>("Sound: hit_blade");
    ASSERT_NE(cut, nullptr);
    knife.Kick(nullptr);
    bool heard = false;
    // Looks at the source after each frame, because a short sound may be over before the second is
    // up.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        heard = heard || cut->IsPlaying();
    }
    EXPECT_TRUE(heard);
    EXPECT_EQ(near.Count(), 0);
}

TEST_F(Guns, ABulletStopsInTheFirstBodyAndABoltGoesOnToTheWall) {
    // The number is how many hits the second dummy takes: none from a bullet that stops in the
    // first, one from a bolt that passes through. The third dummy, at 8, stands behind the wall at
    // 7 and is spared by both.
    for (const auto& [weapon, second_hits] : {std::pair{"ARG-15", 0}, {"Longshot", 1}}) {
        AbstractGun& gun = Arm(weapon);
        const HitLog &first = Dummy({3, 0.5f}), &second = Dummy({5, 0.5f}), &sheltered = Dummy({8, 0.5f});
        Wall(7);
        gun.Shoot(m_packet);
        Wait(1);
        EXPECT_EQ(first.Count(), 1) << weapon;
        EXPECT_EQ(second.Count(), second_hits) << weapon;
        EXPECT_EQ(sheltered.Count(), 0) << weapon;
    }
}

TEST_F(Guns, ARicochetComesBackForWhoeverHugsTheShooterFromBehind) {
    AbstractGun& gun = Arm("Ricochet");
    const HitLog& behind = Dummy({-0.4f, 0});
    Wall(4);
    gun.Shoot(m_packet);
    // No hit after 0.2 seconds rules out the shot striking him on its way out, so the one counted
    // by 0.7 comes from the bounce off the wall.
    Wait(0.2);
    EXPECT_EQ(behind.Count(), 0);
    Wait(0.5);
    EXPECT_EQ(behind.Count(), 1);
}

TEST_F(Guns, ARocketHomesAndItsBlastSparesOnlyWhatItHit) {
    AbstractGun& gun = Arm("Bloodhound");
    // The gun is level and the target 3 up, so a straight flight would miss it. The bystander is
    // about 0.85 from the target, close enough for the blast.
    const HitLog &target = Dummy({5, 3}), &bystander = Dummy({5.6f, 3.6f});
    m_packet->SetObjectDamage(Constants::ObjectDamage::ENEMY);
    gun.Shoot(m_packet);
    Wait(1.5);
    EXPECT_EQ(target.Count(), 1);
    ASSERT_GT(bystander.Count(), 0);
    // The blast hurts players although the rocket's packet was set to enemies, so it must carry
    // damage of its own and leave the shooter's packet as it was.
    EXPECT_TRUE(bystander.m_hits[0].HurtsPlayers());
    EXPECT_FALSE(m_packet->HurtsPlayers());
}

}  // namespace
