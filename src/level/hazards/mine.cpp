/*
 * Sends trigger and collision contacts through Touch, which lets only objects with a TakeDamage
 * set the mine off. Trip stands between touch and blast so that a subclass can replace that step.
 */
#include "level/hazards/mine.h"

#include "core/stats/take_damage.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void Mine::Describe(Fields& fields) {
    m_explosion.Describe(fields);
    fields("m_damage_box", m_damage_box);
}

void Mine::OnTriggerEnter(Collider& other) { Touch(other); }

void Mine::OnCollisionEnter(const Collision& collision) { Touch(collision.m_other); }

void Mine::Touch(const Collider& other) {
    if (!m_is_destroy && other.Owner().Get<TakeDamage>()) Trip();
}

void Mine::Trip() { Explode(); }

void Mine::Explode() {
    // Set before the blast, so that a contact during it cannot trip the mine again; OnEnable
    // clears it for the next use.
    m_is_destroy = true;
    m_explosion.Detonate(Owner(), m_damage_box);
    Pool::Despawn(Owner());
}

void Mine::Boom() {
    m_explosion.Show(Owner());
    Pool::Despawn(Owner());
}
