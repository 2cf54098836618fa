#pragma once

#include "level/props/door_lock.h"
#include "net/net_relay.h"

/// A networked door switch: a press on any device asks the host, which opens or shuts the door for everybody, and a
/// device that joins later finds the door as it is.
class NetDoorLock final : public DoorLock {
protected:
    void OnLoaded() override;
    void Interact() override { m_update_door_on_server->Send(); }

private:
    void UpdateDoorOnServer();
    void SetDoor(bool is_close);
    /// A late joiner's door takes the host's state.
    void Arrive();

    NetRelay::Field<bool>* m_is_close = nullptr;
    NetRelay::Request<>* m_update_door_on_server = nullptr;
    NetRelay::Call<bool>* m_rpc_set_door = nullptr;
};
