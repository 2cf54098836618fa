#include "net/net_bullet.h"

#include "net/net_abstract_bullet.h"
#include "platform/resources/fields.h"

void NetStraightBullet::destroy_bullet() { NetAbstractBullet::DestroyEverywhere(*this); }

void NetStraightBullet::OnTouch(const Touch& touch) {
    if (IsServer()) StraightBullet::OnTouch(touch);
}

void NetStraightBullet::OnTimeUp() {
    if (IsServer()) destroy_bullet();
}

// The host shows a hit as every other device does, whichever of the collider kinds it met.
void NetStraightBullet::ShowBodyHit(int blood_number, bool /*solid*/) {
    DestroyBulletofBody(blood_number);
    m_body_hit.Send(blood_number);
}

void NetStraightBullet::ShowWallHit(bool /*solid*/) {
    m_wall_hit.Send();
    DestroyBulletofWall();
}

void NetBullet::Describe(Fields& fields) {
    NetStraightBullet::Describe(fields);
    fields("m_is_reflection", m_is_reflection);
}

void NetBulletBolt::OnCreate() {
    NetStraightBullet::OnCreate();
    m_only_triggers = false;
}
