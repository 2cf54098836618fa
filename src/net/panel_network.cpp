/*
 * Takes the player's name and starts hosting, or raises an event for the other ways out of the
 * panel. The stored name is cleaned when the panel is created, and a typed one when editing ends,
 * both by PeerInput::PlayerName. The field and Constants::NET_NAME_PLAYER thus get the same text.
 */
#include "net/panel_network.h"

#include "core/constants.h"
#include "net/peer_input.h"
#include "platform/network/network_discovery.h"
#include "platform/network/network_manager.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/input_field.h"

namespace {

constexpr char kNameKey[] = "NETNamePlayer";

/// A name stored by a broken or older game is shown as it would be sent.
std::string StoredName() { return PeerInput::PlayerName(Settings::GetString(kNameKey)); }

}  // namespace

void PanelNetwork::OnCreate() {
    SlidingPanel::OnCreate();
    m_network_manager = Owner().Top().Find<NetworkManager>("NetworkManager");
    m_network_discovery = Owner().Top().Find<NetworkDiscovery>("NetworkManager");
    m_input_filed_name = &Owner().Require<InputField>("Panel/InputFieldNamePlayer");

    const std::string name = StoredName();
    m_input_filed_name->SetText(name);
    Constants::NET_NAME_PLAYER = name;
    WhileAlive(m_input_filed_name->EditingEnded.Listen([this](const std::string& typed) { SetName(typed); }));

    OnClick("Panel/ButtonServer", [this] { StartServer(); });
    OnClick("Panel/ButtonJoin", [this] {
        OnClickJoin.Raise();
        HidePanel();
    });
    OnClick("Panel/ButtonToMenu", [this] {
        OnClickToMenu.Raise();
        HidePanel();
    });
}

// Whatever was typed or pasted, the others are sent a name that they can show.
void PanelNetwork::SetName(std::string_view typed) {
    const std::string name = PeerInput::PlayerName(typed);
    // The field is rewritten so that the player sees what was kept: of 30 typed characters, 24
    // remain.
    m_input_filed_name->SetText(name);
    Settings::SetString(kNameKey, name);
    Settings::Save();
    Constants::NET_NAME_PLAYER = name;
}

void PanelNetwork::StartServer() {
    // The panel goes before hosting is tried, so after a failure only OnHostFailed tells the
    // listeners that something must be shown.
    HidePanel();
    if (!m_network_manager || !m_network_manager->StartHost()) {
        OnHostFailed.Raise();
        return;
    }
    // Advertising waits until the host has started, so a failed start is never announced.
    if (m_network_discovery) m_network_discovery->AdvertiseServer();
}
