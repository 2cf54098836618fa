/*
 * Drives a player's figure on the device that owns it: movement runs on the physics step, aiming,
 * facing and animation on the frame. Copies owned elsewhere stay kinematic with their aim sprite
 * hidden.
 */
#include "net/net_player_controller.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "net/net_weapons_manager.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/body.h"

void NetPlayerController::DestroyPlayer(std::uint32_t net_id) {
    // Each enabled controller on this device hears the event, so one with another net id must
    // ignore it.
    if (net_id == NetId()) HideMarker();
}

void NetPlayerController::OnCreate() {
    AbstractPlayerController::OnCreate();
    m_weapons_manager = Owner().Get<NetWeaponsManager>();
}

void NetPlayerController::OnEnable() {
    AbstractPlayerController::OnEnable();
    WhileEnabled(events::NetDestroyPlayer.Listen([this](std::uint32_t net_id) { DestroyPlayer(net_id); }));
    WhileEnabled(events::NetRestartLife.Listen([this](std::uint32_t net_id) { RestartLife(net_id); }));
}

// Another device's player is moved by what his own device tells, so physics must not push him about.
void NetPlayerController::OnStart() {
    // Both settings suit a figure owned elsewhere; the owner's device undoes them further down.
    m_aim_rot_sprite->SetEnabled(false);
    m_rb2d->SetKinematic(true);
    if (!IsOwned()) return;
    m_rb2d->SetKinematic(false);
    events::SetTrsfToCam.Broadcast(m_aim_rot->Find("CameraTarget"));
    TakeMouse();
    Run(KeepSearching());
    m_aim_rot_sprite->SetEnabled(true);
}

void NetPlayerController::OnStep() {
    if (IsOwned() && !IsDead()) Move();
}

void NetPlayerController::OnFrame() {
    if (!IsOwned()) return;
    if (!IsDead()) {
        AimByStickOrTarget();
        Face();
    }
    // Still runs for a dead player, with the flag telling it so, while aiming and turning stop.
    Animate(IsDead());
}

bool NetPlayerController::WantsTarget() const { return IsAutoAimHeld() && !IsDead(); }

bool NetPlayerController::IsDead() const { return m_player_stat->IsDead(); }
