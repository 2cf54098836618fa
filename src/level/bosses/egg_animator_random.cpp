/*
 * Looks up the animator at the start, then waits a random 0.1 to 1.1 seconds before playing the
 * clip; without an animator nothing plays.
 */
#include "level/bosses/egg_animator_random.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"

namespace {

constexpr float kShortestDelay = 0.1f;
constexpr float kLongestDelay = 1.1f;

}  // namespace

void EggAnimatorRandom::OnStart() {
    m_animator = Owner().Get<Animator>();
    Run(Hatch());
}

Routine EggAnimatorRandom::Hatch() {
    co_await Seconds{Random::Real(kShortestDelay, kLongestDelay)};
    if (m_animator) m_animator->Play("Idle");
}
