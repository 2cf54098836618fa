/*
 * Checks the firing patterns of two boss guns by giving them Shell as their bullet, which adds its
 * angle and time to a global list when it is enabled. The fixture groups that list by launch time
 * into volleys, and the tests compare their angles, sizes and spacing with the expected pattern.
 * Because the list outlives a single test, it is cleared when the fixture is built and again where
 * a test begins another pattern.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "level/bosses/eye_gun_boss_1.h"
#include "level/bosses/simple_gun_boss.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

struct Launch {
    float m_angle;
    double m_time;
};

std::vector<Launch> g_launches;

}  // namespace

/// A projectile that only notes when it left and which way it pointed.
class Shell : public Component {
    void OnEnable() override { g_launches.push_back({Owner().Angle(), Time::Now()}); }
};

namespace {

/// Turns an angle into 0 to 360, leaving 360 itself alone.
float Wrapped(float angle) {
    // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330, while 370 becomes
    // 10.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

class BossGuns : public EngineTest {
protected:
    BossGuns() {
        // The component, the asset files and the extra folder must all be in place before Restart,
        // so that the engine comes up knowing them.
        m_registry.Add<Shell>();
        m_assets.Write("Prefabs/Shell.yaml", "{components: {Shell: {}}}");
        m_assets.Write("Scenes/empty.yaml", "{}");
        m_options.m_extra_asset_folders.push_back(m_assets.Path());
        Restart();
        LoadScene("empty");
        g_launches.clear();
    }

    /// Its first frame is over, and with it the cooldown's reset.
    SimpleGunBoss& ArmGun(int count_bullet = 6) {
        // The doubled braces are fmt's way of writing single ones. The angle of 30 is the barrel's
        // direction that the tests count from.
        SimpleGunBoss& gun = *Make(fmt::format(R"(
angle: 30
components: {{ SimpleGunBoss: {{ m_bullet: Prefabs/Shell, m_position_gun: Muzzle, m_count_bullet: {} }} }}
children: {{ Muzzle: {{ position: [1.5, 0] }} }})",
                                               count_bullet))
                                  .Get<SimpleGunBoss>();
        Frames(1);
        return gun;
    }

    EyeGunBoss_1& Eye() {
        return *Make("components: { EyeGunBoss_1: { m_bullet: Prefabs/Shell } }").Get<EyeGunBoss_1>();
    }

    /// The launches so far, grouped by the frame that they left in.
    static std::vector<std::vector<float>> Firings() {
        std::vector<std::vector<float>> firings;
        for (std::size_t i = 0; i < g_launches.size(); ++i) {
            // Comparing doubles exactly is right here: shells launched in one frame all read the
            // same Time::Now().
            if (i == 0 || g_launches[i].m_time != g_launches[i - 1].m_time) firings.emplace_back();
            firings.back().push_back(Wrapped(g_launches[i].m_angle));
        }
        return firings;
    }

    static std::vector<double> FiringTimes() {
        std::vector<double> times;
        for (const Launch& launch : g_launches) {
            if (times.empty() || times.back() != launch.m_time) times.push_back(launch.m_time);
        }
        return times;
    }

    /// A countdown in single precision may take a frame longer.
    static void ExpectIntervals(const std::vector<double>& times, double interval) {
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], interval, 1.01 * kFrame);
    }

    TemporaryFolder m_assets;
};

TEST_F(BossGuns, AnArmGunFiresBurstsAlongItsBarrelAndSweepsAtTwiceTheRate) {
    SimpleGunBoss& aimed = ArmGun();
    aimed.StartGun();
    Wait(2.5);
    aimed.StopGun();
    // At 0.8 s apart, bursts leave at about 0, 0.8, 1.6 and 2.4 s, so four fit into 2.5 s.
    ASSERT_EQ(Firings().size(), 4u);
    ExpectIntervals(FiringTimes(), 0.8);
    for (const std::vector<float>& burst : Firings()) {
        ASSERT_EQ(burst.size(), 6u);
        for (const float angle : burst) EXPECT_NEAR(angle, 30, 2);
    }

    g_launches.clear();
    SimpleGunBoss& sweeping = ArmGun();
    sweeping.StartGunV2(true);
    Wait(0.5);
    // The sweep turns 300 degrees a second, so half a second takes it from 30 to 180; the
    // tolerance is the turn of one frame.
    EXPECT_NEAR(Wrapped(sweeping.Owner().Angle()), 30 + 300 * 0.5f, 300 * kFrame);
    Wait(1.5);
    EXPECT_EQ(FiringTimes().size(), 6u);
    ExpectIntervals(FiringTimes(), 0.4);
    sweeping.StopGun();
    // Stopping must also bring the gun back to the angle it had before the sweep.
    EXPECT_FLOAT_EQ(sweeping.Owner().Angle(), 30);
    Wait(1);
    EXPECT_EQ(FiringTimes().size(), 6u) << "a stopped gun is silent";
}

TEST_F(BossGuns, AnArmGunFiresBetweenNoneAndTwentyShotsAtOnceAndOneForWildCounts) {
    for (const auto& [count, fired] : {std::pair{6, 6}, {0, 0}, {20, 20}, {25, 1}, {-3, 1}}) {
        // Guns from earlier rounds stay in the scene, but they were never started, so only the new
        // gun's single shot is counted.
        g_launches.clear();
        ArmGun(count).MakeShoot(std::make_shared<DamageBox>());
        EXPECT_EQ(g_launches.size(), static_cast<std::size_t>(fired)) << count;
    }
}

TEST_F(BossGuns, TheSpiralWindsOnPastAFullTurnAtTenDegrees) {
    Eye().StarAttakV1();
    Wait(40 * 0.06 + 0.1);
    const auto firings = Firings();
    // The wait would cover 40 shots at exactly 0.06 s, but shots fall on whole frames and so come
    // further apart; 38 are enough to pass a full turn.
    ASSERT_GE(firings.size(), 38u);
    for (std::size_t i = 0; i < 37; ++i) EXPECT_FLOAT_EQ(firings[i].at(0), Wrapped(10.0f * i)) << i;
    EXPECT_FLOAT_EQ(firings[37].at(0), 10);
    // The interval is 0.06 s: the fourth frame after a shot.
    ExpectIntervals(FiringTimes(), 4 * kFrame);
}

TEST_F(BossGuns, RingsOfEighteenTurnFiveDegreesAtATimeUpToAHundred) {
    EyeGunBoss_1& eye = Eye();
    eye.StarAttakV2();
    Wait(1.5 * 21 + 0.1);
    eye.StopAttak();
    const auto rings = Firings();
    // The first ring leaves at once and 21 intervals follow, which makes 22.
    ASSERT_EQ(rings.size(), 22u);
    ExpectIntervals(FiringTimes(), 1.5);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        // Offsets run 0, 5, up to 100 for rings 0 to 20, and ring 21 is back at 0.
        const float offset = 5.0f * static_cast<float>(ring % 21);
        // A multiset sorts both sides, so the order of shells within a ring does not matter.
        std::multiset<float> expected;
        for (int i = 1; i <= 18; ++i) expected.insert(Wrapped(20.0f * i + offset));
        EXPECT_THAT(std::multiset<float>(rings[ring].begin(), rings[ring].end()),
                    testing::Pointwise(testing::FloatNear(1e-3f), expected))
            << "ring " << ring;
    }

    g_launches.clear();
    eye.StarAttakV2();
    // The first shell of an unturned ring points to 20 * 1 + 0 = 20; an offset left over from
    // before would show here.
    EXPECT_EQ(Firings().at(0).front(), 20) << "a new pattern starts afresh";
}

TEST_F(BossGuns, TheSprayFiresAtWholeDegreesAllRound) {
    Eye().StarAttakV3();
    Wait(6);
    std::set<int> sides;
    for (const Launch& launch : g_launches) {
        const float angle = Wrapped(launch.m_angle);
        EXPECT_FLOAT_EQ(angle, std::round(angle));
        // Dividing by 90 gives the quadrant, 0 to 3; all four must turn up.
        sides.insert(static_cast<int>(angle) / 90);
    }
    EXPECT_EQ(sides.size(), 4u);
    ExpectIntervals(FiringTimes(), 4 * kFrame);
}

TEST_F(BossGuns, SectorsComeInBurstsOfThreeVolleysAndTurnThirtyDegreesAfterEach) {
    Eye().StarAttakV4();
    // Two bursts with their pauses take 3.2 s, and stopping 0.1 s short keeps the third burst out.
    Wait(2 * (3 * 0.2 + 1) - 0.1);
    const auto volleys = Firings();
    ASSERT_EQ(volleys.size(), 6u);
    const auto times = FiringTimes();
    EXPECT_NEAR(times[1] - times[0], 0.2, 0.5 * kFrame);
    // This gap spans the pause between bursts: the usual 0.2 s, one second more, and one extra
    // frame.
    EXPECT_NEAR(times[3] - times[2], 0.2 + 1 + kFrame, 0.5 * kFrame);
    for (std::size_t volley = 0; volley < volleys.size(); ++volley) {
        const float offset = volley < 3 ? 0 : 30;
        std::multiset<float> expected;
        // Four sectors of seven shells make 28 a volley. The first sector covers 30 to 60 degrees
        // in steps of 5, and 60 to 90 in the second burst.
        for (const float start : {30, 125, 220, 315}) {
            for (int i = 0; i < 7; ++i) expected.insert(Wrapped(start + offset + 5.0f * i));
        }
        EXPECT_THAT(std::multiset<float>(volleys[volley].begin(), volleys[volley].end()),
                    testing::Pointwise(testing::FloatNear(1e-3f), expected))
            << "volley " << volley;
    }
}

}  // namespace
