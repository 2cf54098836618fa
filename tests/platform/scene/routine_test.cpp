/*
 * Runs coroutines on a component and counts how far they get by frame and by second. Sixty test
 * frames make a second, so the expected counts are exact.
 */
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

class Sleeper : public Component {
public:
    template <class Wait>
    Routine Count(Wait wait) {
        while (true) {
            ++m_count;
            co_await wait;
        }
    }

    Routine Twice() {
        co_await Once(false);
        co_await Once(false);
    }

    Routine Once(bool stops) {
        co_await Seconds{1};
        // The stretch that stops the routines still runs to its end, so the count goes up, but the
        // routine awaiting it never resumes and -1 is not set.
        if (stops) StopRoutines();
        ++m_count;
    }

    Routine StopFromWithin() {
        co_await Once(true);
        m_count = -1;
    }

    int m_count = 0;
};

class RoutineTest : public EngineTest {
protected:
    Sleeper& m_sleeper = Make("{}").Add<Sleeper>();
};

TEST_F(RoutineTest, RunsAtOnceAndThenByItsOwnClock) {
    Sleeper& real = Make("{}").Add<Sleeper>();
    m_sleeper.Run(m_sleeper.Count(Seconds{0.5f}));
    real.Run(real.Count(RealSeconds{0.5f}));
    Frames(29);
    EXPECT_EQ(m_sleeper.m_count, 1);
    Frames(1);
    EXPECT_EQ(m_sleeper.m_count, 2);

    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(m_sleeper.m_count, 2);
    EXPECT_EQ(real.m_count, 4);
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponent) {
    m_sleeper.Run(m_sleeper.Count(NextFrame{}));
    m_sleeper.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(m_sleeper.m_count, 3);

    m_sleeper.Owner().SetActive(false);
    // On an inactive object Run does not even start the routine, or the count would be 4 at once.
    m_sleeper.Run(m_sleeper.Count(NextFrame{}));
    m_sleeper.Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(m_sleeper.m_count, 3);
}

TEST_F(RoutineTest, AwaitsAnotherWithoutLosingAFrame) {
    m_sleeper.Run(m_sleeper.Twice());
    // Two waits of a second fit into these 120 frames because the outer routine goes on in the
    // same frame in which the inner one ends.
    Wait(2);
    EXPECT_EQ(m_sleeper.m_count, 2);
}

TEST_F(RoutineTest, MayBeStoppedFromInside) {
    m_sleeper.Run(m_sleeper.StopFromWithin());
    Wait(2);
    EXPECT_EQ(m_sleeper.m_count, 1);
}

}  // namespace
