#pragma once

#include <cstdint>
#include <optional>

#include "level/flow/abstract_level_manager.h"

class NetworkManager;
class PanelErrorNetwork;
class PanelJoin;
class PanelNetwork;

/// Runs a networked level on each device, for what that device shows: the lobby, its own player's death and
/// revival, a lost connection, and the way on after a win. Every load that leaves the level first stops the
/// network here.
class LevelManagerMultiplayer final : public AbstractLevelManager {
public:
    LevelManagerMultiplayer();

    void LoadScene(std::string_view name) override;
    /// Only the device's own player matters here.
    void DestroyPlayer(std::uint32_t net_id);
    void ResetLife();
    void StopClient();
    /// The host hears the win twice, once from its objective and once from its own remote call: the second is
    /// nothing new.
    void NextLevel() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowOpeningPanel() override;
    void OnProgressStored() override;
    void OnLeavingWonLevel() override;

    void StopNetwork();
    /// The network id of this device's own player, if it has one.
    std::optional<std::uint32_t> OwnPlayerId() const;

    /// What "RestartLife" carries before the own player has ever died.
    static constexpr std::uint32_t kNoPlayer = 999999;

    Handle<NetworkManager> m_network_manager;
    Handle<PanelNetwork> m_panel_network;
    Handle<PanelJoin> m_panel_join;
    Handle<PanelErrorNetwork> m_panel_error_server;
    bool m_is_load_scene = false;
    std::uint32_t m_net_id = kNoPlayer;
};
