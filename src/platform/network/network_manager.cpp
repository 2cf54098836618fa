/*
 * Runs one network game at a time, either as a host, which is a server plus a client half in the
 * same process, or as a client of a remote host. Both ways of starting first end whatever ran
 * before. Server and client events reach the manager's `On...` methods through the listeners kept
 * in `m_links`. Each frame takes in what arrived, the server before the client, and the late step
 * sends what changed.
 */
#include "platform/network/network_manager.h"

#include <fmt/core.h>

#include <random>

#include "platform/log.h"
#include "platform/network/net_client.h"
#include "platform/network/net_server.h"
#include "platform/resources/config.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"

namespace {

constexpr char kPortKey[] = "NET_PORT";
constexpr char kDiscoveryPortKey[] = "NET_DISCOVERY_PORT";
constexpr int kHighestPort = 65535;

Handle<NetworkManager> s_current;

/// The manager's own setting, or the stored one, or the one in `config.yaml`.
std::uint16_t PortOf(int own, std::string_view stored_key, std::string_view config_key) {
    // A value outside 1 to 65535 counts as unset and falls through to the next source. The last
    // one is clamped instead: with 0, 70000 and 0 the result is port 1.
    if (own > 0 && own <= kHighestPort) return static_cast<std::uint16_t>(own);
    const int stored = Settings::GetInt(stored_key, 0);
    if (stored > 0 && stored <= kHighestPort) return static_cast<std::uint16_t>(stored);
    int shipped = 0;
    ReadConfig(config_key, shipped);
    return static_cast<std::uint16_t>(std::clamp(shipped, 1, kHighestPort));
}

std::string_view Reason(Farewell farewell) {
    switch (farewell) {
        case Farewell::Lost: return "the connection was lost";
        case Farewell::Left: return "the host left";
        case Farewell::WrongVersion: return "the host runs another version of the game";
        case Farewell::Full: return "the host's game is full";
        case Farewell::Broken: return "a broken packet";
    }
    return "the host hung up";
}

}  // namespace

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() = default;

// `StopHost` leaves `s_current` set, so it is the check for a running server or client that gives
// null between games.
NetworkManager* NetworkManager::Current() {
    NetworkManager* current = s_current;
    return current && (current->IsServerActive() || current->IsClientActive()) ? current : nullptr;
}

void NetworkManager::Describe(Fields& fields) {
    fields("m_port", m_port);
    fields("m_discovery_port", m_discovery_port);
    fields("m_max_connections", m_max_connections);
    fields("m_free_port", m_free_port);
    fields("m_random_start", m_random_start);
    fields("m_dont_destroy_on_load", m_dont_destroy_on_load);
}

std::uint16_t NetworkManager::Port() const { return PortOf(m_port, kPortKey, "network_port"); }

std::uint16_t NetworkManager::DiscoveryPort() const {
    return PortOf(m_discovery_port, kDiscoveryPortKey, "discovery_port");
}

bool NetworkManager::StartHost() {
    StopHost();
    try {
        // Port 0 makes the server pick a free one. The host's own client half takes one of the
        // places, so 4 connections leave room for three others; the floor of 1 also keeps a
        // negative setting from turning into a huge `size_t`.
        m_server = std::make_unique<NetServer>(
            NetServer::Settings{.m_port = m_free_port ? std::uint16_t{0} : Port(),
                                .m_most_players = static_cast<std::size_t>(std::max(m_max_connections, 1)),
                                .m_version = kVersion});
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("The game can't be hosted: {}", error.what()));
        return false;
    }
    s_current = this;
    std::random_device device;
    // Drawn from 1 upwards, so the id is never 0.
    m_server_id = std::uniform_int_distribution<std::int64_t>(1)(device);
    m_next_start = 0;
    NetServer& server = *m_server;
    // Listening starts before the client half exists, so nothing the server raises while that
    // connects goes unheard.
    m_links.push_back(server.OnConnect.Listen([this](NetConnection& connection) { OnServerConnect(connection); }));
    m_links.push_back(
        server.OnDisconnect.Listen([this](NetConnection& connection) { OnServerDisconnect(connection); }));
    m_links.push_back(server.OnError.Listen(
        [this](NetConnection& connection, std::string_view reason) { OnServerError(connection, reason); }));
    OnStartServer();
    server.SpawnSceneObjects(Owner().Top());
    m_client = std::make_unique<NetClient>(server);
    // Must come before the `Poll` below, or `OnClientConnect` would miss the connection and never
    // call `Ready`.
    WatchClient();
    // The host's own client half connects at once.
    m_client->Poll();
    return true;
}

