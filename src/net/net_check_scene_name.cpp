/*
 * Publishes the host's scene name and, after a wait, loads that scene on a client standing in
 * another.
 */
#include "net/net_check_scene_name.h"

#include <fmt/core.h>

#include "core/events.h"
#include "net/peer_input.h"
#include "platform/log.h"
#include "platform/scene/world.h"

void NetCheckSceneName::OnStart() {
    if (IsServer()) m_scene_name = World::SceneName();
    if (IsClient()) Run(CompareScenes());
}

Routine NetCheckSceneName::CompareScenes() {
    co_await Seconds{kWait};
    const std::string& host_scene = m_scene_name.Get();
    // The roles are asked for again because the connection may have ended during the wait.
    if (IsServer() || !IsClient() || host_scene == World::SceneName()) co_return;
    // The name came over the network, so it must pass as a networked level before it is loaded.
    if (!PeerInput::IsNetworkedLevel(host_scene)) {
        Log::Warning(fmt::format("The host's scene \"{}\" is no networked level, and is not followed",
                                 FirstCharacters(host_scene, PeerInput::kLongestPlayerName)));
        co_return;
    }
    events::LoadScene.Broadcast(host_scene);
}
