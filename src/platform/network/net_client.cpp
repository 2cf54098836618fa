/*
 * Plays the client's part in a session, either over a transport or directly against a server in
 * the same process. Over a transport, `Poll` collects what happened, `Hear` sorts it, and the
 * `Take` methods change the objects listed by net id in `m_spawned`. A spawn has to come before
 * anything else about an object, because news of an unknown id is read and passed over. A broken
 * packet ends the session through `Fail` and `Lose`, and a lost client stays lost. `Flush` sends
 * out the motion of objects that this side owns and moves.
 */
#include "platform/network/net_client.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/network/net_component.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/net_transform.h"
#include "platform/network/protocol.h"
#include "platform/network/scene_path.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace {

/// Only templates of this folder may be named by a host.
constexpr std::string_view kTemplateFolder = "Prefabs/";

/// A path down from the top of the scene, and nowhere else.
bool IsPathDown(std::string_view path) {
    if (path.starts_with('/')) return false;
    // The bound includes the path's length, so that an empty last name is seen as well: "A/" gives
    // "A" and then "", and is refused, as is an empty path.
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view name = path.substr(at, end - at);
        if (name.empty() || name == "." || name == "..") return false;
        at = end + 1;
    }
    return true;
}

PacketWriter Header(MessageKind kind) {
    PacketWriter packet;
    packet.U8(static_cast<std::uint8_t>(kind));
    return packet;
}

}  // namespace

NetClient::NetClient(const EndPoint& host, std::uint32_t version) : m_transport(Transport::Connect(host, version)) {}

NetClient::NetClient(NetServer& server) : m_server(&server), m_is_local(true) {}

NetClient::~NetClient() {
    if (m_transport) {
        // The farewell has to be flushed here, as no later call will send it.
        m_transport->DisconnectAll(Farewell::Left);
        m_transport->Flush();
    }
    // Walks over a copy of the map, because `Unbind` erases each entry from the real one.
    for (const auto& [net_id, identity] : std::map(m_spawned)) Unbind(*identity, !m_is_local);
    if (m_server) m_server->DisconnectLocal();
}

void NetClient::Poll() {
    if (m_server) {
        // The local connection is made at the first poll and not in the constructor, which leaves
        // the owner time to listen to `OnConnect`.
        if (!std::exchange(m_is_connected, true)) {
            m_server->ConnectLocal(*this);
            OnConnect.Raise();
        }
        return;
    }
    if (!m_transport || m_is_lost) return;
    std::vector<Transport::Happening> happenings;
    m_transport->Poll(happenings);
    for (const Transport::Happening& happening : happenings) Hear(happening);
}

void NetClient::Hear(const Transport::Happening& happening) {
    // A happening earlier in the same batch may have ended the session, and the rest must not
    // bring objects back.
    if (m_is_lost) return;
    switch (happening.m_kind) {
        case Transport::Happening::Kind::Connected:
            m_is_connected = true;
            OnConnect.Raise();
            break;
        case Transport::Happening::Kind::Received: {
            PacketReader in(happening.m_bytes);
            // The unreliable channel carries nothing but motion; all other kinds go through
            // `Take`.
            if (happening.m_channel == Channel::Unreliable) {
                if (static_cast<MessageKind>(in.U8()) != MessageKind::Motion || !TakeMotion(in)) Fail("broken motion");
            } else if (!Take(in)) {
                Fail("the host sent a broken packet");
            }
            break;
        }
        case Transport::Happening::Kind::Disconnected: Lose(static_cast<Farewell>(happening.m_data)); break;
    }
}

void NetClient::Flush() {
    if (!m_transport || !m_is_connected || m_is_lost) return;
    const double now = Time::RealNow();
    for (const auto& [net_id, identity] : m_spawned) {
        NetTransform* motion = identity->Motion();
        // Objects that the host moves, or that another client owns, are not reported from here.
        if (!motion || !motion->OwnerMoves() || !identity->IsOwned()) continue;
        if (const std::optional<NetTransform::Sample> sample = motion->Due(now)) {
            PacketWriter packet = Header(MessageKind::ClientMotion);
            packet.U32(net_id);
            sample->Write(packet);
            SendToHost(packet, Channel::Unreliable);
        }
    }
    m_transport->Flush();
}

void NetClient::Ready() {
    if (m_server) return m_server->ReadyLocal();
    SendToHost(Header(MessageKind::Ready), Channel::Reliable);
}

Object* NetClient::Find(std::uint32_t net_id) const {
    const auto found = m_spawned.find(net_id);
    return found == m_spawned.end() ? nullptr : &found->second->Owner();
}

Object* NetClient::LocalPlayer() const {
    for (const auto& [net_id, identity] : m_spawned) {
        if (identity->IsLocalPlayer()) return &identity->Owner();
    }
    return nullptr;
}

void NetClient::SendMessage(std::uint32_t type, const PacketWriter& fields) {
    PacketWriter packet = Header(MessageKind::Message);
    packet.U32(type);
    packet.Bytes(fields.Data());
    SendToHost(packet, Channel::Reliable);
}

