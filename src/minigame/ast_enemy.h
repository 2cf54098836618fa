#pragma once

#include "core/services/clip_names.h"
#include "core/weapons/shared_damage.h"
#include "platform/scene/component.h"

class TakeDamage;
struct DamageBox;

/// An enemy of the space shooter: the ship's bullets wear its health down, ramming the ship destroys it too, and either
/// way it scores and may leave a bonus. It leaves by itself after a while.
class AstEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void DestroyEnemy();
    void SlotOnDamage(const DamageBox& damage);
    bool IsDead() const { return m_is_dead; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Lifetime();
    void Ram(Object& other);

    float m_max_health = 10;
    float m_health = 10;
    Handle<TakeDamage> m_take_damage;
    bool m_is_dead = false;
    bool m_is_sound = true;
    const Template* m_explosion = nullptr;
    SoundName m_sound_dead;
    SharedDamage m_damage_box;
    /// Seconds after each spawn.
    float m_time_destroy = 7;
    int m_kill_bonus = 1;
    const Template* m_bonus = nullptr;
};
