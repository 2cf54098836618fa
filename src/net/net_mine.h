#pragma once

#include "level/hazards/mine.h"
#include "net/net_relay.h"

/// A networked mine. The host's mine goes off under the host's copy of whatever steps on it, once, and every
/// device sees it go.
class NetMine final : public Mine {
protected:
    void OnLoaded() override;
    void Trip() override;

private:
    /// Heard from the host's own client half only: no other device may set a mine off.
    void ServerBoom();

    NetRelay::Request<>* m_server_boom = nullptr;
    NetRelay::Call<>* m_rpc_boom = nullptr;
    /// The host has asked itself to set it off.
    bool m_is_tripped = false;
};
