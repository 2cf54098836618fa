#pragma once

#include "core/services/clip_names.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

/// Passes on what the boss's body animation says: when it roars and is done roaring, when it blows up in places, and
/// when its death is over.
class EventRoarBoss1 : public Component {
public:
    void Roar() const { OnRoar.Raise(); }
    void EndRoar() const { OnEndRoar.Raise(); }
    void Boom() const;
    void MissionComplete() const;

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

    Event<> OnRoar;
    Event<> OnEndRoar;

private:
    const Template* m_anim_explosion = nullptr;
    SoundName m_sound_expl{"expl"};
};
