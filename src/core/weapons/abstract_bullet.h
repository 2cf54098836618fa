#pragma once

#include <optional>

#include "core/weapons/projectile.h"
#include "core/weapons/shared_damage.h"

class TakeDamage;

/// A shot: it carries its shooter's packet to whatever it hits.
class AbstractBullet : public Projectile {
public:
    /// Takes a shot from the pool, hands it the packet and returns it; on a host it also spawns it on every device if
    /// it is a networked one: the host of the shooter, or else the one that runs here. Out of a barrel that begins at
    /// `breech`, it starts short of a wall or a body that the barrel pokes through.
    static Object* Launch(const Template* bullet, Vec2 position, float angle, const SharedDamage& damage,
                          std::optional<Vec2> breech = {}, const Object* shooter = nullptr);

    const SharedDamage& Damage() const { return m_damage; }
    void SetDamage(SharedDamage damage) { m_damage = std::move(damage); }

    /// Returns it to the pool.
    virtual void destroy_bullet();

protected:
    AbstractBullet();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnTouch(const Touch& touch) override;
    void OnTimeUp() override { destroy_bullet(); }

    virtual void HitBody(TakeDamage& receiver, const Touch& touch) = 0;
    virtual void HitWall(const Touch& touch) = 0;

    void Hurt(TakeDamage& receiver) const;

    bool m_only_triggers = true;

private:
    void BackUpTheBarrel(Vec2 breech);

    SharedDamage m_damage;
};
