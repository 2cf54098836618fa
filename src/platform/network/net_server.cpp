/*
 * Runs the host's side of the network: it keeps the connections and the spawned objects, tells
 * clients what changes and carries out what they ask. `Poll` passes each report of the transport
 * to `Hear`, which admits peers, sends packets on through `Receive` to `Take`, and forgets peers
 * that left. `Flush` works the other way, with changed fields sent reliably and motion unreliably.
 * A client gets no objects until it sends Ready; then it receives all that are spawned, and later
 * spawns, calls and despawns as they happen. The host's own client half bypasses the transport.
 */
#include "platform/network/net_server.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/network/net_client.h"
#include "platform/network/net_component.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_transform.h"
#include "platform/network/protocol.h"
#include "platform/network/scene_path.h"
#include "platform/resources/template.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace {

/// Room for a peer that is only let in to be told why it is turned away.
constexpr std::size_t kSpareSlots = 2;
/// One object's motion in a packet: its network id and its sample.
constexpr std::size_t kMotionSize = 4 + NetTransform::Sample::kSize;
/// What fits in one datagram with room to spare, so that no motion is split and lost with one of its fragments.
constexpr std::size_t kMostMotionBytes = 1200;

// Goes on below an identity too, so networked objects nested in one another are each found. Steps
// "A" and then "B" give the path "A/B"; the top itself is not collected.
void CollectSceneObjects(Object& object, const std::string& path,
                         std::vector<std::pair<NetIdentity*, std::string>>& found) {
    for (const auto& child : object.Children()) {
        const std::string step = ScenePath::Step(object, *child);
        const std::string child_path = path.empty() ? step : fmt::format("{}/{}", path, step);
        if (auto* identity = child->Get<NetIdentity>()) found.emplace_back(identity, child_path);
        CollectSceneObjects(*child, child_path, found);
    }
}

PacketWriter Header(MessageKind kind) {
    PacketWriter packet;
    packet.U8(static_cast<std::uint8_t>(kind));
    return packet;
}

}  // namespace

NetServer::NetServer(const Settings& settings)
    : m_settings(settings), m_transport(Transport::Listen(settings.m_port, settings.m_most_players + kSpareSlots)) {}

// The farewell is flushed at once, as no later `Flush` will send it. Objects may outlive the
// server, so each is unlinked; otherwise its `OnDisable` would call `Unspawn` on a server that is
// gone.
NetServer::~NetServer() {
    m_transport->DisconnectAll(Farewell::Left);
    m_transport->Flush();
    for (const auto& [id, identity] : m_spawned) {
        if (m_local_client) m_local_client->Forget(*identity);
        identity->m_server = nullptr;
        identity->m_owner = nullptr;
        identity->m_net_id = 0;
    }
    if (m_local_client) m_local_client->m_server = nullptr;
}

std::uint16_t NetServer::Port() const { return m_transport->Port(); }

void NetServer::Poll() {
    std::vector<Transport::Happening> happenings;
    m_transport->Poll(happenings);
    for (const Transport::Happening& happening : happenings) Hear(happening);
}

void NetServer::Hear(const Transport::Happening& happening) {
    switch (happening.m_kind) {
        case Transport::Happening::Kind::Connected: Admit(happening.m_peer, happening.m_data); break;
        case Transport::Happening::Kind::Received:
            // A peer that was turned away, or dropped earlier in the same poll, has no connection,
            // so the rest of its packets are ignored.
            if (NetConnection* from = ConnectionOf(happening.m_peer)) {
                Receive(*from, PacketReader(happening.m_bytes), happening.m_channel);
            }
            break;
        case Transport::Happening::Kind::Disconnected:
            if (NetConnection* gone = ConnectionOf(happening.m_peer)) {
                // Peers cut off by `Drop` are already forgotten, so the error is not raised twice
                // for them. It comes before `Forget`, which destroys the connection.
                if (happening.m_data == static_cast<std::uint32_t>(Farewell::Broken)) {
                    OnError.Raise(*gone, "it sent too much at once");
                }
                Forget(*gone);
            }
            break;
    }
}

