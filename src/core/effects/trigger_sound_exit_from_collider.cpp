/*
 * Plays its sound at pitch 1 on each trigger exit, whatever the other collider is.
 */
#include "core/effects/trigger_sound_exit_from_collider.h"

#include "core/services/sounds.h"
#include "platform/resources/fields.h"

void TriggerSoundExitFromCollider::Describe(Fields& fields) { fields("m_sound", m_sound); }

// The setting is read once, so switching sounds later does not change this flag.
void TriggerSoundExitFromCollider::OnCreate() { m_is_sound = sounds::AreOn(); }

void TriggerSoundExitFromCollider::OnTriggerExit(Collider& /*other*/) {
    if (m_is_sound) sounds::Restart(m_sound, 1);
}
