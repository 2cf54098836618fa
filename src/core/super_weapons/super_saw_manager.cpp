/*
 * Spawns four saws at the aim pivot, a quarter turn apart, the first along the aim.
 */
#include "core/super_weapons/super_saw_manager.h"

#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void SuperSawManager::Describe(Fields& fields) { fields("m_saw", m_saw); }

void SuperSawManager::Attack() {
    for (const float turn : {0, 90, 180, 270}) Pool::Spawn(m_saw, Aim().Position(), Aim().Angle() + turn);
}
