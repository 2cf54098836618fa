/*
 * Toggles the door on the host, then passes the result on in two ways: a synced field for devices
 * that join later, and a call for those already present.
 */
#include "net/net_door_lock.h"

#include "level/props/door.h"

void NetDoorLock::OnLoaded() {
    NetRelay& relay = NetRelay::For(*this);
    m_is_close = &relay.AddSyncVar<bool>(true);
    m_update_door_on_server = &relay.AddCommand<>("UpdateDoorOnServer", [this] { UpdateDoorOnServer(); });
    m_rpc_set_door = &relay.AddRpc<bool>("RpcSetDoor", [this](bool is_close) { SetDoor(is_close); });
    relay.WhenStartedOnClient([this] { Arrive(); });
}

void NetDoorLock::UpdateDoorOnServer() {
    if (!m_door || !NetHost::Decides(Owner())) return;
    // The new state is the opposite of the door's present one: an open door gives true and is
    // shut.
    const bool is_close = !m_door->IsClose();
    m_door->SetClosed(is_close);
    m_is_close->Set(is_close);
    m_rpc_set_door->Send(is_close);
}

void NetDoorLock::SetDoor(bool is_close) {
    if (m_door) m_door->SetClosed(is_close);
}

void NetDoorLock::Arrive() {
    if (m_door && m_door->IsClose() != m_is_close->Get()) m_door->SetClosed(m_is_close->Get());
}
