/*
 * Searches the local network for hosts and turns the answers into buttons that join them.
 * ShowPanel starts a fresh search, each answer arrives through OnServerFound in
 * OnDiscoveredServer, and UpdateButtonIp redraws the buttons from the list. A button's index is
 * also the index of its host in m_discovered_servers, so the two must keep the same order.
 */
#include "net/panel_join.h"

#include <fmt/core.h>

#include "platform/network/network_discovery.h"
#include "platform/network/network_manager.h"
#include "platform/scene/object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

void PanelJoin::OnCreate() {
    SlidingPanel::OnCreate();
    // Both are looked up under one object name, and either may be missing, so each is tested
    // before use.
    m_network_manager = Owner().Top().Find<NetworkManager>("NetworkManager");
    m_network_discovery = Owner().Top().Find<NetworkDiscovery>("NetworkManager");
    if (m_network_discovery) {
        WhileAlive(m_network_discovery->OnServerFound.Listen(
            [this](const ServerResponse& response) { OnDiscoveredServer(response); }));
    }
    m_anim_loading_icon = &Owner().Require("Panel/Circle_quarter_rotating_5");
    for (std::size_t index = 0; index < kButtons; ++index) {
        // The scene counts its buttons from 1: index 0 is "ButtonIP_1" and index 3 is
        // "ButtonIP_4".
        const std::string path = fmt::format("Panel/ImageBgButtons/ButtonIP_{}", index + 1);
        m_button_ip[index] = &OnClick(path, [this, index] { Join(index); });
        m_text_ip[index] = &Owner().Require<Text>(path + "/Text");
    }
    OnClick("Panel/ButtonFind", [this] { FindAgain(); });
    OnClick("Panel/ButtonBack", [this] { Back(); });
}

void PanelJoin::ShowPanel(Callback<> callback) {
    m_anim_loading_icon->SetActive(true);
    m_discovered_servers.clear();
    // The list is already empty here, so this hides all the buttons left from an earlier search.
    UpdateButtonIp();
    if (m_network_discovery) m_network_discovery->StartDiscovery();
    SlidingPanel::ShowPanel(std::move(callback));
}

// A host answers every round of questions, and the list keeps no more than it can show.
void PanelJoin::OnDiscoveredServer(const ServerResponse& response) {
    if (m_discovered_servers.size() >= kButtons) return;
    for (const ServerResponse& known : m_discovered_servers) {
        // Hosts are told apart by id, not by address.
        if (known.m_server_id == response.m_server_id) return;
    }
    m_discovered_servers.push_back(response);
    UpdateButtonIp();
}

void PanelJoin::UpdateButtonIp() {
    for (const Handle<Button>& button : m_button_ip) button->Owner().SetActive(false);
    for (std::size_t index = 0; index < m_discovered_servers.size() && index < kButtons; ++index) {
        m_button_ip[index]->Owner().SetActive(true);
        m_text_ip[index]->SetText(m_discovered_servers[index].m_end_point.m_address);
        // The first listed host ends the waiting sign; with an empty list the sign is left as it
        // was.
        m_anim_loading_icon->SetActive(false);
    }
}

void PanelJoin::Join(std::size_t index) {
    // A button can outlast its entry after FindAgain, so the index is checked against the list.
    if (index >= m_discovered_servers.size()) return;
    if (m_network_discovery) m_network_discovery->StopDiscovery();
    if (m_network_manager) m_network_manager->StartClient(m_discovered_servers[index].m_uri);
    HidePanel();
}

// The buttons keep the former hosts until the next answer, and do nothing meanwhile.
void PanelJoin::FindAgain() {
    m_discovered_servers.clear();
    m_anim_loading_icon->SetActive(true);
    if (m_network_discovery) m_network_discovery->StartDiscovery();
}

void PanelJoin::Back() {
    if (m_network_discovery) m_network_discovery->StopDiscovery();
    OnClickBack.Raise();
    HidePanel();
}
