/*
 * Keeps a fight at a steady strength so that its cost can be measured. Each step tops up the
 * player's health, deals the killing blows that are due, refills the crowd and fires the shots
 * that are due. Rates per second become whole events through running remainders that carry over
 * from step to step. Enemies and shots come from a pool, so each is remembered together with its
 * life count, which tells whether the object is still in the same use.
 */
#include "bench/barrage.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "core/stats/damage_box.h"
#include "core/stats/take_damage.h"
#include "core/weapons/abstract_bullet.h"
#include "level/enemies/ai_zombie.h"
#include "level/flow/enemy_orders.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

/// Far more than any bite can take off in a step.
constexpr float kPlayerHealth = 100000;

// A pooled object can be back in play as something else, so being active is not enough: its life
// count must still be the one noted at the spawn.
bool StillInUse(const auto& use) {
    return use.m_object && use.m_object->IsActive() && use.m_object->Life() == use.m_life;
}

}  // namespace

void Barrage::Describe(Fields& fields) {
    fields("m_enemy", m_enemy);
    fields("m_bullet", m_bullet);
    fields("m_enemy_count", m_enemy_count);
    fields("m_shots_per_second", m_shots_per_second);
    fields("m_radius", m_radius);
    fields("m_damage", m_damage);
    fields("m_spread", m_spread);
    fields("m_aimed_share", m_aimed_share);
    fields("m_gunners_radius", m_gunners_radius);
    fields("m_enemy_health", m_enemy_health);
    fields("m_deaths_per_second", m_deaths_per_second);
}

// Only the factor is stored; the next step applies it. At 2, 100 enemies become 200 and the radius
// 15 becomes 15 * 1.41 = 21.2, which doubles the area and keeps the crowd as dense.
void Barrage::SetLoad(float times) { m_times = times; }

void Barrage::OnEnable() {
    // Every wound that an enemy takes shows its number.
    WhileEnabled(events::TxN.Listen([this](Vec2, std::string_view) { ++m_hits; }));
}

// The order matters: the blows come first, so that ReplaceEnemies can count and replace the dead
// in the same step, and the shots come last, when there are enemies to aim at. Without an active
// player nothing happens and the remainders stand still.
void Barrage::OnStep() {
    PlayerStat* player = PlayerStat::GetPlayerStat_ONE();
    if (!player || !player->Owner().IsActive()) return;
    KeepPlayerAlive(player->Owner());
    if (!m_packet) {
        m_packet = std::make_shared<DamageBox>();
        // What hurts enemies, as the players' guns fire.
        m_packet->SetObjectDamage(Constants::ObjectDamage::ENEMY);
        m_packet->SetFromObject(&player->Owner());
    }
    m_packet->SetDamage(m_damage);
    // At 4 deaths a second and a step of 0.02 s this grows by 0.08, so a blow falls about every 12
    // or 13 steps.
    m_death_due += m_deaths_per_second * m_times * Time::Delta();
    for (; m_death_due >= 1; --m_death_due) KillOne(player->Owner().Position());
    ReplaceEnemies(player->Owner().Position());
    FireShots(player->Owner().Position());
}

void Barrage::KeepPlayerAlive(Object& player) const {
    auto* stat = player.Get<PlayerStat>();
    if (stat->m_health.BaseValue() < kPlayerHealth) stat->m_health.SetBaseValue(kPlayerHealth);
    stat->CurrAllValueToMax();
}

void Barrage::ReplaceEnemies(Vec2 centre) {
    // Whoever drops out of the list here counts as a kill. The extras removed below do not, as
    // they are taken out after the count.
    const auto before = m_enemies.size();
    std::erase_if(m_enemies, [](const Use& use) { return !StillInUse(use) || !use.m_brain || use.m_brain->IsDead(); });
    m_kills += static_cast<int>(before - m_enemies.size());
    // When the load drops, the extras leave quietly.
    for (; static_cast<int>(m_enemies.size()) > Scaled(m_enemy_count); m_enemies.pop_back()) {
        Pool::Despawn(*m_enemies.back().m_object);
    }

    NavMesh* mesh = Navigation::Get().MeshFor(Navigation::kUsualRadius);
    const EnemyOrders orders{.m_is_attack_immediately = true, .m_health = m_enemy_health};
    while (static_cast<int>(m_enemies.size()) < Scaled(m_enemy_count)) {
        const float angle = Random::Real(0, 360);
        Vec2 place = centre + Rotated(Vec2{Spread(m_radius), 0}, angle);
        // The ring may reach into walls or beyond the floor, so the place is moved to the nearest
        // point of the mesh.
        if (mesh) place = mesh->Nearest(place).m_point;
        Object* enemy = Pool::Spawn(m_enemy, place);
        // Without this return a failing spawn would keep the loop running for ever; the next step
        // tries again.
        if (!enemy) return;
        orders.Deploy(*enemy);
        m_enemies.push_back({enemy, enemy->Life(), enemy->Get<AIZombie>()});
    }
}

void Barrage::KillOne(Vec2 centre) {
    // The one at his throat, as a player would; his coins then come to him.
    const auto nearest = std::ranges::min_element(
        m_enemies, {}, [&](const Use& use) { return Distance(use.m_object->Position(), centre); });
    // With no enemies the search gives the end of the list, and the blow is dropped.
    if (nearest == m_enemies.end()) return;
    // A copy, so that the heavy damage set below does not reach the box that the shots share.
    // OnStep has made that box by now.
    DamageBox blow = *m_packet;
    blow.SetDamage(static_cast<float>(m_enemy_health) * 2);
    if (auto* receiver = nearest->m_object->Get<TakeDamage>()) receiver->Damage(blow);
}

void Barrage::FireShots(Vec2 centre) {
    std::erase_if(m_shots, [](const Use& use) { return !StillInUse(use); });
    m_shot_due += m_shots_per_second * m_times * Time::Delta();
    // At 2170 shots a second and a step of 0.02 s, 43.4 are due: 43 are fired and 0.4 is carried
    // over. While there are no enemies, the shots stay owed.
    for (; m_shot_due >= 1 && !m_enemies.empty(); --m_shot_due) {
        // From all over the hall: a few are aimed at an enemy's chest, the rest are sprayed about.
        const Vec2 from = centre + Vec2{0, 1} + Random::InDisc() * Spread(m_gunners_radius);
        float angle = Random::Real(0, 360);
        // With a share of 0 no shot is aimed and all fly at random angles.
        if (Random::Real(0, 1) < m_aimed_share) {
            const Vec2 aim = Random::Pick(m_enemies).m_object->Position() + Vec2{0, 1};
            angle = AngleOf(aim - from) + Random::Real(-m_spread, m_spread);
        }
        Object* shot = AbstractBullet::Launch(m_bullet, from, angle, m_packet);
        if (!shot) return;
        m_shots.push_back({shot, shot->Life(), nullptr});
        ++m_shots_fired;
    }
}
