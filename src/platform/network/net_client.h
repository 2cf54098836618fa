#pragma once

#include <map>
#include <memory>

#include "platform/network/net_message.h"
#include "platform/network/transport.h"
#include "platform/scene/event.h"

class NetComponent;
class NetIdentity;
class NetServer;
class Object;

/// A device's view of the host's objects: it makes its copies of what the host spawns, follows their fields,
/// runs their remote calls and shows their motion, and sends messages, commands and the motion of what it owns.
/// On the host its own client half shares the host's objects instead of copying them.
class NetClient {
public:
    /// Reaches for a host; `OnConnect` or `OnDisconnect` tells how it went.
    NetClient(const EndPoint& host, std::uint32_t version);
    /// The host's own client half, which is connected at its first poll.
    explicit NetClient(NetServer& server);
    NetClient(const NetClient&) = delete;
    /// Hangs up, and takes its copies away.
    ~NetClient();

    bool IsLocal() const { return m_is_local; }
    bool IsConnected() const { return m_is_connected; }

    /// Where it looks for the scene's networked objects: the top of the scene, unless told otherwise.
    void SetScene(Object* scene) { m_scene = scene; }

    void Poll();
    /// One thing that the transport reported; `Poll` hands each over in turn.
    void Hear(const Transport::Happening& happening);
    void Flush();

    /// Asks the host for its objects.
    void Ready();

    template <NetMessage M>
    void Send(const M& message) {
        PacketWriter out;
        message.Write(out);
        SendMessage(MessageTypeId(M::kName), out);
    }

    Object* Find(std::uint32_t net_id) const;
    /// The player of this device's own connection, once the host has made it.
    Object* LocalPlayer() const;

    Event<> OnConnect;
    /// With the reason that the host gave, or `Lost`.
    Event<Farewell> OnDisconnect;
    /// The host sent something broken; the client hangs up.
    Event<std::string_view> OnError;

private:
    friend class NetComponent;
    friend class NetIdentity;
    friend class NetServer;

    void SendMessage(std::uint32_t type, const PacketWriter& fields);
    void SendCommand(NetComponent& part, std::uint16_t index, const PacketWriter& arguments);
    void SendToHost(const PacketWriter& packet, Channel channel);

    bool Take(PacketReader& in);
    bool TakeSpawn(PacketReader& in);
    bool TakeFields(PacketReader& in);
    bool TakeCall(PacketReader& in);
    bool TakeMotion(PacketReader& in);
    void TakeDespawn(PacketReader& in);
    void Fail(std::string_view reason);
    void Lose(Farewell farewell);
    void Unbind(NetIdentity& identity, bool take_away);
    Object& Scene() const;

    // From the host, for its own client half.
    void Bind(NetIdentity& identity);
    void Forget(NetIdentity& identity);

    std::unique_ptr<Transport> m_transport;
    /// The host's own client half, while its server runs.
    NetServer* m_server = nullptr;
    bool m_is_local = false;
    Object* m_scene = nullptr;
    bool m_is_connected = false;
    bool m_is_lost = false;
    std::map<std::uint32_t, NetIdentity*> m_spawned;
    std::uint32_t m_local_player = 0;
};
