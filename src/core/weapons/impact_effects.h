#pragma once

#include <vector>

#include "core/services/clip_names.h"

class Fields;
class Object;
class Template;

/// What is seen and heard where a projectile strikes. Its owner lists these fields as its own.
struct ImpactEffects {
    void Describe(Fields& fields);

    /// `blood_number` counts from 1. A hit is loud when it is a collision, and quiet when it is a trigger's.
    void ShowBodyHit(const Object& place, int blood_number, bool solid) const;
    /// Here it is the other way round.
    void ShowWallHit(const Object& place, bool solid) const;

    const Template* m_anim_explosion = nullptr;
    const Template* m_anim_body_explosion = nullptr;
    std::vector<const Template*> m_list_blood_body;
    SoundName m_sound_explosion;
    SoundName m_sound_body_shoot;
};