void NetworkManager::StartClient(std::string_view uri) {
    StopHost();
    const std::optional<EndPoint> host = ParseEndPoint(uri);
    try {
        // Thrown into the handler below, so a malformed address ends like a client that can't be
        // made: `OnClientError`, then `OnStopClient`, with `m_client` still null.
        if (!host) throw std::runtime_error(fmt::format("\"{}\" is no host's address", uri));
        m_client = std::make_unique<NetClient>(*host, kVersion);
    } catch (const std::runtime_error& error) {
        OnClientError(error.what());
        OnStopClient();
        return;
    }
    s_current = this;
    m_client->SetScene(&Owner().Top());
    WatchClient();
}

void NetworkManager::StopHost() {
    // The client half was built on the server, so it goes first, and `OnStopClient` still finds
    // the server there.
    if (m_client) EndClient();
    m_server.reset();
    m_links.clear();
}

Object* NetworkManager::GetStartPosition() {
    const std::vector<NetStartPosition*>& all = NetStartPosition::All();
    if (all.empty()) return nullptr;
    // In turn, three positions give 0, 1, 2, 0; `StartHost` begins again at 0.
    const std::size_t next = m_random_start ? static_cast<std::size_t>(Random::Int(0, static_cast<int>(all.size())))
                                            : m_next_start++ % all.size();
    return &all[next]->Owner();
}

// The server spawns objects only on clients that are ready, so this one says so as soon as it is
// connected.
void NetworkManager::OnClientConnect() { m_client->Ready(); }

void NetworkManager::OnServerError(NetConnection& connection, std::string_view reason) {
    Log::Warning(fmt::format("Client {}: {}", connection.Id(), reason));
}

void NetworkManager::OnClientError(std::string_view reason) {
    Log::Warning(fmt::format("The client stops: {}", reason));
}

void NetworkManager::OnCreate() {
    if (m_dont_destroy_on_load) Owner().KeepAcrossScenes();
}

void NetworkManager::OnFrame() {
    if (m_server) m_server->Poll();
    if (m_client) m_client->Poll();
    // A lost client ends here, after its `Poll` has returned. The host's own half is left to
    // `StopHost`.
    if (m_client && !m_client->IsLocal() && !m_client->IsConnected() && m_client_lost) EndClient();
}

void NetworkManager::OnLateFrame() {
    if (m_server) m_server->Flush();
    if (m_client) m_client->Flush();
}

void NetworkManager::OnDestroy() { StopHost(); }

void NetworkManager::WatchClient() {
    m_client_lost = false;
    NetClient& client = *m_client;
    m_links.push_back(client.OnConnect.Listen([this] { OnClientConnect(); }));
    m_links.push_back(client.OnError.Listen([this](std::string_view reason) { OnClientError(reason); }));
    // Only sets a flag, since destroying the client here would delete the object whose event is
    // still being raised. `Broken` is left to the `OnError` listener, which gets a reason of its
    // own.
    m_links.push_back(client.OnDisconnect.Listen([this](Farewell farewell) {
        if (farewell != Farewell::Broken) OnClientError(Reason(farewell));
        m_client_lost = true;
    }));
}

void NetworkManager::EndClient() {
    // Reset before `OnStopClient`, which therefore finds no client and can start another game.
    m_client.reset();
    m_client_lost = false;
    OnStopClient();
}
