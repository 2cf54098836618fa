#pragma once

#include "level/bosses/boss_1_activate.h"
#include "net/net_relay.h"

/// Wakes the networked boss when the host's copy of a player steps in, and goes from every device.
class NetBoss_1_Activate final : public Boss_1_Activate {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnLoaded() override;
    void Wake() override;

private:
    NetRelay::Call<>* m_rpc_despawn = nullptr;
};
