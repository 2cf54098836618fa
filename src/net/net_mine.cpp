#include "net/net_mine.h"

void NetMine::OnLoaded() {
    NetRelay& relay = NetRelay::For(*this);
    m_server_boom = &relay.AddCommand<>("ServerBoom", [this] { ServerBoom(); });
    m_rpc_boom = &relay.AddRpc<>("RpcBoom", [this] { Boom(); });
}

void NetMine::Trip() {
    if (!NetHost::Decides(Owner())) return;
    m_is_tripped = true;
    m_server_boom->Send();
}

void NetMine::ServerBoom() {
    if (!NetHost::Decides(Owner()) || !std::exchange(m_is_tripped, false) || m_is_destroy) return;
    m_is_destroy = true;
    m_explosion.Detonate(Owner(), m_damage_box);
    // Every device, the host among them, shows it and takes the mine away; afterwards no call would reach them.
    m_rpc_boom->Send();
}
