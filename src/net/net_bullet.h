#pragma once

#include <cstdint>

#include "core/weapons/straight_bullet.h"

/// A networked shot that flies straight on every device by its own physics. The host decides what it hits and when
/// it ends, and tells every device where to show the blood or the sparks.
class NetStraightBullet : public StraightBullet {
public:
    void destroy_bullet() override;

    void DestroyBulletofBody(int NuberBlood) { StraightBullet::ShowBodyHit(NuberBlood, false); }
    void DestroyBulletofWall() { StraightBullet::ShowWallHit(false); }

protected:
    void OnTouch(const Touch& touch) override;
    void OnTimeUp() override;
    void ShowBodyHit(int blood_number, bool solid) override;
    void ShowWallHit(bool solid) override;

private:
    Rpc<std::int32_t> m_body_hit{this, "RpcDestroyBulletofBody",
                                 [this](std::int32_t blood_number) { DestroyBulletofBody(blood_number); }};
    Rpc<> m_wall_hit{this, "RpcDestroyBulletofWall", [this] { DestroyBulletofWall(); }};
};

/// Stops in the first body, and may bounce off walls.
class NetBullet final : public NetStraightBullet {
protected:
    void Describe(Fields& fields) override;
};

/// Goes through every body in its way, whichever of its colliders it meets.
class NetBulletBolt final : public NetStraightBullet {
protected:
    void OnCreate() override;
    bool StopsInBodies() const override { return false; }
};
