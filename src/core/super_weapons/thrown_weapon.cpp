/*
 * Sets up a projectile that reflects by default and turns its sprite each frame, before the base
 * class handles the frame.
 */
#include "core/super_weapons/thrown_weapon.h"

#include "platform/resources/fields.h"
#include "platform/scene/time.h"

ThrownWeapon::ThrownWeapon(const Throw& defaults)
    : Projectile(defaults.m_speed, defaults.m_time_explosion), m_spin(defaults.m_spin) {
    m_is_reflection = true;
}

void ThrownWeapon::Describe(Fields& fields) {
    fields("m_speed", m_speed);
    fields("m_time_explosion", m_lifetime);
    fields("m_is_reflection", m_is_reflection);
}

void ThrownWeapon::OnCreate() {
    Projectile::OnCreate();
    m_sprite = Owner().Find("Sprite");
}

void ThrownWeapon::OnFrame() {
    // Only the child turns, so the spin leaves the object's own angle alone.
    if (m_sprite) m_sprite->Turn(m_spin * Time::Delta());
    Projectile::OnFrame();
}
