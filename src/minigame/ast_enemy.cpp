/*
 * Bullets reach the enemy through the damage delegate and the ship through contact; both paths end
 * in DestroyEnemy, which scores, plays the effects and despawns. Lifetime is the third way out and
 * gives neither points nor bonus. OnEnable restores health and the dead flag, since a pooled
 * object still carries them from its last life.
 */
#include "minigame/ast_enemy.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "core/stats/damage_box.h"
#include "core/stats/take_damage.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

/// Of a hundred kills, so many leave a bonus.
constexpr int kBonusChance = 5;
constexpr float kLowestDeathPitch = 0.9f;

}  // namespace

void AstEnemy::Describe(Fields& fields) {
    fields("m_max_health", m_max_health);
    fields("m_explosion", m_explosion);
    fields("m_sound_dead", m_sound_dead);
    fields("m_damage_box", m_damage_box);
    fields("m_time_destroy", m_time_destroy);
    fields("m_kill_bonus", m_kill_bonus);
    fields("m_bonus", m_bonus);
}

void AstEnemy::OnCreate() {
    m_take_damage = Owner().Get<TakeDamage>();
    m_is_sound = sounds::AreOn();
    // Ram dereferences the box without a check, so one must exist even when the template names
    // none.
    if (!m_damage_box) m_damage_box = std::make_shared<DamageBox>();
}

void AstEnemy::OnEnable() {
    m_is_dead = false;
    m_health = m_max_health;
    // Without this component bullets cannot wear it down, but ramming and the timer still end it.
    if (m_take_damage) {
        WhileEnabled(m_take_damage->DelegateOnDamage.Listen([this](const DamageBox& damage) { SlotOnDamage(damage); }));
    }
    Run(Lifetime());
}

Routine AstEnemy::Lifetime() {
    co_await Seconds{m_time_destroy};
    Pool::Despawn(Owner());
}

void AstEnemy::OnTriggerEnter(Collider& other) { Ram(other.Owner()); }

void AstEnemy::OnCollisionEnter(const Collision& collision) { Ram(collision.m_other.Owner()); }

void AstEnemy::Ram(Object& other) {
    // A bullet may have finished it in the same step.
    if (m_is_dead || !other.HasTag("Player")) return;
    const TakeDamage* ship = other.Get<TakeDamage>();
    if (!ship) return;
    ship->Damage(*m_damage_box);
    DestroyEnemy();
}

void AstEnemy::SlotOnDamage(const DamageBox& damage) {
    if (!damage.HurtsEnemies() || m_is_dead) return;
    m_health -= damage.Damage();
    // From 10 health, hits of 4 leave 6, 2 and then -2, so the third one kills.
    if (m_health <= 0) DestroyEnemy();
}

void AstEnemy::DestroyEnemy() {
    if (m_is_dead) return;
    // Set before the broadcast, so a hit or contact that arrives during the rest of the death
    // cannot score twice.
    m_is_dead = true;
    StopRoutines();
    events::AstKill.Broadcast(m_kill_bonus);
    if (m_is_sound) sounds::UnlessPlaying(m_sound_dead, kLowestDeathPitch);
    Pool::SpawnAt(m_explosion, Owner());
    Owner().SetParent(nullptr);
    if (Random::Percent() < kBonusChance && m_bonus) Pool::SpawnAt(m_bonus, Owner());
    Pool::Despawn(Owner());
}
