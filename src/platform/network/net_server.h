#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/network/net_connection.h"
#include "platform/network/net_message.h"
#include "platform/scene/event.h"

class NetClient;
class NetComponent;
class NetIdentity;
class Object;

/// The host's authority over the networked objects. It lets clients in, spawns objects on every client that is
/// ready and on each one that becomes ready later, sends their changed fields, remote calls and motion, and runs
/// what the clients send: messages, commands and the motion of what they own. A client that sends anything broken
/// is dropped; nobody else is.
class NetServer {
public:
    struct Settings {
        /// 0 picks a free one.
        std::uint16_t m_port = 0;
        /// The host's own client half included.
        std::size_t m_most_players = 4;
        /// A client of another version is turned away.
        std::uint32_t m_version = 1;
    };

    /// Throws `std::runtime_error` when the port is taken.
    explicit NetServer(const Settings& settings);
    NetServer(const NetServer&) = delete;
    /// Hangs up on every client, and leaves the objects as they are, no longer networked.
    ~NetServer();

    std::uint16_t Port() const;

    /// Takes in what the clients sent. Call it every frame, whatever the time scale.
    void Poll();
    /// One thing that the transport reported; `Poll` hands each over in turn.
    void Hear(const Transport::Happening& happening);
    /// Sends the changes of this frame.
    void Flush();

    /// Spawns every networked object of the scene that is not spawned yet, switching it on.
    void SpawnSceneObjects(Object& scene);
    /// Spawns an object that has an identity, optionally owned by a connection.
    void Spawn(Object& object, NetConnection* owner = nullptr);
    /// Makes the object that connection's player, and spawns it owned by it.
    void AddPlayerForConnection(NetConnection& connection, Object& player);
    /// Removes a spawned object on every device, here too.
    void Destroy(Object& object);
    Object* Find(std::uint32_t net_id) const;

    /// Hands every message of that type to the handler, replacing the one before.
    template <NetMessage M>
    void Handle(std::function<void(NetConnection&, const M&)> handler) {
        m_handlers[MessageTypeId(M::kName)] = [handler = std::move(handler)](NetConnection& from, PacketReader& in) {
            M message;
            message.Read(in);
            if (!in.IsComplete()) return false;
            handler(from, message);
            return true;
        };
    }

    /// What has gone to a client over the network so far, in bytes; nothing for the host's own client half.
    std::uint64_t BytesSentTo(const NetConnection& connection) const;

    /// The clients that were let in, the host's own client half first while it runs.
    const std::vector<std::unique_ptr<NetConnection>>& Connections() const { return m_connections; }

    /// A client was let in.
    Event<NetConnection&> OnConnect;
    /// A client left, was lost or was dropped; its player is gone already.
    Event<NetConnection&> OnDisconnect;
    /// A client sent something broken, and is dropped.
    Event<NetConnection&, std::string_view> OnError;

private:
    friend class NetClient;
    friend class NetComponent;
    friend class NetIdentity;

    using Handler = std::function<bool(NetConnection&, PacketReader&)>;

    // For the host's own client half.
    NetConnection& ConnectLocal(NetClient& client);
    void DisconnectLocal();
    void ReadyLocal();
    void ReceiveLocal(std::span<const std::uint8_t> bytes);

    void Receive(NetConnection& from, PacketReader in, Channel channel);
    /// False when the packet was broken.
    bool Take(NetConnection& from, PacketReader& in, Channel channel);
    bool TakeCommand(NetConnection& from, PacketReader& in);
    bool TakeMotion(NetConnection& from, PacketReader& in);
    void Admit(Transport::PeerId peer, std::uint32_t version);
    void Drop(NetConnection& connection, std::string_view reason);
    void Forget(NetConnection& connection);

    void BindLocal(NetIdentity& identity);
    void SendSpawn(NetConnection& to, NetIdentity& identity);
    /// The fields of its parts that changed since they were last sent.
    void SendChanges(NetIdentity& identity);
    void SendToReady(const PacketWriter& packet, Channel channel, const NetConnection* except = nullptr);
    void Call(NetComponent& part, std::uint16_t index, const PacketWriter& arguments);
    void Unspawn(NetIdentity& identity);
    NetConnection* ConnectionOf(Transport::PeerId peer) const;

    Settings m_settings;
    std::unique_ptr<Transport> m_transport;
    std::vector<std::unique_ptr<NetConnection>> m_connections;
    std::map<std::uint32_t, NetIdentity*> m_spawned;
    std::map<std::uint32_t, Handler> m_handlers;
    NetClient* m_local_client = nullptr;
    std::uint32_t m_next_net_id = 1;
    std::uint32_t m_next_connection_id = 1;
};
