/*
 * Splits an explosion into what is noticed and what is done. Show plays the sound, broadcasts a
 * camera shake and spawns the effect, while Blast hands the force and radius to the shared area
 * damage rule.
 */
#include "core/effects/explosion.h"

#include "core/effects/common_functions.h"
#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kLowestPitch = 0.8f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakePower = 1;

}  // namespace

// The owner can pass another name for the sound's field, while the other three names are fixed.
void Explosion::Describe(Fields& fields, std::string_view sound_field) {
    fields("m_anim_explosion", m_anim_explosion);
    fields(sound_field, m_sound_expl);
    fields("m_explosion_force", m_explosion_force);
    fields("m_explosion_radius", m_explosion_radius);
}

void Explosion::Show(const Object& place, const std::string& sound, const Template* effect) {
    sounds::Restart(sound, kLowestPitch);
    events::Shake.Broadcast(kShakeSeconds, kShakePower);
    // Upright whatever blew up, since smoke rises and the scorch mark lies in perspective.
    Pool::Spawn(effect, place.Position());
}

void Explosion::Blast(const Object& place, const DamageBox& damage) const {
    // With the default radius of 3 and a damage of 20, a player 2 away takes all 20. At 2.7 away
    // the share is 1 - 2.7 / 3 = 0.1, so he takes 2 and an enemy 20.
    CommonFunctions::ExplosionDamageAndForceALL(m_explosion_force, place.Position(), m_explosion_radius, damage, true);
}