void NetClient::SendCommand(NetComponent& part, std::uint16_t index, const PacketWriter& arguments) {
    NetIdentity& identity = *part.Identity();
    const auto& parts = identity.Parts();
    PacketWriter packet = Header(MessageKind::Command);
    packet.U32(identity.NetId());
    // The part goes out as its place in the identity's list, in one byte. Both ends must therefore
    // list the parts in the same order.
    packet.U8(static_cast<std::uint8_t>(std::ranges::find(parts, &part) - parts.begin()));
    packet.U16(index);
    packet.Bytes(arguments.Data());
    SendToHost(packet, Channel::Reliable);
}

void NetClient::SendToHost(const PacketWriter& packet, Channel channel) {
    if (m_server) return m_server->ReceiveLocal(packet.Data());
    // Without a connection the packet is dropped and not kept for later.
    if (m_transport && m_is_connected && !m_is_lost) m_transport->Send(Transport::kHostPeer, channel, packet.Data());
}

bool NetClient::Take(PacketReader& in) {
    const auto kind = static_cast<MessageKind>(in.U8());
    if (in.Failed()) return false;
    switch (kind) {
        case MessageKind::Spawn: return TakeSpawn(in);
        case MessageKind::Fields: return TakeFields(in);
        case MessageKind::Call: return TakeCall(in);
        case MessageKind::Despawn: TakeDespawn(in); return in.IsComplete();
        default: return false;
    }
}

// Returns false for a packet that should end the session, and true when the object was bound or is
// simply not in this scene. It first finds or builds the object, then reads everything, and only
// then changes fields and announces it.
bool NetClient::TakeSpawn(PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    const std::string scene_path = in.String();
    const std::string template_name = in.String();
    const std::uint32_t layout = in.U32();
    const bool owned = in.Bool();
    const bool local_player = in.Bool();
    Vec2 position{};
    Vec2 scale{};
    Read(in, position);
    const float angle = in.F32();
    Read(in, scale);
    // Exactly one of scene path and template name must be given, so two empty or two filled ones
    // are refused. A local player that isn't owned makes no sense either.
    if (in.Failed() || net_id == 0 || scene_path.empty() == template_name.empty() || (local_player && !owned))
        return false;
    if (m_spawned.contains(net_id)) return false;

    // A scene object is switched on where it stands; a template's copy is built and joins the world once its
    // fields are filled.
    std::unique_ptr<Object> built;
    NetIdentity* identity = nullptr;
    if (!scene_path.empty()) {
        if (!IsPathDown(scene_path)) return false;
        Object* object = ScenePath::Find(Scene(), scene_path);
        identity = object ? object->Get<NetIdentity>() : nullptr;
        // A scene object that already has a net id is bound to another spawn. The layouts must
        // agree, or the fields would be read into the wrong places.
        if (!identity || identity->m_net_id != 0 || identity->Layout() != layout) {
            // Another scene than the host's: the scene check will move this device.
            Log::Info(fmt::format("The host's object \"{}\" is not in this scene", scene_path));
            return true;
        }
    } else {
        const Template* source =
            template_name.starts_with(kTemplateFolder) ? Catalogue::Find<Template>(template_name) : nullptr;
        if (!source) return false;
        built = source->Build();
        identity = built->Get<NetIdentity>();
        if (!identity || identity->Layout() != layout) return false;
    }
    // Every field is read before any is taken, so that a broken packet changes nothing.
    if (in.U8() != identity->Parts().size()) in.Fail();
    for (NetComponent* part : identity->Parts()) {
        for (NetComponent::SyncField* field : part->m_fields) field->Decode(in);
    }
    const bool has_motion = in.Bool();
    NetTransform::Sample sample;
    if (has_motion) sample.Read(in);
    if (!in.IsComplete() || has_motion != (identity->Motion() != nullptr)) return false;

    for (NetComponent* part : identity->Parts()) {
        // `Apply` gets false for these first values and true for the later changes in
        // `TakeFields`.
        for (NetComponent::SyncField* field : part->m_fields) field->Apply(false);
    }
    // Set before the object joins the world or is switched on, so that code which runs at that
    // moment already finds its id and owner.
    identity->m_net_id = net_id;
    identity->m_client = this;
    identity->m_is_owned = owned;
    identity->m_is_local_player = local_player;
    identity->m_scene_path = scene_path;
    m_spawned[net_id] = identity;
    // Taken before `built` is moved away. The object stays at its address when its pointer changes
    // hands, so the reference holds.
    Object& object = identity->Owner();
    if (built) {
        built->SetLocalScale(scale);
        built->SetPosition(position);
        built->SetAngle(angle);
        World::Add(std::move(built));
    }
    if (has_motion) identity->Motion()->Place(sample);
    if (!object.IsSwitchedOn()) object.SetActive(true);
    if (local_player) m_local_player = net_id;
    // Comes last, so that `OnStartClient` finds the object filled, placed and switched on.
    Bind(*identity);
    return true;
}

