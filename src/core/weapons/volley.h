#pragma once

#include "core/services/clip_names.h"
#include "core/weapons/shared_damage.h"
#include "platform/math.h"
#include "platform/scene/event.h"

class Fields;
class Object;
class Template;

/// Projectiles fired in patterns straight from the pool, with one sound a firing. Its owner lists these fields as
/// its own.
class Volley {
public:
    Volley();

    void Describe(Fields& fields, std::string_view bullet_field = "m_bullet");

    void FireOne(Vec2 position, float angle) const;
    /// At a whole number of degrees, drawn at random, from `angle`.
    void FireAtRandom(Vec2 position, float angle) const;
    /// All round; each ring is turned a little further than the last, so that its gaps move.
    void FireRing(Vec2 position, float angle);
    void RestartRings() { m_ring_offset = 0; }

    /// For patterns of one's own: `count` projectiles, `step` degrees apart, in silence. Each that left is handed
    /// to `launched`, if there is one.
    void LaunchFan(Vec2 position, float first_angle, float step, int count,
                   const Callback<Object&>& launched = {}) const;
    void PlaySound() const;

private:
    SharedDamage m_damage_box;
    const Template* m_bullet = nullptr;
    SoundName m_sound_shoot;
    float m_ring_offset = 0;
};

/// Paces a volley, in a loop that runs once a frame: due at once, and then whenever the interval has run down.
class Cadence {
public:
    explicit Cadence(float interval) : m_interval(interval) {}

    bool IsDue();

private:
    float m_interval;
    float m_cooldown = 0;
};
