/*
 * Connects the network's events and the lobby panels to the level flow of the base class. A death
 * counts only if its id is that of this device's own player; that id is then kept and broadcast
 * when the player's life is restored. A stopped client shows the error panel unless the level is
 * won or a scene is being loaded. The panels are looked up in OnCreate(), which has to run before
 * OnEnable() subscribes to them.
 */
#include "net/level_manager_multiplayer.h"

#include <fmt/core.h>

#include "core/constants.h"
#include "core/events.h"
#include "core/services/language_manager.h"
#include "net/panel_error_network.h"
#include "net/panel_join.h"
#include "net/panel_network.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/network_manager.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"

LevelManagerMultiplayer::LevelManagerMultiplayer()
    : AbstractLevelManager({.m_scene_prefix = "net_level_",
                            .m_last_level = 8,
                            .m_progress_key = Constants::PROGRESSMULTI,
                            .m_started_prefix = "",
                            .m_won_prefix = "NET_NL_"}) {}

void LevelManagerMultiplayer::LoadScene(std::string_view name) {
    // Set before the network stops: the client's stop is broadcast, and StopClient() would
    // otherwise take this deliberate end for a lost connection and show the error panel.
    m_is_load_scene = true;
    StopNetwork();
    AbstractLevelManager::LoadScene(name);
}

void LevelManagerMultiplayer::DestroyPlayer(std::uint32_t net_id) {
    // Without a player of its own the device has an empty id, which equals no number, so the call
    // ends here.
    if (OwnPlayerId() != net_id) return;
    // Stored even when the level is already won, so that ResetLife() names the right player; only
    // the game over is held back.
    m_net_id = net_id;
    if (m_is_next_level) return;
    BeginGameOver();
}

void LevelManagerMultiplayer::ResetLife() { events::NetRestartLife.Broadcast(m_net_id); }

void LevelManagerMultiplayer::StopClient() {
    // Both flags mean that the end of the connection is expected.
    if (m_is_next_level || m_is_load_scene) return;
    m_panel_error_server->ShowPanel();
}

void LevelManagerMultiplayer::NextLevel() {
    if (m_is_next_level) return;
    AbstractLevelManager::NextLevel();
}

void LevelManagerMultiplayer::OnCreate() {
    AbstractLevelManager::OnCreate();
    // The manager may be absent, and its users check for that; the panels are required.
    m_network_manager = Owner().Top().Find<NetworkManager>("NetworkManager");
    m_panel_network = &Owner().Require<PanelNetwork>("Canvas/PanelNetwork");
    m_panel_join = &Owner().Require<PanelJoin>("Canvas/PanelJoin");
    m_panel_error_server = &Owner().Require<PanelErrorNetwork>("Canvas/PanelErrorNetwork");
    // A networked level tells the story of the campaign's level of the same number.
    LanguageManager::Instance()->LoadLevel(fmt::format("level_{}", m_number_curr_scene));
}

void LevelManagerMultiplayer::OnEnable() {
    AbstractLevelManager::OnEnable();
    WhileEnabled(events::NetDestroyPlayer.Listen([this](std::uint32_t net_id) { DestroyPlayer(net_id); }));
    // The player type is ignored, since the stored network id tells whose life is restored.
    WhileEnabled(events::ResetLife.Listen([this](Constants::TypePlayer) { ResetLife(); }));
    WhileEnabled(events::OnStopClient.Listen([this] { StopClient(); }));

    WhileEnabled(m_panel_network->OnClickJoin.Listen([this] { m_panel_join->ShowPanel(); }));
    WhileEnabled(m_panel_network->OnClickToMenu.Listen([this] { LoadMenu(); }));
    WhileEnabled(m_panel_network->OnHostFailed.Listen([this] { m_panel_error_server->ShowPanel(); }));
    WhileEnabled(m_panel_join->OnClickBack.Listen([this] { m_panel_network->ShowPanel(); }));
    // Restart and menu are offered from the error panel as well, so a player whose connection is
    // gone can still get out of the level.
    WhileEnabled(m_panel_error_server->OnClickRestartLevel.Listen([this] { OnRestart(); }));
    WhileEnabled(m_panel_error_server->OnClickToMenu.Listen([this] { LoadMenu(); }));
}

void LevelManagerMultiplayer::ShowOpeningPanel() { m_panel_network->ShowPanel(); }

// A host may be switched off mid-game, so a networked win is kept at once.
void LevelManagerMultiplayer::OnProgressStored() { Settings::Save(); }

void LevelManagerMultiplayer::OnLeavingWonLevel() { StopNetwork(); }

void LevelManagerMultiplayer::StopNetwork() {
    if (m_network_manager) m_network_manager->StopHost();
}

// Each step may be missing: no manager, no client, no local player yet, or a player without an
// identity. Any of these gives an empty result.
std::optional<std::uint32_t> LevelManagerMultiplayer::OwnPlayerId() const {
    const NetClient* client = m_network_manager ? m_network_manager->Client() : nullptr;
    const Object* player = client ? client->LocalPlayer() : nullptr;
    const NetIdentity* identity = player ? player->Get<NetIdentity>() : nullptr;
    if (!identity) return std::nullopt;
    return identity->NetId();
}
