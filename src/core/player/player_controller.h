/*
 * Declares the controller that adds death, weapon and shared-screen handling to the common player
 * controller.
 */
#pragma once

#include "core/player/abstract_player_controller.h"

class WeaponManager;

/// Plays a character on this device, alone or beside a second player.
class PlayerController : public AbstractPlayerController {
public:
    // Also run by the broadcast of the same name; a type other than this player's own is ignored.
    void DestroyPlayer(Constants::TypePlayer player) { SetDead(player, true); }
    void RestartLife(Constants::TypePlayer player) { SetDead(player, false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    bool WantsTarget() const override;
    bool HoldsLevel() const override;

    void AimOnSharedScreen();
    void SetDead(Constants::TypePlayer player, bool is_dead);

    bool m_is_dead = false;
    Handle<WeaponManager> m_weapons_manager;
    // OnStart replaces this for the second player, and AimOnSharedScreen reads it.
    std::string m_name_aim_shot = "AShotPl1";
};
