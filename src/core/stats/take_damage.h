#pragma once

#include "core/stats/damage_box.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

/// Where attacks reach an object. Whatever keeps the object's stats listens, and decides what they do.
class TakeDamage : public Component {
public:
    using onDamage = Callback<const DamageBox&>;

    void Damage(const DamageBox& packet) const { DelegateOnDamage.Raise(packet); }
    /// Which of a projectile's blood effects shows on this object, counted from 1.
    int NuberBlood() const { return m_number_blod; }

    void Describe(Fields& fields) override;

    Event<const DamageBox&> DelegateOnDamage;

private:
    int m_number_blod = 0;
};
