#pragma once

#include "core/weapons/gun.h"
#include "core/weapons/gun_valkyrie.h"
#include "core/weapons/shot_gun.h"
#include "core/weapons/steel_arms.h"
#include "platform/scene/event.h"

/// What a networked gun does otherwise than its twin: only the host fires it, and tells of each shot through the
/// callback, so that every device plays the shot's flash and sound once it hears of it.
class NetAbstractGun {
public:
    virtual ~NetAbstractGun() = default;

    /// The networked side of a gun in someone's hands, if it has one.
    static NetAbstractGun* Of(AbstractGun* gun) { return dynamic_cast<NetAbstractGun*>(gun); }

    /// On the host. The callback is kept for the shots still to come of a burst.
    void Shoot(const SharedDamage& damage, Callback<> callback) {
        m_callback = std::move(callback);
        Self().Shoot(damage);
    }

protected:
    virtual AbstractGun& Self() = 0;
    void Announce() const {
        if (m_callback) m_callback();
    }

private:
    Callback<> m_callback;
};

class NetGun final : public Gun, public NetAbstractGun {
    AbstractGun& Self() override { return *this; }
    void ShowShot() override { Announce(); }
};

class NetGunValkyrie final : public GunValkyrie, public NetAbstractGun {
    AbstractGun& Self() override { return *this; }
    void ShowShot() override { Announce(); }
};

class NetShotGun final : public ShotGun, public NetAbstractGun {
    AbstractGun& Self() override { return *this; }
    void ShowShot() override { Announce(); }
};

/// Nothing to fire: its blow is the kick, which the host starts and every device plays.
class NetSteelArms final : public SteelArms, public NetAbstractGun {
    AbstractGun& Self() override { return *this; }
};
