#pragma once

#include "level/enemies/ai_shoot_attack_player.h"
#include "net/net_relay.h"

/// A networked soldier: the host chases, aims and pulls the trigger, and every device sees and hears each shot
/// leave his gun.
class NetAIShootAttackPlayer final : public AIShootAttackPlayer {
protected:
    void OnLoaded() override;
    void OnFrame() override;
    void CheckTarget() override;
    void Shoot() override;

private:
    NetRelay::Call<>* m_rpc_fire = nullptr;
};
