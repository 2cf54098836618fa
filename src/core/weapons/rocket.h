#pragma once

#include <string>

#include "core/constants.h"
#include "core/effects/explosion.h"
#include "core/weapons/abstract_bullet.h"

/// A shot under thrust that homes on the nearest target in sight, and blows up on whatever it touches.
class Rocket : public AbstractBullet {
public:
    enum class State { FIND_TARGET, ATTACK_TARGET };

    /// Hurts both sides, but not what it has just hit directly.
    virtual void Boom();

protected:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void Propel() override;
    void HitBody(TakeDamage& receiver, const Touch& touch) override;
    void HitWall(const Touch& touch) override;

    /// Searches until it has locked on, which it does only once.
    virtual Routine FindTarget();
    /// The nearest object of the side that it hunts.
    Object* FindNearest() const;
    /// Locks on to a target, unless a wall is in the way.
    bool TryLockOn(Object& target);
    void ShowBoom() const { m_explosion.Show(Owner()); }

    State m_state = State::FIND_TARGET;
    Handle<Object> m_target_transform;
    float m_time_find_target = 0.1f;

private:
    Constants::ObjectDamage m_object_target = Constants::ObjectDamage::ENEMY;
    Explosion m_explosion{.m_sound_expl = ""};
    float m_curr_speed = 0;
    float m_radius_find_target = 5;
    /// Degrees a second.
    float m_rotate_rocket = 0.2f;
    Handle<Object> m_target_object;
};