std::uint64_t NetServer::BytesSentTo(const NetConnection& connection) const {
    return connection.m_is_local ? 0 : m_transport->BytesSentTo(connection.m_peer);
}

// The motions of a frame travel together, as many to a packet as fit in one datagram, rather than each with the
// headers of a packet of its own.
void NetServer::Flush() {
    const double now = Time::RealNow();
    PacketWriter motions = Header(MessageKind::Motion);
    const std::size_t empty = motions.Data().size();
    for (const auto& [net_id, identity] : m_spawned) {
        SendChanges(*identity);
        NetTransform* motion = identity->Motion();
        if (!motion || motion->IsFollower()) continue;
        if (const std::optional<NetTransform::Sample> sample = motion->Due(now)) {
            // Checked before the motion is added, so a full packet leaves first and the next
            // starts with its own header. A total of exactly 1200 bytes still fits.
            if (motions.Data().size() + kMotionSize > kMostMotionBytes) {
                SendToReady(motions, Channel::Unreliable);
                motions = Header(MessageKind::Motion);
            }
            motions.U32(net_id);
            sample->Write(motions);
        }
    }
    if (motions.Data().size() > empty) SendToReady(motions, Channel::Unreliable);
    m_transport->Flush();
}

void NetServer::SendChanges(NetIdentity& identity) {
    for (std::size_t part = 0; part < identity.Parts().size(); ++part) {
        NetComponent& component = *identity.Parts()[part];
        if (component.m_dirty == 0) continue;
        PacketWriter packet = Header(MessageKind::Fields);
        packet.U32(identity.m_net_id);
        packet.U8(static_cast<std::uint8_t>(part));
        // The mask tells the reader which values follow: with fields 0 and 2 changed it is 1 + 4 =
        // 5, and just those two are written, lowest first.
        packet.U64(component.m_dirty);
        for (std::size_t field = 0; field < component.m_fields.size(); ++field) {
            if (component.m_dirty & (1ull << field)) component.m_fields[field]->Write(packet);
        }
        // Cleared even when no client is ready, since one that gets ready later receives every
        // field in its spawn packet.
        component.m_dirty = 0;
        SendToReady(packet, Channel::Reliable);
    }
}

void NetServer::SpawnSceneObjects(Object& scene) {
    std::vector<std::pair<NetIdentity*, std::string>> found;
    // The list is complete before the first spawn, because `Spawn` switches objects on and runs
    // their code, which may change the tree being walked.
    CollectSceneObjects(scene, "", found);
    for (auto& [identity, path] : found) {
        if (identity->m_net_id != 0) continue;
        identity->m_scene_path = path;
        Spawn(identity->Owner());
    }
}

void NetServer::Spawn(Object& object, NetConnection* owner) {
    auto* identity = object.Get<NetIdentity>();
    if (!identity) {
        Log::Error(fmt::format("{} can't be spawned: it has no NetIdentity", object.Path()));
        return;
    }
    if (identity->m_net_id != 0) return;
    if (identity->m_scene_path.empty() && !object.Origin()) {
        Log::Error(
            fmt::format("{} can't be spawned: it is neither a scene's object nor a template's copy", object.Path()));
        return;
    }
    identity->m_net_id = m_next_net_id++;
    identity->m_server = this;
    identity->m_owner = owner;
    m_spawned[identity->m_net_id] = identity;
    // Switched on only now, so that its components know from the start that they are the host's.
    if (!object.IsSwitchedOn()) object.SetActive(true);
    // The spawn packet carries the current value of every field, so earlier marks are not needed.
    // What `OnStartServer` writes below is marked afresh, and goes out again with the next
    // changes.
    for (NetComponent* part : identity->Parts()) part->m_dirty = 0;
    for (NetComponent* part : identity->Parts()) part->OnStartServer();
    for (const auto& connection : m_connections) {
        if (!connection->m_is_ready) continue;
        if (connection->m_is_local) {
            BindLocal(*identity);
        } else {
            SendSpawn(*connection, *identity);
        }
    }
}

