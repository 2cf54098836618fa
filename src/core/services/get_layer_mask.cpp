/*
 * Looks up the number of each named layer once, when the service is created.
 */
#include "core/services/get_layer_mask.h"

void GetLayerMask::OnCreate() {
    // The strings must match the names in the layer table, including case and spaces, as in
    // "RagDoll".
    m_default = Layers::NumberOf("Default");
    m_player = Layers::NumberOf("Player");
    m_static_environment = Layers::NumberOf("Static Environment");
    m_moving_platforms = Layers::NumberOf("Moving Platforms");
    m_enemy = Layers::NumberOf("Enemy");
    m_ragdool = Layers::NumberOf("RagDoll");
    m_waypoint = Layers::NumberOf("WayPoint");
    m_waypoint_fly = Layers::NumberOf("WayPointFly");
    m_bullet_collider = Layers::NumberOf("BulletCollider");
    m_bullet_player = Layers::NumberOf("BulletPlayer");
}
