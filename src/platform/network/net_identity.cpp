/*
 * Collects the networked components that belong to one identity, and unlinks the object from
 * client and server when it goes. The parts are gathered once, at the first request, and a part's
 * place in that list is its number in packets; components added later do not become parts.
 */
#include "platform/network/net_identity.h"

#include <fmt/core.h>

#include "platform/network/net_client.h"
#include "platform/network/net_component.h"
#include "platform/network/net_message.h"
#include "platform/network/net_server.h"
#include "platform/network/net_transform.h"
#include "platform/scene/object.h"

const std::vector<NetComponent*>& NetIdentity::Parts() {
    if (!std::exchange(m_is_gathered, true)) Gather(Owner());
    return m_parts;
}

NetTransform* NetIdentity::Motion() {
    Parts();
    return m_motion;
}

std::uint32_t NetIdentity::Layout() {
    std::string shape;
    for (const NetComponent* part : Parts()) {
        // A part of class Door with two fields, one command and no calls adds "Door:2:1:0;" to the
        // text that is hashed.
        shape += fmt::format("{}:{}:{}:{};", part->ClassName(), part->m_fields.size(), part->m_commands.size(),
                             part->m_calls.size());
    }
    return MessageTypeId(shape);
}

void NetIdentity::Gather(Object& object) {
    for (const auto& component : object.Components()) {
        auto* part = dynamic_cast<NetComponent*>(component.get());
        if (!part) continue;
        part->m_identity = this;
        m_parts.push_back(part);
        if (auto* motion = dynamic_cast<NetTransform*>(part); motion && !m_motion) m_motion = motion;
    }
    for (const auto& child : object.Children()) {
        if (!child->Get<NetIdentity>()) Gather(*child);
    }
}

// A spawned object that goes away, or back to a pool, is no longer networked.
void NetIdentity::OnDisable() {
    if (m_client) m_client->Forget(*this);
    if (m_server) m_server->Unspawn(*this);
}

// If `OnDisable` ran before, `Unspawn` has cleared `m_server`, so no second despawn is sent.
void NetIdentity::OnDestroy() { OnDisable(); }
