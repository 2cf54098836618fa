/*
 * Adds impacts and stopping rules to a straight shot. Bodies stop it unless StopsInBodies says
 * otherwise; walls stop it unless it reflects.
 */
#include "core/weapons/straight_bullet.h"

#include "core/stats/take_damage.h"
#include "platform/physics/body.h"
#include "platform/resources/fields.h"

void StraightBullet::Describe(Fields& fields) {
    AbstractBullet::Describe(fields);
    m_impacts.Describe(fields);
}

void StraightBullet::Propel() {
    // The base sets the velocity in the first step, so it must run before the angle is taken from
    // that velocity.
    AbstractBullet::Propel();
    // Its tail trails behind it after a bounce too.
    if (m_is_reflection) Owner().SetAngle(AngleOf(m_rb2d->Velocity()));
}

void StraightBullet::HitBody(TakeDamage& receiver, const Touch& touch) {
    Hurt(receiver);
    ShowBodyHit(receiver.NuberBlood(), touch.m_solid);
    if (StopsInBodies()) destroy_bullet();
}

void StraightBullet::HitWall(const Touch& touch) {
    ShowWallHit(touch.m_solid);
    if (!m_is_reflection) destroy_bullet();
}

void Bullet::Describe(Fields& fields) {
    StraightBullet::Describe(fields);
    fields("m_is_reflection", m_is_reflection);
}
