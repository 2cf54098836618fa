#pragma once

#include <array>
#include <vector>

#include "platform/network/discovery.h"
#include "ui/panels/sliding_panel.h"

class Button;
class NetworkDiscovery;
class NetworkManager;
class Text;

/// The lobby's search: lists the hosts that answer on the local network, one button each, and joins the one the
/// player picks.
class PanelJoin final : public SlidingPanel {
public:
    /// As many hosts as there are buttons are kept; later ones are not heard.
    static constexpr std::size_t kButtons = 4;

    Event<> OnClickBack;

    PanelJoin() : SlidingPanel(FromTheRight()) {}

    void ShowPanel(Callback<> callback = {}) override;

    /// A host answered the search: it is listed, unless it is already.
    void OnDiscoveredServer(const ServerResponse& response);
    void UpdateButtonIp();

    const std::vector<ServerResponse>& DiscoveredServers() const { return m_discovered_servers; }

private:
    void OnCreate() override;

    void Join(std::size_t index);
    void FindAgain();
    void Back();

    Handle<NetworkManager> m_network_manager;
    Handle<NetworkDiscovery> m_network_discovery;
    std::vector<ServerResponse> m_discovered_servers;
    std::array<Handle<Button>, kButtons> m_button_ip;
    std::array<Handle<Text>, kButtons> m_text_ip;
    Handle<Object> m_anim_loading_icon;
};
