/*
 * Turns admitted hits into lost health and, at zero or below, into death. A broadcast RestartLife
 * revives the player whose type it names.
 */
#include "core/player/player_stat.h"

#include "core/events.h"
#include "platform/scene/pool.h"

using Constants::TypePlayer;

void PlayerStat::SlotOnDamage(const DamageBox& packet) {
    const std::optional<float> damage = AdmitHit(packet);
    if (!damage) return;
    BloadAndDecals();
    // A hit of 10 on 10 health leaves 0, which already kills.
    m_health.SetCurrValue(m_health.CurrValue() - *damage);
    if (m_health.CurrValue() <= 0) Die();
}

void PlayerStat::RestartLife(TypePlayer player) {
    if (player == m_type_player) Revive();
}

void PlayerStat::OnEnable() {
    m_is_dead = false;
    AbstractPlayerStat::OnEnable();
    WhileEnabled(events::RestartLife.Listen([this](TypePlayer player) { RestartLife(player); }));
}

void PlayerStat::OnStart() {
    if (m_type_player == TypePlayer::PLAYERONE) m_player_stat_one = this;
    if (m_type_player == TypePlayer::PLAYERTWO) m_player_stat_two = this;
}

void PlayerStat::Die() {
    const bool is_companion = m_type_player == TypePlayer::NPS;
    m_is_dead = true;
    // A companion dies without a broadcast and is despawned last, after his decals; a player is
    // not despawned here, so RestartLife can revive him.
    if (!is_companion) events::DestroyPlayer.Broadcast(m_type_player);
    DecalsBody();
    if (is_companion) Pool::Despawn(Owner());
}
