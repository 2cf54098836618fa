/*
 * Keeps a networked player's health, armor, speed, name and death, with the host as judge. The
 * owner's device sends its stored character and its wish to be revived or healed as commands; the
 * host checks them, changes its own copy and sends health back through AnnounceHealth, which ends
 * in SetHp. A hit takes the same way out, and a deadly one also sets the synced death flag and
 * sends the calls that show the death.
 */
#include "net/net_player_stat.h"

#include <fmt/core.h>

#include <cmath>

#include "core/events.h"
#include "net/main_network_manager.h"
#include "net/peer_input.h"
#include "net/player_create_net_message.h"
#include "platform/log.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"

namespace {

/// Long enough for the name to have arrived with the player.
constexpr float kNameDelay = 1.5f;

// Not-a-number and infinity are refused in all three, but only health must be above zero: 100, 0,
// 5 passes, while 0, 50, 5 does not.
bool IsPlayable(float health, float arrmor, float speed) {
    return std::isfinite(health) && std::isfinite(arrmor) && std::isfinite(speed) && health > 0;
}

}  // namespace

// AdmitHit may turn the hit down, and then nothing is sent. Health is announced before the death
// check, so the others also hear of the last hit: 30 health less 30 damage is sent as the new
// value and then goes on to the death steps.
void NetPlayerStat::SlotOnDamage(const DamageBox& packet) {
    if (!IsServer()) return;
    const std::optional<float> damage = AdmitHit(packet);
    if (!damage) return;
    m_blood_and_decals.Send();
    m_health.SetCurrValue(m_health.CurrValue() - *damage);
    AnnounceHealth();
    if (m_health.CurrValue() > 0) return;
    SetDead(true);
    m_decals_body.Send();
    m_destroy_player.Send();
    // The remote calls above go out first, while the object is still there to send them.
    if (m_type_player == Constants::TypePlayer::NPS) Identity()->Server()->Destroy(Owner());
}

// The request names a player by net id, so a device that hears one meant for another player, or
// does not own this one, leaves it alone.
void NetPlayerStat::RestartLife(std::uint32_t net_id) {
    if (net_id != NetId() || !IsOwned()) return;
    CurrAllValueToMax();
    m_restart_life.Send(net_id);
}

void NetPlayerStat::LoadParamInServer(float health, float arrmor, float speed, std::string_view name_player) {
    if (!IsPlayable(health, arrmor, speed)) {
        Log::Warning(fmt::format("Player {} sends stats that can't be played ({}, {}, {}), and keeps his own", NetId(),
                                 health, arrmor, speed));
    } else {
        m_health.SetBaseValue(health);
        m_armor.SetBaseValue(arrmor);
        m_speed.SetBaseValue(speed);
    }
    // The name is taken and the values are refilled even when the stats were refused, so such a
    // player still starts full, on the base values he had.
    m_name_player = PeerInput::PlayerName(name_player);
    CurrAllValueToMax();
}

void NetPlayerStat::OnEnable() {
    if (IsServer()) SetDead(false);
    AbstractPlayerStat::OnEnable();
    WhileEnabled(events::NetRestartLife.Listen([this](std::uint32_t net_id) { RestartLife(net_id); }));
}

void NetPlayerStat::OnStartClient() { m_name_routine = Run(ShowName()); }

// The static handle is set here because this runs for the device's own player only.
void NetPlayerStat::OnStartLocalPlayer() {
    m_player_stat_one = this;
    SendCharacter();
}

void NetPlayerStat::OnDestroy() {
    events::DeleteNamePlayer.Broadcast(&Owner());
    // Cleared only when it still points here, so the end of another player does not take away this
    // device's own.
    if (m_player_stat_one == this) m_player_stat_one = nullptr;
}

void NetPlayerStat::SetDead(bool is_dead) {
    if (IsServer()) m_is_dead = is_dead;
}

// A stored character that can't be played leaves the base values alone, and those are sent
// instead, so the host gets a set in either case.
void NetPlayerStat::SendCharacter() {
    const PlayerCreateNetMessage character = MainNetworkManager::StoredCharacter();
    if (IsPlayable(character.Health, character.Arrmor, character.Speed)) {
        m_health.SetBaseValue(character.Health);
        m_armor.SetBaseValue(character.Arrmor);
        m_speed.SetBaseValue(character.Speed);
    }
    m_load_param.Send(m_health.BaseValue(), m_armor.BaseValue(), m_speed.BaseValue(), Constants::NET_NAME_PLAYER);
    CurrAllValueToMax();
}

// The running wait is stopped first; otherwise a name that changes within the delay would be shown
// twice.
void NetPlayerStat::SyncVarUpdateName(const std::string& /*old_name*/, const std::string& /*new_name*/) {
    StopRoutine(m_name_routine);
    m_name_routine = Run(ShowName());
}

// The name is read after the wait, so a value that arrives meanwhile is the one shown.
Routine NetPlayerStat::ShowName() {
    co_await Seconds{kNameDelay};
    events::ShowNamePlayer.Broadcast(&Owner(), m_name_player.Get(), false);
}

// A negative amount would take health away, so it is dropped without an announcement.
void NetPlayerStat::TakeHealth(std::int32_t health) {
    if (health < 0) return;
    m_health.SetCurrValue(m_health.CurrValue() + static_cast<float>(health));
    AnnounceHealth();
}

void NetPlayerStat::CommandRestartLife(std::uint32_t net_id) {
    if (net_id == NetId()) Revive();
}

void NetPlayerStat::SetHp(float value, float base_value) {
    m_health.SetBaseValue(base_value);
    m_health.SetCurrValue(value);
}

// An NPS is not announced here, since the host removes its object itself in SlotOnDamage.
void NetPlayerStat::DestroyPlayer() {
    if (m_type_player != Constants::TypePlayer::NPS) events::NetDestroyPlayer.Broadcast(NetId());
}
