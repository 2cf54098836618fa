#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

/// Plays a sound whenever something leaves its trigger.
class TriggerSoundExitFromCollider : public Component {
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerExit(Collider& other) override;

    SoundName m_sound;
    bool m_is_sound = true;
};
