#pragma once

#include "level/enemies/ai_attack_player.h"
#include "net/net_relay.h"

/// A networked biter: the host chases and strikes, and every device hears the blow land.
class NetAIAttackPlayer final : public AIAttackPlayer {
public:
    // Every device's animation calls these; the host's blow is the one that counts.
    void OnAttackPlayer() override;
    void OnAttackEnd() override;

protected:
    void OnLoaded() override;
    void OnFrame() override;
    void CheckTarget() override;
    void SoundKick() override { m_rpc_sound_kick->Send(); }

private:
    NetRelay::Call<>* m_rpc_sound_kick = nullptr;
};
