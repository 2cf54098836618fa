#pragma once

#include <vector>

#include "core/stats/take_damage.h"

/// A target that had better be left alone: the first projectile to touch it is the end of everything on its list.
class DoNotShoot : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    std::vector<Handle<TakeDamage>> m_take_damage;
    DamageBox m_damage_box;
    bool m_is_activate = false;
};
