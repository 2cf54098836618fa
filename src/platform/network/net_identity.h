#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class NetClient;
class NetComponent;
class NetConnection;
class NetServer;
class NetTransform;

/// Makes an object one that every device holds a copy of, under the same network object id. A spawned copy's
/// template, or a scene object's path, tells the devices which object it is. The networked components on the
/// object and below it, down to the next identity, are its parts.
///
/// A scene's networked objects are written inactive: each device switches one on when the host spawns it there.
class NetIdentity final : public Component {
public:
    std::uint32_t NetId() const { return m_net_id; }
    bool IsServer() const { return m_server != nullptr; }
    bool IsClient() const { return m_client != nullptr; }
    /// This device's client owns it.
    bool IsOwned() const { return m_is_owned; }
    bool IsLocalPlayer() const { return m_is_local_player; }

    /// On the host: the connection that owns it, if any.
    NetConnection* OwnerConnection() const { return m_owner; }
    NetServer* Server() const { return m_server; }
    NetClient* Client() const { return m_client; }

    const std::vector<NetComponent*>& Parts();
    NetTransform* Motion();
    /// Tells apart objects of different parts, such as two scenes' objects at one path.
    std::uint32_t Layout();

private:
    friend class NetClient;
    friend class NetServer;

    void OnDisable() override;
    void OnDestroy() override;
    void Gather(Object& object);

    std::uint32_t m_net_id = 0;
    NetServer* m_server = nullptr;
    NetClient* m_client = nullptr;
    NetConnection* m_owner = nullptr;
    bool m_is_owned = false;
    bool m_is_local_player = false;
    /// Its path from the top of the scene, for a scene object; empty for a spawned copy.
    std::string m_scene_path;
    bool m_is_gathered = false;
    std::vector<NetComponent*> m_parts;
    NetTransform* m_motion = nullptr;
};
