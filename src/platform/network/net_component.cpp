/*
 * Ties a component's synchronised fields, commands and remote calls to the identity of its object,
 * which knows what this device is to that object. Fields, commands and calls are numbered as they
 * are constructed, and packets carry only the number, so all devices must build the same members
 * in the same order. A changed field just sets its bit in `m_dirty` on the host, for the server to
 * send later. Commands leave through the identity's client, calls through its server.
 */
#include "platform/network/net_component.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/scene/object.h"

namespace {

// One for each bit of the 64-bit `m_dirty`; the field at index 5 has the bit 1 << 5 = 32.
constexpr std::size_t kMostFields = 64;

}  // namespace

// The link is set once an identity gathers its parts; before that the search goes up through the
// parents.
NetIdentity* NetComponent::Identity() const {
    NetIdentity* identity = m_identity;
    return identity ? identity : Owner().GetInParents<NetIdentity>();
}

bool NetComponent::IsServer() const {
    const NetIdentity* identity = Identity();
    return identity && identity->IsServer();
}

bool NetComponent::IsClient() const {
    const NetIdentity* identity = Identity();
    return identity && identity->IsClient();
}

bool NetComponent::IsOwned() const {
    const NetIdentity* identity = Identity();
    return identity && identity->IsOwned();
}

bool NetComponent::IsLocalPlayer() const {
    const NetIdentity* identity = Identity();
    return identity && identity->IsLocalPlayer();
}

std::uint32_t NetComponent::NetId() const {
    const NetIdentity* identity = Identity();
    return identity ? identity->NetId() : 0;
}

NetComponent::SyncField::SyncField(NetComponent& owner) : m_owner(owner), m_bit(1ull << owner.m_fields.size()) {
    if (owner.m_fields.size() == kMostFields) throw std::logic_error("a networked component has too many fields");
    owner.m_fields.push_back(this);
}

// Away from the host a write marks nothing and runs no hook, so it stays on this device.
bool NetComponent::SyncField::Changed() {
    const NetIdentity* identity = m_owner.Identity();
    if (!identity || !identity->IsServer()) return false;
    m_owner.m_dirty |= m_bit;
    return identity->IsClient();
}

std::uint16_t NetComponent::Register(std::vector<Remote*>& list, Remote& remote) {
    list.push_back(&remote);
    return static_cast<std::uint16_t>(list.size() - 1);
}

void NetComponent::PostCommand(std::uint16_t index, const PacketWriter& arguments) {
    NetIdentity* identity = Identity();
    NetClient* client = identity ? identity->Client() : nullptr;
    if (!client || !client->IsConnected()) {
        Log::Warning(fmt::format("Command {} called on client.", m_commands[index]->Name()));
        return;
    }
    // The host checks ownership again in `TakeCommand`; stopping here saves a packet that it would
    // drop.
    if (m_commands[index]->RequiresOwner() && !identity->IsOwned()) {
        Log::Warning(fmt::format("Command {} needs the object's owner, and is not sent", m_commands[index]->Name()));
        return;
    }
    client->SendCommand(*this, index, arguments);
}

void NetComponent::PostCall(std::uint16_t index, const PacketWriter& arguments) {
    NetIdentity* identity = Identity();
    if (!identity || !identity->IsServer()) {
        Log::Warning(fmt::format("RPC {} called on client.", m_calls[index]->Name()));
        return;
    }
    if (!identity->IsClient()) Log::Info(fmt::format("RPC {} called on server.", m_calls[index]->Name()));
    identity->Server()->Call(*this, index, arguments);
}
