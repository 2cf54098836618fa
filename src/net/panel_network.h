#pragma once

#include "ui/panels/sliding_panel.h"

class InputField;
class NetworkDiscovery;
class NetworkManager;

/// The lobby's first panel: the player's name over his head, and the ways to host this level, to join a host, or
/// to go back to the menu.
class PanelNetwork final : public SlidingPanel {
public:
    Event<> OnClickJoin;
    Event<> OnClickToMenu;
    /// Hosting failed, mostly because another program holds the port.
    Event<> OnHostFailed;

    PanelNetwork() : SlidingPanel(FromTheRight()) {}

private:
    void OnCreate() override;

    void SetName(std::string_view typed);
    void StartServer();

    Handle<NetworkManager> m_network_manager;
    Handle<NetworkDiscovery> m_network_discovery;
    Handle<InputField> m_input_filed_name;
};
