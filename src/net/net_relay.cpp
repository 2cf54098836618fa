/*
 * Lets plain components send calls over the network and lets them act on the host alone. The relay
 * keeps the calls declared through it and finds them by name; the NetHost functions look up the
 * server behind an object or a manager. A null server means that this device does not decide, and
 * the spawning and destroying functions then return false and change nothing.
 */
#include "net/net_relay.h"

#include <algorithm>

#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/network_manager.h"
#include "platform/scene/object.h"

// Adds another relay at each call, so a twin keeps the reference and declares its calls on that
// one.
NetRelay& NetRelay::For(Component& twin) { return twin.Owner().Add<NetRelay>(); }

// The first match wins, so a second call declared under the same name would not be reached.
NetComponent::Remote* NetRelay::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(m_remotes, [name](const auto& remote) { return remote->Name() == name; });
    return found == m_remotes.end() ? nullptr : found->get();
}

namespace NetHost {

NetServer* ServerOf(const Object& object) {
    const NetIdentity* identity = object.GetInParents<NetIdentity>();
    return identity ? identity->Server() : nullptr;
}

// The search starts from the top of the object's own hierarchy, and the running manager is the
// fallback.
NetworkManager* ManagerOf(Object& object) {
    NetworkManager* own = object.Top().GetInChildren<NetworkManager>();
    return own ? own : NetworkManager::Current();
}

NetServer* Active(const NetworkManager* manager) { return manager ? manager->Server() : nullptr; }

// On false the object stays as it was, and the caller must dispose of it.
bool SpawnEverywhere(Object& object, const NetworkManager* manager) {
    NetServer* server = Active(manager);
    if (!server || !object.Get<NetIdentity>()) return false;
    server->Spawn(object);
    return true;
}

bool SpawnFrom(Object& object, const Object& spawner) {
    NetServer* server = ServerOf(spawner);
    if (!server || !object.Get<NetIdentity>()) return false;
    server->Spawn(object);
    return true;
}

bool DestroyEverywhere(Object& object) {
    NetServer* server = ServerOf(object);
    if (!server) return false;
    server->Destroy(object);
    return true;
}

}  // namespace NetHost
