/*
 * Keeps layer numbers in one place, so that ray and overlap queries need not look layers up by
 * name.
 */
#pragma once

#include "core/services/singleton.h"
#include "platform/scene/layers.h"

/// The numbers of the physics layers that the game's rules name; `MaskOf` makes a mask of them.
class GetLayerMask : public Singleton<GetLayerMask> {
public:
    // The getters give a number, such as 8, and not a mask with that bit set; pass it through
    // MaskOf before a physics query.
    int GetDefault() const { return m_default; }
    int GetPlayer() const { return m_player; }
    int GetStaticEnvironment() const { return m_static_environment; }
    int GetMovingPlatforms() const { return m_moving_platforms; }
    int GetEnemy() const { return m_enemy; }
    int GetRagDoll() const { return m_ragdool; }
    int GetWayPoint() const { return m_waypoint; }
    int GetWayPointFly() const { return m_waypoint_fly; }
    int GetBulletCollider() const { return m_bullet_collider; }
    int GetBulletPlayer() const { return m_bullet_player; }

    // These values last only until OnCreate overwrites them by name, so editing one does not move
    // a layer.
    int m_default = 0;
    int m_player = 6;
    int m_static_environment = 99;
    int m_moving_platforms = 99;
    int m_enemy = 8;
    int m_ragdool = 99;
    int m_waypoint = 99;
    int m_waypoint_fly = 99;
    int m_bullet_collider = 12;
    int m_bullet_player = 10;

private:
    void OnCreate() override;
};