void NetServer::AddPlayerForConnection(NetConnection& connection, Object& player) {
    // Set before `Spawn`, because `SendSpawn` and `BindLocal` compare the object with `m_player`
    // to decide whether it is the client's local player.
    connection.m_player = &player;
    if (auto* identity = player.Get<NetIdentity>(); identity && identity->m_net_id != 0) {
        identity->m_owner = &connection;
        return;
    }
    Spawn(player, &connection);
}

void NetServer::Destroy(Object& object) {
    if (auto* identity = object.Get<NetIdentity>()) Unspawn(*identity);
    object.Destroy();
}

Object* NetServer::Find(std::uint32_t net_id) const {
    const auto found = m_spawned.find(net_id);
    return found == m_spawned.end() ? nullptr : &found->second->Owner();
}

// The local connection counts toward the limit in `Admit`, though it is let in without that check,
// and gets no objects until `ReadyLocal`.
NetConnection& NetServer::ConnectLocal(NetClient& client) {
    m_local_client = &client;
    auto connection = std::make_unique<NetConnection>(0, 0, true);
    NetConnection& local = **m_connections.insert(m_connections.begin(), std::move(connection));
    OnConnect.Raise(local);
    return local;
}

void NetServer::DisconnectLocal() {
    for (const auto& connection : m_connections) {
        if (connection->m_is_local) {
            Forget(*connection);
            // `Forget` has erased the entry from `m_connections`, so the loop must not go on.
            break;
        }
    }
    m_local_client = nullptr;
}

void NetServer::ReadyLocal() {
    for (const auto& connection : m_connections) {
        // A second call binds nothing again. Once the flag is up, `Spawn` binds later objects
        // itself.
        if (!connection->m_is_local || std::exchange(connection->m_is_ready, true)) continue;
        // Binding works from a copy, so that the walk does not depend on `m_spawned` staying the
        // same meanwhile.
        std::vector<NetIdentity*> spawned;
        for (const auto& [net_id, identity] : m_spawned) spawned.push_back(identity);
        for (NetIdentity* identity : spawned) BindLocal(*identity);
    }
}

void NetServer::ReceiveLocal(std::span<const std::uint8_t> bytes) {
    for (const auto& connection : m_connections) {
        if (connection->m_is_local) return Receive(*connection, PacketReader(bytes), Channel::Reliable);
    }
}

void NetServer::BindLocal(NetIdentity& identity) {
    if (!m_local_client) return;
    const NetConnection* owner = identity.m_owner;
    identity.m_is_owned = owner && owner->m_is_local;
    identity.m_is_local_player = identity.m_is_owned && owner->m_player == &identity.Owner();
    m_local_client->Bind(identity);
}

void NetServer::SendSpawn(NetConnection& to, NetIdentity& identity) {
    const Object& object = identity.Owner();
    PacketWriter packet = Header(MessageKind::Spawn);
    packet.U32(identity.m_net_id);
    packet.String(identity.m_scene_path);
    // The packet names either a scene path or a template, not both. With an empty path there is a
    // template to name, as `Spawn` refuses an object that has neither.
    packet.String(identity.m_scene_path.empty() ? object.Origin()->ResourceName() : "");
    packet.U32(identity.Layout());
    const bool owned = identity.m_owner == &to;
    packet.Bool(owned);
    packet.Bool(owned && to.m_player == &object);
    Write(packet, object.Position());
    packet.F32(object.Angle());
    Write(packet, object.LocalScale());
    const std::vector<NetComponent*>& parts = identity.Parts();
    packet.U8(static_cast<std::uint8_t>(parts.size()));
    // Every field goes in, changed or not, because the client has no earlier values. They carry no
    // numbers, so the reader must take them in this same order.
    for (const NetComponent* part : parts) {
        for (const NetComponent::SyncField* field : part->m_fields) field->Write(packet);
    }
    NetTransform* motion = identity.Motion();
    packet.Bool(motion != nullptr);
    if (motion) motion->Take().Write(packet);
    m_transport->Send(to.m_peer, Channel::Reliable, packet.Data());
}

