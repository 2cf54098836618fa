/*
 * Adds a voice, damage reports and drops to CreatureStat. The voice runs by itself as a routine
 * from OnEnable, while ReportDamage and TrowDecals wait for a derived class to call them as it
 * handles a hit.
 */
#include "level/enemies/abstract_enemy_stat.h"

#include "core/events.h"
#include "level/pickups/bonus_throw.h"
#include "level/pickups/money_throw.h"
#include "platform/graphics/camera.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"

namespace {

constexpr float kSilenceAfterWaking = 1.5f;
constexpr float kShortestSilence = 5;
constexpr float kLongestSilence = 15;

}  // namespace

void AbstractEnemyStat::Describe(Fields& fields) {
    CreatureStat::Describe(fields);
    fields("m_is_disable_decals_body_rot", m_is_disable_decals_body_rot);
    fields("m_drops_blood", m_drops_blood);
    fields("m_list_sound_voices", m_list_sound_voices);
    fields("m_distance_voices", m_distance_voices);
}

void AbstractEnemyStat::OnCreate() {
    CreatureStat::OnCreate();
    m_money_throw = Owner().Get<MoneyThrow>();
    m_bonus_throw = Owner().Get<BonusThrow>();
}

void AbstractEnemyStat::OnEnable() {
    CreatureStat::OnEnable();
    if (m_is_sound && m_distance_voices > 0 && !m_list_sound_voices.empty()) Run(VoiceZombie());
}

void AbstractEnemyStat::ReportDamage(float damage) const {
    // Reads the current health, so it must be called before the hit is taken off: 50 damage
    // against 20 health reports 20.
    events::Dmg.Broadcast(std::min(damage, m_health.CurrValue()));
}

void AbstractEnemyStat::TrowDecals(bool with_blood) const {
    LeaveRemains(with_blood, !m_is_disable_decals_body_rot);
    Spatter(m_drops_blood);
    // Both throwers are optional, and an enemy without them drops nothing of that kind.
    if (m_money_throw) m_money_throw->TrowMoney();
    if (m_bonus_throw) m_bonus_throw->TrowBonus();
}

Routine AbstractEnemyStat::VoiceZombie() {
    co_await Seconds{kSilenceAfterWaking};
    while (true) {
        // The first chance to cry comes 6.5 to 16.5 s after enabling. A cry out of earshot is
        // skipped, and a new wait is drawn.
        co_await Seconds{Random::Real(kShortestSilence, kLongestSilence)};
        if (IsWithinEarshot()) Cry(m_list_sound_voices);
    }
}

bool AbstractEnemyStat::IsWithinEarshot() const {
    // One camera near enough is sufficient, whichever player it follows.
    return std::ranges::any_of(Camera::All(), [this](const Camera* camera) {
        return Distance(camera->Owner().Position(), Owner().Position()) < m_distance_voices;
    });
}
