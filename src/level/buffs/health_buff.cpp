/*
 * Heals in steps while its time runs: Process counts down both the whole duration and the wait for
 * the next heal, and each heal also broadcasts its amount at the player's position.
 */
#include "level/buffs/health_buff.h"

#include "core/events.h"
#include "core/player/player_stat.h"
#include "platform/resources/fields.h"

void HealthBuff::Activate(int number) {
    m_number = number;
    m_is_completed = false;
    // No wait, so the first tick after a start or restart heals at once.
    m_colldown = 0;
    m_curr_time = m_time_of_action;
}

// The tick that ends it heals no more.
void HealthBuff::Process(float delta_time) {
    m_curr_time -= delta_time;
    if (m_curr_time <= 0) {
        m_is_completed = true;
        m_curr_time = 0;
        return;
    }
    m_colldown -= delta_time;
    if (m_colldown > 0) return;
    Heal();
    // With 10 seconds, a heal every second and ticks of 0.25, it heals at 0.25, 1.25 and so on to
    // 9.25: ten times.
    m_colldown = m_duration;
}

void HealthBuff::Stop() {
    m_is_completed = true;
    m_curr_time = 0;
}

void HealthBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    fields("m_value", m_value);
    fields("m_duration", m_duration);
}

// Player two, while he shares the device, is healed before player one.
void HealthBuff::Heal() const {
    const std::vector<PlayerStat*> players = Players();
    for (auto each = players.rbegin(); each != players.rend(); ++each) {
        PlayerStat* player = *each;
        if (player->IsDead()) continue;
        player->m_health.SetCurrValue(player->m_health.CurrValue() + static_cast<float>(m_value));
        events::TxG.Broadcast(player->Owner().Position(), std::to_string(m_value));
    }
}
