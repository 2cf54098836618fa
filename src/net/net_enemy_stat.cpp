#include "net/net_enemy_stat.h"

#include <cmath>

#include "core/events.h"
#include "platform/physics/body.h"

void NetEnemyStat::SlotOnDamage(const DamageBox& packet) {
    if (!NetHost::Decides(Owner()) || !Admits(packet)) return;
    // Every kind of damage meets the one armour.
    const float damage = packet.DamageThrough(m_armor.Value());
    ReportDamage(damage);
    m_health.SetCurrValue(m_health.CurrValue() - damage);
    m_rpc_set_hp->Send(m_health.CurrValue(), m_health.BaseValue());
    if (Survives(packet)) return;
    // Every device, the host's own client half included, shows the death and throws the coins once.
    m_rpc_dead_enemy->Send();
    FinishDeath(OnDestroyEnemy);
}

void NetEnemyStat::OnLoaded() {
    NetRelay& relay = NetRelay::For(*this);
    m_rpc_set_hp = &relay.AddRpc<float, float>("RpcSetHp", [this](float value, float base) { SetHp(value, base); });
    m_rpc_dead_enemy = &relay.AddRpc<>("RpcDeadEnemy", [this] { TrowDecals(); });
    // Another device's copy goes where the host's goes: it is not pushed, though it stops those who walk into it.
    relay.WhenStartedOnClient([this] {
        if (Body* body = Owner().Get<Body>(); body && !NetHost::Decides(Owner())) body->SetKinematic(true);
    });
}

void NetEnemyStat::Vanish() {
    if (!NetHost::DestroyEverywhere(Owner())) AbstractEnemyStat::Vanish();
}

void NetEnemyStat::SetHp(float value, float base_value) {
    if (!std::isfinite(value) || !std::isfinite(base_value) || value < 0 || base_value <= 0) return;
    m_health.SetBaseValue(base_value);
    m_health.SetCurrValue(std::min(value, base_value));
}
