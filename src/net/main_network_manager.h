#pragma once

#include "platform/network/network_manager.h"

struct PlayerCreateNetMessage;

/// The game's network manager: every device that connects, the host's own client half included, names its
/// character, and the host makes that connection's player from it.
class MainNetworkManager final : public NetworkManager {
public:
    /// Host-side: creates and spawns the connection's player. A name that is no character, or a connection that
    /// has its player already, changes nothing.
    void OnCreatePlayer(NetConnection& connection, const PlayerCreateNetMessage& message);

    /// This device's character and its upgraded values, as it tells them to a host.
    static PlayerCreateNetMessage StoredCharacter();

private:
    void OnClientConnect() override;
    void OnStopClient() override;
    void OnStartServer() override;
    void OnServerError(NetConnection& connection, std::string_view reason) override;
    void OnClientError(std::string_view reason) override;
};
