/*
 * Runs one gun as a loop that turns it and tries to fire on every frame. StartGun picks a target
 * and aims at it, while StartGunV2 sweeps one way without a target. Both loops share one cooldown,
 * which OnFrame counts down, so trying on every frame gives a shot only once it has run out. Each
 * start ends the earlier routine first, so that two loops don't turn the gun against each other. A
 * shot plays its effects, then launches its bullets, each with its own random spread.
 */
#include "level/bosses/simple_gun_boss.h"

#include "core/effects/blink_point_light.h"
#include "core/player/player_stat.h"
#include "core/weapons/abstract_bullet.h"
#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

constexpr int kMostBullets = 20;
/// A sweeping gun turns at half its aiming speed, and fires at twice its aimed rate.
constexpr float kSweepFactor = 0.5f;

}  // namespace

void SimpleGunBoss::StartGun() {
    StopRoutines();
    m_target_player = ChooseTarget();
    Run(Attak());
}

void SimpleGunBoss::StartGunV2(bool is_positive) {
    StopRoutines();
    Run(AttakV2(is_positive));
}

void SimpleGunBoss::StopGun() {
    // The loop must end before the angle is put back, or it would go on turning the gun. The
    // cooldown is left as it is, so a quick restart still waits for it.
    StopRoutines();
    m_target_player = nullptr;
    Owner().SetLocalAngle(m_rotation);
}

void SimpleGunBoss::Shoot(const SharedDamage& damage) {
    if (!IsCanShoot()) return;
    m_shoot_cooldown = m_shooting_rate;
    MakeShoot(damage);
}

void SimpleGunBoss::ShootV2(const SharedDamage& damage) {
    if (!IsCanShoot()) return;
    // With a rate of 0.8 seconds, the next sweeping shot can come after 0.4.
    m_shoot_cooldown = m_shooting_rate * kSweepFactor;
    MakeShoot(damage);
}

void SimpleGunBoss::MakeShoot(const SharedDamage& damage) {
    Fire();
    for (int i = 0; i < m_count_bullet; ++i) Launch(damage, RandomSpread());
}

void SimpleGunBoss::Fire() {
    Object& muzzle = Muzzle();
    // As a child of the muzzle, the flash follows the gun while it turns.
    if (Object* flash = Pool::SpawnAt(m_fire_shoot, muzzle)) flash->SetParent(&muzzle);
    // The light is spawned once, in OnCreate, and used again for each shot, so it has to be moved
    // to the muzzle every time.
    if (m_spawn_blink) {
        Object& light = m_spawn_blink->Owner();
        light.SetPosition(muzzle.Position());
        light.SetAngle(shots::FiringAngle(muzzle, m_is_flip));
        light.SetActive(true);
        m_spawn_blink->StartBlink();
    }
    shots::PlaySound(m_sound_shoot);
}

void SimpleGunBoss::RotGunToPlayer() {
    // Without a living target the gun keeps its last angle, and Attak goes on firing that way.
    if (!m_target_player || m_target_player->IsDead()) return;
    const Vec2 aim = m_target_player->GetCentreShoot()->Position();
    m_mount.TurnTo(Owner(), aim, m_eye_direction == Constants::EyeDir::LEFT);
}

void SimpleGunBoss::Describe(Fields& fields) {
    fields("m_shooting_rate", m_shooting_rate);
    fields("m_accuracy_of_fire", m_accuracy_of_fire);
    fields("m_damage_box", m_damage_box);
    fields("m_count_bullet", m_count_bullet);
    fields("m_bullet", m_bullet);
    fields("m_fire_shoot", m_fire_shoot);
    fields("m_position_gun", m_position_gun);
    fields("m_sound_shoot", m_sound_shoot);
    fields("m_blink", m_blink);
    fields("m_is_flip", m_is_flip);
    m_mount.Describe(fields);
}

void SimpleGunBoss::OnCreate() {
    if (const Object* blink = Pool::SpawnAt(m_blink, Muzzle())) m_spawn_blink = blink->Get<BlinkPointLight>();
    // A count out of range becomes 1 and is not clamped: 20 stays 20, but 25 gives 1. Zero is
    // kept, and then a shot is only flash and sound.
    if (m_count_bullet > kMostBullets || m_count_bullet < 0) m_count_bullet = 1;
    m_rotation = Owner().LocalAngle();
}

void SimpleGunBoss::OnFrame() {
    if (m_shoot_cooldown > 0) m_shoot_cooldown -= Time::Delta();
}

AbstractPlayerStat* SimpleGunBoss::ChooseTarget() const {
    constexpr int kEvenOdds = 50;
    if (Constants::IS_TWO_PLAYER && Random::Percent() < kEvenOdds) return PlayerStat::m_player_stat_two;
    return PlayerStat::m_player_stat_one;
}

Object* SimpleGunBoss::Launch(const SharedDamage& damage, float turn) const {
    const Object& muzzle = Muzzle();
    return AbstractBullet::Launch(m_bullet, muzzle.Position(), shots::FiringAngle(muzzle, m_is_flip) + turn, damage,
                                  Owner().Position(), &Owner());
}

float SimpleGunBoss::RandomSpread() const { return Random::Real(-m_accuracy_of_fire, m_accuracy_of_fire); }

Routine SimpleGunBoss::Attak() {
    while (true) {
        RotGunToPlayer();
        Shoot(m_damage_box);
        co_await NextFrame{};
    }
}

Routine SimpleGunBoss::AttakV2(bool is_positive) {
    while (true) {
        Sweep(is_positive ? 1 : -1);
        ShootV2(m_damage_box);
        co_await NextFrame{};
    }
}

void SimpleGunBoss::Sweep(float direction) {
    // Scaled by the frame time, so the sweep doesn't depend on the frame rate: a mount speed of 90
    // gives 45 a second.
    Owner().Turn(direction * m_mount.m_move_rot_gun * kSweepFactor * Time::Delta());
}
