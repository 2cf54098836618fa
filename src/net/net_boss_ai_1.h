#pragma once

#include <array>

#include "level/bosses/boss_ai_1.h"
#include "net/net_relay.h"

/// The networked boss's brain. Its round runs on the host; every device sees each of its guns' shots and hears its
/// death, while its motion and animations come from the host's copy.
class NetBossAI_1 final : public BossAI_1 {
public:
    void OnDestroyEnemy() override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// What every device does of the death; the host's brain has done the rest.
    void Fall();

    std::array<NetRelay::Call<>*, 4> m_rpc_gun_shot_fired{};
    NetRelay::Call<>* m_rpc_gun_eye_shot_fired = nullptr;
    NetRelay::Call<>* m_rpc_destroy_enemy = nullptr;
};
