#pragma once

#include "level/flow/target_kill_all_enemy.h"
#include "net/net_relay.h"

/// Ends a networked level on every device once the host's enemy container is empty; the arrow guides the host's
/// own player alone.
class NetTargetKillAllEnemy final : public TargetKillAllEnemy {
protected:
    void OnLoaded() override;
    // It stands beside the level's "Enemy" and "Arrow", not above them.
    void OnStart() override { Prepare(Owner().Parent() ? *Owner().Parent() : Owner()); }

    bool KeepsCount() const override { return NetHost::Decides(Owner()); }
    AbstractPlayerStat* PlayerOne() const override;
    void Win() override;

private:
    NetRelay::Call<>* m_rpc_next_level = nullptr;
};
