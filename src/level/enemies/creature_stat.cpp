/*
 * Keeps a creature's health through repeated lives, and supplies the steps that a subclass's
 * `SlotOnDamage` strings together. A hit goes through `ShowAndTakeDamage` and then `Survives`,
 * which judges the health that the first has just lowered; after a last hit come the remains and
 * `FinishDeath`. Enabling begins a new life, with the dead flag cleared and the health refilled.
 */
#include "level/enemies/creature_stat.h"

#include "core/effects/decal_bloods.h"
#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

constexpr Vec2 kChestHeight{0, 1};
constexpr Color kCriticalYellow{1, 0.93333334f, 0.05490196f};
constexpr float kLowestPitch = 0.9f;

}  // namespace

void CreatureStat::OverrideHealth(float health) {
    // Only the first override of a life stores the enemy's own base: if 100 is overridden by 250
    // and then by 400, the stored value stays 100.
    if (!m_overridden_health) m_overridden_health = m_health.BaseValue();
    m_health.SetBaseValue(health);
    m_health.SetCurrValue(health);
}

void CreatureStat::Describe(Fields& fields) {
    fields("m_health", m_health);
    fields("m_armor", m_armor);
    fields("m_blood", m_blood);
    fields("m_decals_blood", m_decals_blood);
    fields("m_decals_body", m_decals_body);
    fields("m_list_sound_dead", m_list_sound_dead);
}

void CreatureStat::OnCreate() {
    m_take_damage = Owner().Get<TakeDamage>();
    m_centre_shoot = Owner().Find("CentreShoot");
    // Without such a child, the creature itself is what others aim at, so `GetCentreShoot` has an
    // object to give.
    if (!m_centre_shoot) m_centre_shoot = &Owner();
    m_is_sound = sounds::AreOn();
    m_health.setStatType(StatType::HEALTH);
    m_armor.setStatType(StatType::ARMOR);
}

void CreatureStat::OnEnable() {
    m_is_dead = false;
    if (m_take_damage) {
        WhileEnabled(m_take_damage->DelegateOnDamage.Listen([this](const DamageBox& packet) { SlotOnDamage(packet); }));
    }
    // The exchange empties the store as it reads it, so the base is put back once. This has to
    // come before the refill, which would otherwise work from the last life's override.
    if (const auto own_health = std::exchange(m_overridden_health, {})) m_health.SetBaseValue(*own_health);
    m_health.CurrValueToMax();
}

void CreatureStat::ShowAndTakeDamage(float damage, const DamageBox& packet) {
    events::TxN.Broadcast(Owner().Position(), FormatNumber(damage));
    if (packet.IsCriticalDamage()) events::TxCl.Broadcast(Owner().Position() + kChestHeight, "CRIT", kCriticalYellow);
    m_health.SetCurrValue(m_health.CurrValue() - damage);
    events::EHP.Broadcast(m_health.CurrValue(), m_health.Value());
}

bool CreatureStat::Survives(const DamageBox& packet) {
    // A blow spatters here whether it kills or not, so a caller that goes on to `LeaveRemains` can
    // leave the blood out.
    if (IsBlow(packet)) Spatter(m_blood);
    // Health of exactly 0 is already death: 10 less 10 fails this test.
    if (m_health.CurrValue() > 0) {
        OnDamage.Raise(packet.FromObject());
        return true;
    }
    m_is_dead = true;
    StopRoutines();
    events::KILL.Broadcast(1);
    return false;
}

void CreatureStat::LeaveRemains(bool with_blood, bool turn_body) const {
    Cry(m_list_sound_dead);
    if (with_blood) Spatter(m_blood);
    DecalBloods::Leave(m_decals_blood, Owner());
    if (turn_body) {
        DecalBloods::Leave(m_decals_body, Owner());
    } else {
        Pool::SpawnAt(m_decals_body, Owner());
    }
}

void CreatureStat::FinishDeath(const Event<>& finishers) {
    // Detached first, so that listeners and `Vanish` alike find it without a parent.
    Owner().SetParent(nullptr);
    if (finishers.HasListeners()) {
        finishers.Raise();
    } else {
        Vanish();
    }
}

void CreatureStat::Vanish() { Pool::Despawn(Owner()); }

void CreatureStat::Cry(const std::vector<SoundName>& clips) const {
    // The list may be empty, and there would be nothing to pick from.
    if (m_is_sound && !clips.empty()) sounds::Restart(Random::Pick(clips), kLowestPitch);
}

void CreatureStat::Spatter(const Template* effect) const {
    Pool::Spawn(effect, Owner().Position() + kChestHeight, Owner().Angle());
}
