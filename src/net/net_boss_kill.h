#pragma once

#include "level/flow/boss_kill.h"
#include "net/net_relay.h"

/// Ends the networked boss level on every device a few seconds after the host's boss has died.
class NetBossKill final : public BossKill {
protected:
    void OnLoaded() override;
    void RestartCountdown() override {
        if (NetHost::Decides(Owner())) BossKill::RestartCountdown();
    }
    void Win() override;

private:
    NetRelay::Call<>* m_rpc_next_level = nullptr;
};
