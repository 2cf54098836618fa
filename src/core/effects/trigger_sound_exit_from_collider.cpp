#include "core/effects/trigger_sound_exit_from_collider.h"

#include "core/constants.h"
#include "core/services/sounds.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

void TriggerSoundExitFromCollider::Describe(Fields& fields) { fields("m_sound", m_sound); }

void TriggerSoundExitFromCollider::OnCreate() { m_is_sound = Settings::GetInt(Constants::SOUND_ON, 1) > 0; }

void TriggerSoundExitFromCollider::OnTriggerExit(Collider& /*other*/) {
    if (m_is_sound) sounds::Restart(m_sound, 1);
}
