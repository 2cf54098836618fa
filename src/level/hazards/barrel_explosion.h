#pragma once

#include "core/effects/explosion.h"
#include "core/stats/damage_box.h"

class Animator;
class TakeDamage;

/// A barrel that blows up a second after it has taken enough, and so sets off the barrels beside it.
class BarrelExplosion : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Every hit counts in full, whoever it was meant for. A networked barrel counts them on the host alone.
    virtual void OnDamage(const DamageBox& packet);
    /// Its health has run out: it shakes, and its fuse burns.
    virtual void LightFuse();
    /// Blows up where it stands, and goes back to the pool.
    virtual void Explode();
    /// What is seen and heard of it, and the barrel gone.
    void Boom();

    Explosion m_explosion;
    float m_wait_and_destroy_time = 1;
    DamageBox m_damage_box;
    Handle<TakeDamage> m_take_damage;
    float m_health = 20;
    float m_max_health = 20;
    bool m_is_destroy = false;
    Handle<Animator> m_anim;

private:
    Routine Fuse();
};
