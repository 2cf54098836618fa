/*
 * Wakes its boss through the subclass's Wake, by trigger or solid contact alike, before despawning
 * its own object.
 */
#include "level/bosses/wake_up_zone.h"

#include "platform/physics/collider.h"
#include "platform/scene/pool.h"

void WakeUpZone::OnCollisionEnter(const Collision& collision) { Touch(collision.m_other); }

void WakeUpZone::Touch(const Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    Wake();
    Pool::Despawn(Owner());
}
