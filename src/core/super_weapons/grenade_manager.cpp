/*
 * Attack spawns the grenade template at the aim's position, turned to the firing angle, for which
 * m_is_flip is passed along.
 */
#include "core/super_weapons/grenade_manager.h"

#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void GrenadeManager::Describe(Fields& fields) {
    fields("m_grenade", m_grenade);
    fields("m_is_flip", m_is_flip);
}

void GrenadeManager::Attack() { Pool::Spawn(m_grenade, Aim().Position(), shots::FiringAngle(Aim(), m_is_flip)); }
