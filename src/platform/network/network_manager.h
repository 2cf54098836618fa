#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network/transport.h"
#include "platform/scene/component.h"

class NetClient;
class NetConnection;
class NetServer;

/// Runs this device's side of a networked game: hosting (a server and the host's own client half), or one client
/// of another host. The network runs on real time, so a paused game or a video keeps its connection. The game
/// derives its own manager and overrides the reactions below; each default is the layer's ordinary handling.
class NetworkManager : public Component {
public:
    /// Raise it whenever what crosses the wire changes: hosts and clients of different versions don't meet.
    static constexpr std::uint32_t kVersion = 1;

    NetworkManager();
    ~NetworkManager() override;

    /// The manager that was started last and still runs; null when none does.
    static NetworkManager* Current();

    /// Server and the host's own client half. False, with the reason logged, when the port is taken.
    bool StartHost();
    /// A client towards "graveshift://address:port" or "address:port". A bad address fails like a lost
    /// connection.
    void StartClient(std::string_view uri);
    /// Stops the server and the client, whichever run.
    void StopHost();
    void StopClient() { StopHost(); }

    bool IsServerActive() const { return m_server != nullptr; }
    bool IsClientActive() const { return m_client != nullptr; }
    NetServer* Server() const { return m_server.get(); }
    NetClient* Client() const { return m_client.get(); }

    /// The port that the host listens on: its own setting, or the stored one, or the shipped one.
    std::uint16_t Port() const;
    /// Where searches for hosts are asked and answered.
    std::uint16_t DiscoveryPort() const;
    /// Made when the host starts, so that a search that hears it twice lists it once.
    std::int64_t ServerId() const { return m_server_id; }

    /// The next of the scene's start positions, in turn or at random; null when it has none.
    Object* GetStartPosition();

    void Describe(Fields& fields) override;

protected:
    /// Its client reached a host (also the host's own half): by default it asks for the host's objects.
    virtual void OnClientConnect();
    /// Its client stopped: the connection was lost, the host went, or it was stopped here.
    virtual void OnStopClient() {}
    virtual void OnStartServer() {}
    /// A client was let in.
    virtual void OnServerConnect(NetConnection&) {}
    /// A client left; its player has been removed from every device.
    virtual void OnServerDisconnect(NetConnection&) {}
    virtual void OnServerError(NetConnection&, std::string_view reason);
    virtual void OnClientError(std::string_view reason);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void WatchClient();
    void EndClient();

    std::unique_ptr<NetServer> m_server;
    /// What it hears from its server and client.
    std::vector<Subscription> m_links;
    std::unique_ptr<NetClient> m_client;
    std::int64_t m_server_id = 0;
    std::size_t m_next_start = 0;
    /// Its client's connection ended in this frame's poll, and the client goes once the poll is over.
    bool m_client_lost = false;

    /// 0 takes the stored setting, or the shipped one.
    int m_port = 0;
    int m_discovery_port = 0;
    /// Listens on whichever port is free: searchers learn it from the host's answer.
    bool m_free_port = false;
    int m_max_connections = 4;
    /// Otherwise the start positions are handed out in turn.
    bool m_random_start = false;
    bool m_dont_destroy_on_load = false;
};

/// A place where the host puts a new player.
class NetStartPosition final : public Component {
public:
    /// Those in the scene, in the order in which they were switched on.
    static const std::vector<NetStartPosition*>& All() { return s_all; }

private:
    void OnEnable() override { s_all.push_back(this); }
    void OnDisable() override { std::erase(s_all, this); }

    static inline std::vector<NetStartPosition*> s_all;
};
