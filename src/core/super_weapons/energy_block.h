/*
 * Declares a pickup that works once for each time it is enabled, with the flag that keeps it so.
 */
#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

/// A pickup that fills the super-weapon gauges.
class EnergyBlock : public Component {
public:
    void destroy_object();

private:
    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;
    // A pooled block comes back with its old fields, so it must be armed again here.
    void OnEnable() override { m_is_activate = false; }
    void OnTriggerEnter(Collider& other) override;

    const Template* m_shine = nullptr;
    SoundName m_sound;
    bool m_is_activate = false;
};
