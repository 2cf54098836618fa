/*
 * Aiming and firing run every frame beside the Chaser's movement, so it can shoot on the way as
 * well as at a standstill. Attack fires nothing: it only resumes the chase once the target is
 * beyond m_distance_stop.
 */
#include "level/enemies/ai_shoot_attack_player.h"

#include "core/weapons/abstract_gun.h"
#include "level/enemies/ai_zombie.h"
#include "platform/resources/fields.h"

void AIShootAttackPlayer::Describe(Fields& fields) {
    Chaser::Describe(fields);
    fields.Sibling(m_ai_zombie);
    m_mount.Describe(fields);
}

void AIShootAttackPlayer::OnCreate() {
    Chaser::OnCreate();
    m_gun_slot = Owner().Find("Sprites/GunSlot");
    // Slot and gun are both optional. Without a slot TakeAim fails, and without a gun Shoot does
    // nothing.
    if (m_gun_slot) m_gun = m_gun_slot->GetInChildren<AbstractGun>();
}

void AIShootAttackPlayer::OnFrame() {
    if (TakeAim()) Shoot();
    Chaser::OnFrame();
}

void AIShootAttackPlayer::Attack() {
    if (DistanceToTarget() > m_distance_stop) ResumeChase();
}

void AIShootAttackPlayer::Shoot() {
    if (m_gun) m_gun->Shoot(m_damage_box);
}

bool AIShootAttackPlayer::TakeAim() const {
    if (!m_gun_slot || !m_target_player || m_target_player->IsDead()) return false;
    const bool faces_left = m_ai_zombie->GetEyeDir() == AIZombie::EyeDir::LEFT;
    return m_mount.TakeAim(*m_gun_slot, Owner(), m_target_player->GetCentreShoot()->Position(), faces_left);
}
