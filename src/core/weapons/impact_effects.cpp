/*
 * Plays the sound and spawns the effect of a strike, on a body or on a wall. Both paths share
 * PlayImpact, and they pass it opposite readings of `solid`.
 */
#include "core/weapons/impact_effects.h"

#include "core/services/sounds.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kLowestPitch = 0.8f;
constexpr float kQuietVolume = 0.5f;

void PlayImpact(const std::string& sound, bool quiet) {
    // Only a quiet impact passes a volume; a loud one leaves it to the default of Overlap.
    quiet ? sounds::Overlap(sound, kLowestPitch, kQuietVolume) : sounds::Overlap(sound, kLowestPitch);
}

}  // namespace

void ImpactEffects::Describe(Fields& fields) {
    fields("m_anim_explosion", m_anim_explosion);
    fields("m_anim_body_explosion", m_anim_body_explosion);
    fields("m_list_blood_body", m_list_blood_body);
    fields("m_sound_explosion", m_sound_explosion);
    fields("m_sound_body_shoot", m_sound_body_shoot);
}

void ImpactEffects::ShowBodyHit(const Object& place, int blood_number, bool solid) const {
    PlayImpact(m_sound_body_shoot, !solid);
    // Number 1 picks element 0. Zero, a negative number or one past the end of the list falls back
    // to the plain body effect.
    const bool bleeds = blood_number > 0 && blood_number <= std::ssize(m_list_blood_body);
    Pool::SpawnAt(bleeds ? m_list_blood_body[blood_number - 1] : m_anim_body_explosion, place);
}

void ImpactEffects::ShowWallHit(const Object& place, bool solid) const {
    PlayImpact(m_sound_explosion, solid);
    Pool::SpawnAt(m_anim_explosion, place);
}
