/*
 * Spawns a drone at the owner on each attack, and gives it the owner's "PointMoveDrone" object to
 * follow.
 */
#include "core/super_weapons/drone_manager.h"

#include "core/super_weapons/drone.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void DroneManager::Describe(Fields& fields) { fields("m_drone", m_drone); }

void DroneManager::OnCreate() {
    // The override replaces the base version, so the base set-up has to be called explicitly.
    SuperWeaponManager::OnCreate();
    m_move_point = Owner().Find("PointMoveDrone");
}

void DroneManager::Attack() {
    const Object* object = Pool::SpawnAt(m_drone, Owner());
    if (Drone* drone = object ? object->Get<Drone>() : nullptr) drone->SetTargetPlayer(m_move_point);
}
