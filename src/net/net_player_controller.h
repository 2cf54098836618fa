#pragma once

#include <cstdint>

#include "core/player/abstract_player_controller.h"

class NetWeaponsManager;

/// Plays a networked character on the device that owns him: the sticks move, aim, turn and animate him there,
/// and the other devices are shown his motion. Elsewhere he only follows.
class NetPlayerController final : public AbstractPlayerController {
public:
    void DestroyPlayer(std::uint32_t net_id);
    void RestartLife(std::uint32_t net_id) { DestroyPlayer(net_id); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    bool WantsTarget() const override;
    bool IsDead() const;

    Handle<NetWeaponsManager> m_weapons_manager;
};
