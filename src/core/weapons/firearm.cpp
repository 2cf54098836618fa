/*
 * Carries a pull of the trigger through to a shot. Shoot goes to ShootThenWait, which checks and
 * starts the cooldown, then PullTrigger leads by default to MakeShoot: projectiles first, then
 * flash and sound, then the event that a shot was fired. MakeShoot itself does not look at the
 * cooldown, so a burst can call it repeatedly.
 */
#include "core/weapons/firearm.h"

#include "core/effects/blink_point_light.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

void Firearm::Describe(Fields& fields) {
    AbstractGun::Describe(fields);
    fields.Require("m_position_gun", m_position_gun);
    fields("m_bullet", m_bullet);
    fields("m_fire_shoot", m_fire_shoot);
    fields("m_sound_shoot", m_sound_shoot);
    fields("m_sparcles", m_sparcles);
    fields("m_blink", m_blink);
    fields("m_is_flip", m_is_flip);
}

void Firearm::OnCreate() {
    AbstractGun::OnCreate();
    // One light is spawned here and reused by every flash, unlike the muzzle flash, which is
    // spawned per shot.
    if (const Object* blink = Pool::SpawnAt(m_blink, *m_position_gun)) m_spawn_blink = blink->Get<BlinkPointLight>();
}

void Firearm::OnEnable() {
    // A gun that was put away in the middle of a flash does not finish it when it is drawn again.
    if (m_last_flash && m_last_flash->Parent() == m_position_gun) Pool::Despawn(*m_last_flash);
}

void Firearm::OnFrame() {
    // May end slightly below zero, which is why IsCanShoot tests for zero or less.
    if (m_shoot_cooldown > 0) m_shoot_cooldown -= Time::Delta();
}

void Firearm::ShootThenWait(const SharedDamage& damage, float cooldown) {
    if (!IsCanShoot()) return;
    // Set before the trigger is pulled, so the gun already counts as waiting while the shot is
    // made.
    m_shoot_cooldown = cooldown;
    PullTrigger(damage);
}

void Firearm::MakeShoot(const SharedDamage& damage) {
    LaunchShot(damage);
    ShowShot();
    ShotFired();
}

void Firearm::Fire() {
    const Vec2 muzzle = m_position_gun->Position();
    m_last_flash = Pool::SpawnAt(m_fire_shoot, *m_position_gun);
    // Parented to the muzzle, the flash moves with the gun.
    if (m_last_flash) m_last_flash->SetParent(m_position_gun);
    Pool::Spawn(m_sparcles, muzzle, shots::FiringAngle(*m_position_gun, m_is_flip));
    if (m_spawn_blink) {
        m_spawn_blink->Owner().SetPosition(muzzle);
        m_spawn_blink->Owner().SetActive(true);
        m_spawn_blink->StartBlink();
    }
    PlayShotSound();
}

void Firearm::PlayShotSound() { shots::PlaySound(m_sound_shoot); }

void Firearm::Launch(const SharedDamage& damage, float turn) const {
    // The gun's own position serves as the breech, so the barrel runs from there to the muzzle.
    AbstractBullet::Launch(m_bullet, m_position_gun->Position(), shots::FiringAngle(*m_position_gun, m_is_flip) + turn,
                           damage, Owner().Position(), &Owner());
}

// An accuracy of 2 gives a turn between -2 and 2 degrees.
float Firearm::RandomSpread() const { return Random::Real(-AccuracyOfFire(), AccuracyOfFire()); }
