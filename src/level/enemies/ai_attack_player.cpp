/*
 * Attack only starts the animation, whose cues do the rest: OnAttackPlayer deals the damage and
 * OnAttackEnd resumes the chase.
 */
#include "level/enemies/ai_attack_player.h"

#include "core/services/sounds.h"
#include "platform/animation/animator.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/random.h"

namespace {

constexpr float kLowestKickPitch = 0.9f;
constexpr float kKickVolume = 0.5f;

}  // namespace

void AIAttackPlayer::OnAttackPlayer() {
    // The distance is measured when the blow lands, so a player who got out of reach during the
    // swing is missed without a sound.
    if (!m_target_player || DistanceToTarget() > m_distance_attack) return;
    const TakeDamage* receiver = m_target_player->Owner().Get<TakeDamage>();
    if (!receiver) return;
    receiver->Damage(*m_damage_box);
    SoundKick();
}

void AIAttackPlayer::Describe(Fields& fields) {
    Chaser::Describe(fields);
    fields("m_distance_attack", m_distance_attack);
    fields("m_list_sound_kick", m_list_sound_kick);
}

void AIAttackPlayer::ListCues(Cues& cues) {
    cues("OnAttackPlayer", [this] { OnAttackPlayer(); });
    // Nothing else in this class resumes the chase, so the animation must carry this cue.
    cues("OnAttackEnd", [this] { OnAttackEnd(); });
}

void AIAttackPlayer::OnCreate() {
    Chaser::OnCreate();
    // Read once, so a later change of the setting does not reach this enemy.
    m_is_sound = sounds::AreOn();
}

void AIAttackPlayer::Attack() { m_animator->Play("Attack"); }

void AIAttackPlayer::SoundKick() {
    if (!m_is_sound || m_list_sound_kick.empty()) return;
    sounds::Overlap(Random::Pick(m_list_sound_kick), kLowestKickPitch, kKickVolume);
}
