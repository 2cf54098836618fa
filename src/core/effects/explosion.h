#pragma once

#include "core/services/clip_names.h"

struct DamageBox;
class Fields;
class Object;
class Template;

/// The bang, the shake, the fireball and the blast of anything that blows up. Its owner lists these fields as its own.
struct Explosion {
    void Describe(Fields& fields, std::string_view sound_field = "m_sound_expl");

    void Detonate(const Object& place, const DamageBox& damage) const {
        Show(place);
        Blast(place, damage);
    }

    /// What is seen and heard of it.
    void Show(const Object& place) const { Show(place, m_sound_expl, m_anim_explosion); }
    static void Show(const Object& place, const std::string& sound, const Template* effect);
    /// What it does to those around, enemies ten times over.
    void Blast(const Object& place, const DamageBox& damage) const;

    const Template* m_anim_explosion = nullptr;
    SoundName m_sound_expl = "expl";
    float m_explosion_force = 1200;
    float m_explosion_radius = 3;
};
