/*
 * Turns repeated calls to Shoot into shots at a steady rate. OnFrame runs the cooldown down, and
 * Shoot ignores requests until it is spent, so a caller may ask every frame. The bullet kind picks
 * a template together with its damage.
 */
#include "minigame/ast_gun.h"

#include "core/stats/damage_box.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

/// A ship's muzzle fires along its up axis, a quarter turn from the way a figure's gun points.
constexpr float kUpAxis = 90;

}  // namespace

void AstGun::Describe(Fields& fields) {
    fields("m_curr_bullet", m_curr_bullet);
    fields("m_bullet_1", m_bullet_1);
    fields("m_bullet_2", m_bullet_2);
    fields("m_bullet_3", m_bullet_3);
    fields.Require("m_position_gun", m_position_gun);
    fields("m_sound_shoot", m_sound_shoot);
    fields("m_damage_box_1", m_damage_box_1);
    fields("m_damage_box_2", m_damage_box_2);
    fields("m_damage_box_3", m_damage_box_3);
    fields("m_is_flip", m_is_flip);
    fields("m_shooting_rate", m_shooting_rate);
}

void AstGun::OnFrame() {
    if (m_shoot_cooldown > 0) m_shoot_cooldown -= Time::Delta();
}

void AstGun::Shoot() {
    if (m_shoot_cooldown > 0) return;
    // Set, not added to, so time beyond the cooldown is not carried over: at 0.1 with frames of
    // 0.04 seconds, the gun is ready after three frames.
    m_shoot_cooldown = m_shooting_rate;
    // Template and damage are chosen as a pair, so they cannot get out of step; a kind other than
    // the second or third falls back to the first.
    const auto [bullet, damage] = m_curr_bullet == CurrBullet::BULLET_3   ? std::pair(m_bullet_3, m_damage_box_3)
                                  : m_curr_bullet == CurrBullet::BULLET_2 ? std::pair(m_bullet_2, m_damage_box_2)
                                                                          : std::pair(m_bullet_1, m_damage_box_1);
    AbstractBullet::Launch(bullet, m_position_gun->Position(), shots::FiringAngle(*m_position_gun, m_is_flip) + kUpAxis,
                           damage);
    shots::PlaySound(m_sound_shoot);
}