// The local half is left out because it shares the host's objects. `except` leaves out one more:
// the client that a relayed motion came from.
void NetServer::SendToReady(const PacketWriter& packet, Channel channel, const NetConnection* except) {
    for (const auto& connection : m_connections) {
        if (connection->m_is_ready && !connection->m_is_local && connection.get() != except) {
            m_transport->Send(connection->m_peer, channel, packet.Data());
        }
    }
}

void NetServer::Call(NetComponent& part, std::uint16_t index, const PacketWriter& arguments) {
    NetIdentity& identity = *part.Identity();
    // What the object's fields became before the call, the clients learn before it.
    SendChanges(identity);
    const auto& parts = identity.Parts();
    const auto place = std::ranges::find(parts, &part);
    PacketWriter packet = Header(MessageKind::Call);
    packet.U32(identity.m_net_id);
    packet.U8(static_cast<std::uint8_t>(place - parts.begin()));
    packet.U16(index);
    packet.Bytes(arguments.Data());
    SendToReady(packet, Channel::Reliable);
    // `SendToReady` passes over the host's own half, so the body runs here for it, before `Call`
    // returns.
    if (identity.IsClient()) {
        PacketReader local(arguments.Data());
        part.m_calls[index]->Invoke(local);
    }
}

void NetServer::Unspawn(NetIdentity& identity) {
    if (identity.m_server != this) return;
    PacketWriter packet = Header(MessageKind::Despawn);
    packet.U32(identity.m_net_id);
    SendToReady(packet, Channel::Reliable);
    m_spawned.erase(identity.m_net_id);
    if (m_local_client && identity.m_client == m_local_client) m_local_client->Forget(identity);
    for (const auto& connection : m_connections) {
        if (connection->m_player == &identity.Owner()) connection->m_player = nullptr;
    }
    // Cleared last: the despawn packet and the erase above both need the id.
    identity.m_server = nullptr;
    identity.m_owner = nullptr;
    identity.m_net_id = 0;
}

void NetServer::Admit(Transport::PeerId peer, std::uint32_t version) {
    if (version != m_settings.m_version) {
        Log::Info(
            fmt::format("A client of version {} is turned away; this is version {}", version, m_settings.m_version));
        m_transport->Disconnect(peer, Farewell::WrongVersion);
        return;
    }
    // With a limit of 4 the transport is opened for 4 + 2 = 6 peers. When 4 connections exist, 4
    // >= 4 holds, and the next peer gets in just far enough to hear that the game is full. The
    // host's own client half is one of the 4.
    if (m_connections.size() >= m_settings.m_most_players) {
        Log::Info("A client is turned away: the game is full");
        m_transport->Disconnect(peer, Farewell::Full);
        return;
    }
    NetConnection& connection =
        *m_connections.emplace_back(std::make_unique<NetConnection>(m_next_connection_id++, peer, false));
    OnConnect.Raise(connection);
}

void NetServer::Receive(NetConnection& from, PacketReader in, Channel channel) {
    // `Drop` destroys a remote client's connection, so `from` must not be used after it.
    if (!Take(from, in, channel)) Drop(from, "it sent a broken packet");
}

// False makes `Receive` drop the client. A well-formed packet that can't be acted on, such as a
// command for an object that has gone, returns true instead.
bool NetServer::Take(NetConnection& from, PacketReader& in, Channel channel) {
    const auto kind = static_cast<MessageKind>(in.U8());
    if (in.Failed()) return false;
    // This channel carries motion and nothing else; motion on the reliable one reaches the default
    // case and is refused.
    if (channel == Channel::Unreliable) return kind == MessageKind::ClientMotion && TakeMotion(from, in);
    switch (kind) {
        case MessageKind::Ready: {
            if (!in.IsComplete()) return false;
            // A repeated Ready is accepted but sends nothing, so the client is not given the same
            // objects twice.
            if (std::exchange(from.m_is_ready, true)) return true;
            for (const auto& [net_id, identity] : m_spawned) SendSpawn(from, *identity);
            return true;
        }
        case MessageKind::Message: {
            const std::uint32_t type = in.U32();
            if (in.Failed()) return false;
            const auto handler = m_handlers.find(type);
            if (handler == m_handlers.end()) {
                Log::Warning(fmt::format("A message of type {:08x} has no handler, and is ignored", type));
                return true;
            }
            return handler->second(from, in);
        }
        case MessageKind::Command: return TakeCommand(from, in);
        default: return false;
    }
}

