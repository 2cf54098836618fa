/*
 * Turns named animation cues into events and effects. Roar and its end go to the boss on the same
 * body through local events, while the shake and the boss's death are broadcast to the whole game.
 */
#include "level/bosses/event_roar_boss_1.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakePower = 1;
/// The blasts go off in a disc of this radius round the middle of the body, which is this high.
constexpr float kBlastRadius = 3;
constexpr Vec2 kBodyHeight{0, 3};
constexpr float kLowestBlastPitch = 0.8f;

}  // namespace

void EventRoarBoss1::Boom() const {
    events::Shake.Broadcast(kShakeSeconds, kShakePower);
    // With the owner at (10, 0) the centre is (10, 3), so blasts appear at heights from 0 to 6.
    const Vec2 place = Owner().Position() + kBlastRadius * Random::InDisc() + kBodyHeight;
    Pool::Spawn(m_anim_explosion, place, Owner().Angle());
    sounds::Restart(m_sound_expl, kLowestBlastPitch);
}

void EventRoarBoss1::MissionComplete() const { events::BossIsDead.Broadcast(); }

void EventRoarBoss1::Describe(Fields& fields) {
    fields("m_anim_explosion", m_anim_explosion);
    fields("m_sound_expl", m_sound_expl);
}

void EventRoarBoss1::ListCues(Cues& cues) {
    // The names are the link to the animation: a cue under another name would reach no handler.
    cues("Roar", [this] { Roar(); });
    cues("EndRoar", [this] { EndRoar(); });
    cues("Boom", [this] { Boom(); });
    cues("MissionComplete", [this] { MissionComplete(); });
}
