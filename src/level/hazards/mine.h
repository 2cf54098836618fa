#pragma once

#include "core/effects/explosion.h"
#include "core/stats/damage_box.h"

/// Lies on the floor until anything that can be hurt steps on it.
class Mine : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnEnable() override { m_is_destroy = false; }

    /// Something that can be hurt has touched it. A networked mine asks the host instead.
    virtual void Trip();
    /// Blows up where it lies, and goes back to the pool.
    void Explode();
    /// What is seen and heard of it, and the mine gone: all that a device without the say over the blast does.
    void Boom();

    Explosion m_explosion;
    DamageBox m_damage_box;
    bool m_is_destroy = false;

private:
    void Touch(const Collider& other);
};
