/*
 * Drives a pooled projectile from launch to its end. Enabling restarts its clock, physics steps
 * propel it, and both kinds of contact end in OnTouch.
 */
#include "core/weapons/projectile.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

bool Projectile::Touch::GrazesSolid() const { return !m_solid && !m_other.IsTrigger(); }

void Projectile::OnCreate() { m_rb2d = Owner().Get<Body>(); }

void Projectile::OnEnable() {
    m_is_spawn = true;
    m_left_cooldown = m_lifetime;
}

void Projectile::OnStep() {
    // Propel reads `m_is_spawn`, so the flag may fall only afterwards; otherwise a reflecting
    // projectile would never get its velocity.
    if (m_rb2d) Propel();
    m_is_spawn = false;
}

void Projectile::Propel() {
    if (m_is_spawn || !m_is_reflection) m_rb2d->SetVelocity(Owner().Forward() * m_speed * Time::kStep);
}

void Projectile::OnFrame() {
    m_left_cooldown -= Time::Delta();
    // Time cannot run out before the first physics step.
    if (m_left_cooldown <= 0 && !m_is_spawn) OnTimeUp();
}

void Projectile::OnTriggerEnter(Collider& other) { OnTouch({other, false}); }

void Projectile::OnCollisionEnter(const Collision& collision) { OnTouch({collision.m_other, true}); }
