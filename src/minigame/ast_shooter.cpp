/*
 * Each time the turret is enabled it drops its running routines and starts a fresh volley, which
 * waits a random time and then calls Shoot() once or three times. Shoot() refuses while the
 * cooldown runs or the ship is gone, and OnFrame() counts that cooldown down.
 */
#include "minigame/ast_shooter.h"

#include "core/stats/damage_box.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/shots.h"
#include "minigame/ast_player_controller.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

constexpr float kEarliestVolley = 1.5f;
constexpr float kLatestVolley = 5;
constexpr Seconds kBurstGap{0.5f};

}  // namespace

void AstShooter::Describe(Fields& fields) {
    fields("m_bullet", m_bullet);
    fields("m_sound_shoot", m_sound_shoot);
    fields("m_damage_box", m_damage_box);
    fields("m_shooting_rate", m_shooting_rate);
    fields("m_is_super", m_is_super);
}

void AstShooter::OnStart() {
    m_shoot_cooldown = 0;
    m_player = AstPlayerController::m_position_player;
}

void AstShooter::OnEnable() {
    StopRoutines();
    Run(Volley());
}

void AstShooter::OnFrame() {
    if (m_shoot_cooldown > 0) m_shoot_cooldown -= Time::Delta();
}

Routine AstShooter::Volley() {
    const float wait = Random::Real(kEarliestVolley, kLatestVolley);
    co_await Seconds{wait};
    if (!m_player) co_return;
    Shoot();
    if (!m_is_super) co_return;
    // A cooldown longer than this gap costs the burst a shot: with m_shooting_rate at 0.8 the
    // second shot, 0.5 s after the first, is refused, and the third still goes.
    co_await kBurstGap;
    Shoot();
    co_await kBurstGap;
    Shoot();
}

void AstShooter::Shoot() {
    if (m_shoot_cooldown > 0 || !m_player) return;
    m_shoot_cooldown = m_shooting_rate;
    const float angle = AngleOf(m_player->Position() - Owner().Position());
    AbstractBullet::Launch(m_bullet, Owner().Position(), angle, m_damage_box);
    shots::PlaySound(m_sound_shoot);
}
