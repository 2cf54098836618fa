#pragma once

#include "platform/network/net_component.h"

/// Sends a client that stands in another networked level than its host to the host's, a few seconds after it
/// joined.
class NetCheckSceneName final : public NetComponent {
public:
    /// The host's scene, as the host wrote it.
    SyncVar<std::string> m_scene_name{this, ""};

private:
    void OnStart() override;
    Routine CompareScenes();

    /// Long enough for the level to settle before it is left.
    static constexpr float kWait = 3;
};
