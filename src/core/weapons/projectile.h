#pragma once

#include "platform/network/net_component.h"

class Body;

/// Something from the pool that flies the way it points until it hits or its time is up.
class Projectile : public NetComponent {
public:
    struct Touch {
        /// A trigger has passed over something solid, such as the feet of a figure, and not its body.
        bool GrazesSolid() const;

        Collider& m_other;
        /// A collision, and not the entry into a trigger.
        bool m_solid;
    };

protected:
    Projectile(float speed, float lifetime) : m_speed(speed), m_lifetime(lifetime) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnFrame() override;

    /// Every physics step. Unless overridden, it sets the velocity: once if `m_is_reflection`, or else every time.
    virtual void Propel();
    virtual void OnTouch(const Touch& /*touch*/) {}
    virtual void OnTimeUp() = 0;

    Handle<Body> m_rb2d;
    /// Fifty of these are a unit a second.
    float m_speed;
    float m_lifetime;
    /// It keeps whatever velocity a bounce leaves it with.
    bool m_is_reflection = false;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnCollisionEnter(const Collision& collision) final;

    float m_left_cooldown = 0;
    /// No physics step has moved it yet.
    bool m_is_spawn = true;
};