bool NetServer::TakeCommand(NetConnection& from, PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    const std::size_t part_index = in.U8();
    const std::size_t index = in.U16();
    if (in.Failed()) return false;
    const auto found = m_spawned.find(net_id);
    // It may have gone on this side before the command arrived.
    if (found == m_spawned.end()) return true;
    NetIdentity& identity = *found->second;
    // Both indexes come from the packet, so each is checked before it picks from a list; one out
    // of range makes the packet broken.
    if (part_index >= identity.Parts().size()) return false;
    NetComponent& part = *identity.Parts()[part_index];
    if (index >= part.m_commands.size()) return false;
    NetComponent::Remote& command = *part.m_commands[index];
    // What counts is the owner that the host knows now, which may have changed while the command
    // travelled, so the client is not dropped for it.
    if (command.RequiresOwner() && identity.m_owner != &from) {
        Log::Warning(fmt::format("Command {} from a client that does not own {} is dropped", command.Name(),
                                 identity.Owner().Name()));
        return true;
    }
    return command.Invoke(in);
}

bool NetServer::TakeMotion(NetConnection& from, PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    NetTransform::Sample sample;
    sample.Read(in);
    if (!in.IsComplete()) return false;
    const auto found = m_spawned.find(net_id);
    if (found == m_spawned.end()) return true;
    NetIdentity& identity = *found->second;
    NetTransform* motion = identity.Motion();
    // A sample counts only if `OwnerMoves` holds and the sender owns the object; others are
    // ignored, and the client stays.
    if (!motion || !motion->OwnerMoves() || identity.m_owner != &from) return true;
    motion->Hear(sample, Time::RealNow());
    PacketWriter relay = Header(MessageKind::Motion);
    relay.U32(net_id);
    sample.Write(relay);
    // The sender is left out, since the motion is its own. The layout, an id and a sample, is the
    // one that `Flush` uses.
    SendToReady(relay, Channel::Unreliable, &from);
    return true;
}

void NetServer::Drop(NetConnection& connection, std::string_view reason) {
    Log::Warning(fmt::format("Client {} is dropped: {}", connection.m_id, reason));
    // The local half has no peer to cut off, so its broken packet is logged and it stays
    // connected.
    if (connection.m_is_local) return;
    m_transport->Disconnect(connection.m_peer, Farewell::Broken);
    OnError.Raise(connection, reason);
    Forget(connection);
}

// A client's player leaves with it.
void NetServer::Forget(NetConnection& connection) {
    const auto place = std::ranges::find(m_connections, &connection, &std::unique_ptr<NetConnection>::get);
    if (place == m_connections.end()) return;
    // Taken out of the list first, so that the despawn from `Destroy` is not sent to the client
    // that left, and a nested `Forget` finds nothing. `gone` keeps the connection alive until
    // `OnDisconnect` has been raised.
    const std::unique_ptr<NetConnection> gone = std::move(*place);
    m_connections.erase(place);
    if (Object* player = gone->m_player) Destroy(*player);
    // Other objects that it owned stay spawned without an owner; their `m_owner` would otherwise
    // point at a destroyed connection.
    for (const auto& [net_id, identity] : m_spawned) {
        if (identity->m_owner == gone.get()) identity->m_owner = nullptr;
    }
    OnDisconnect.Raise(*gone);
}

NetConnection* NetServer::ConnectionOf(Transport::PeerId peer) const {
    for (const auto& connection : m_connections) {
        // The local connection holds peer 0 merely as a filler, so it is passed over whatever
        // number the transport gives a real peer.
        if (!connection->m_is_local && connection->m_peer == peer) return connection.get();
    }
    return nullptr;
}