bool NetClient::TakeFields(PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    const std::size_t part_index = in.U8();
    const std::uint64_t mask = in.U64();
    if (in.Failed()) return false;
    const auto found = m_spawned.find(net_id);
    // The object may have been passed over at its spawn or be gone already, which is no fault of
    // the packet.
    if (found == m_spawned.end()) return true;
    const auto& parts = found->second->Parts();
    if (part_index >= parts.size()) return false;
    const auto& fields = parts[part_index]->m_fields;
    // With 3 fields, mask 0b101 names the first and the third, while 0b1010 has a bit beyond them
    // and is refused. The size is tested first because shifting a 64-bit value by 64 is undefined.
    if (fields.size() < 64 && (mask >> fields.size()) != 0) return false;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (mask & (1ull << field)) fields[field]->Decode(in);
    }
    if (!in.IsComplete()) return false;
    // A second pass, so that a packet which breaks off halfway leaves all fields as they were.
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (mask & (1ull << field)) fields[field]->Apply(true);
    }
    return true;
}

bool NetClient::TakeCall(PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    const std::size_t part_index = in.U8();
    const std::size_t index = in.U16();
    if (in.Failed()) return false;
    const auto found = m_spawned.find(net_id);
    if (found == m_spawned.end()) return true;
    const auto& parts = found->second->Parts();
    if (part_index >= parts.size()) return false;
    const auto& calls = parts[part_index]->m_calls;
    return index < calls.size() && calls[index]->Invoke(in);
}

// One or more objects' motions, one after the other.
bool NetClient::TakeMotion(PacketReader& in) {
    const double now = Time::RealNow();
    do {
        const std::uint32_t net_id = in.U32();
        NetTransform::Sample sample;
        sample.Read(in);
        // The sample is read even for an unknown id, as the next object's motion begins right
        // after it. An empty packet fails here.
        if (in.Failed()) return false;
        const auto found = m_spawned.find(net_id);
        // In a `do` loop this jumps to the condition, so the end of the packet is still noticed.
        if (found == m_spawned.end()) continue;
        NetTransform* motion = found->second->Motion();
        // Only followers take the host's motion; an object that is moved from here is not pulled
        // back.
        if (motion && motion->IsFollower()) motion->Hear(sample, now);
    } while (!in.IsComplete());
    return true;
}

void NetClient::TakeDespawn(PacketReader& in) {
    const std::uint32_t net_id = in.U32();
    if (!in.IsComplete()) return;
    const auto found = m_spawned.find(net_id);
    if (found != m_spawned.end()) Unbind(*found->second, true);
}

void NetClient::Fail(std::string_view reason) {
    Log::Warning(fmt::format("Leaving the host: {}", reason));
    // Listeners hear of the error before `Lose` tells them of the disconnection, while the objects
    // are still bound.
    OnError.Raise(reason);
    if (m_transport) m_transport->Disconnect(Transport::kHostPeer, Farewell::Broken);
    Lose(Farewell::Broken);
}

void NetClient::Lose(Farewell farewell) {
    // The end can be reported twice, by `Fail` and by the transport, but objects are taken away
    // and `OnDisconnect` raised just once.
    if (std::exchange(m_is_lost, true)) return;
    m_is_connected = false;
    for (const auto& [net_id, identity] : std::map(m_spawned)) Unbind(*identity, true);
    OnDisconnect.Raise(farewell);
}

// A copy goes; a scene object is switched off again, and the host's own objects stay as they are.
void NetClient::Unbind(NetIdentity& identity, bool take_away) {
    // Has to come before the id is cleared, because `Forget` erases the map entry by that id.
    Forget(identity);
    if (!take_away || IsLocal()) return;
    // With its id back at 0, a scene object can be spawned again.
    identity.m_net_id = 0;
    identity.m_is_owned = false;
    identity.m_is_local_player = false;
    if (identity.m_scene_path.empty()) {
        identity.Owner().Destroy();
    } else {
        identity.Owner().SetActive(false);
    }
}

Object& NetClient::Scene() const {
    if (m_scene) return *m_scene;
    // Without a scene set by hand, paths start at the top object that has an origin and bears the
    // scene's name, or at the root if there is none.
    for (const auto& top : World::Root().Children()) {
        if (top->Origin() && top->Name() == World::SceneName()) return *top;
    }
    return World::Root();
}

void NetClient::Bind(NetIdentity& identity) {
    identity.m_client = this;
    m_spawned[identity.m_net_id] = &identity;
    // Every part has started as a client before any is told that it belongs to the local player,
    // so the second call can count on the first in all of them.
    for (NetComponent* part : identity.Parts()) part->OnStartClient();
    if (identity.m_is_local_player) {
        for (NetComponent* part : identity.Parts()) part->OnStartLocalPlayer();
    }
}

void NetClient::Forget(NetIdentity& identity) {
    // An identity that was forgotten already, or belongs to another client, is left alone, so a
    // second call does no harm.
    if (identity.m_client != this) return;
    identity.m_client = nullptr;
    m_spawned.erase(identity.m_net_id);
}
