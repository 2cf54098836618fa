#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

class Buff;

/// A pickup that hands the player who touches it a buff.
class BuffEffect : public Component {
public:
    void destroy_object();

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { m_is_activate = false; }

    Buff* m_buff = nullptr;
    SoundName m_sound;
    /// Taken; also by someone who could not hold a buff, after which it lies there inert.
    bool m_is_activate = false;
    const Template* m_shine = nullptr;
};
