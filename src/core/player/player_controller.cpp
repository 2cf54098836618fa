/*
 * Runs a character played on this device: steps move him, frames animate, aim and turn him.
 * Broadcast deaths and revivals set one flag that both paths check. A shared-screen game aims at
 * the found target or along the movement and fires by button; otherwise the stick or target
 * decides.
 */
#include "core/player/player_controller.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "core/weapons/weapon_manager.h"
#include "platform/input/virtual_input.h"

using Constants::TypePlayer;

void PlayerController::OnCreate() {
    AbstractPlayerController::OnCreate();
    m_weapons_manager = Owner().Get<WeaponManager>();
}

void PlayerController::OnEnable() {
    AbstractPlayerController::OnEnable();
    m_is_dead = false;
    Run(KeepSearching());
    WhileEnabled(events::DestroyPlayer.Listen([this](TypePlayer player) { DestroyPlayer(player); }));
    WhileEnabled(events::RestartLife.Listen([this](TypePlayer player) { RestartLife(player); }));
}

void PlayerController::OnStart() {
    if (m_player_stat->m_type_player == TypePlayer::PLAYERONE) TakeMouse();
    // Types other than PLAYERTWO keep the default axis and button names.
    if (m_player_stat->m_type_player != TypePlayer::PLAYERTWO) return;
    m_str_horizontal = "Horizontal2";
    m_str_vertical = "Vertical2";
    m_str_hfire = "HFire2";
    m_str_vfire = "VFire2";
    m_name_aim_shot = "AShotPl2";
}

void PlayerController::OnStep() {
    if (!m_is_dead) Move();
}

void PlayerController::OnFrame() {
    Animate(m_is_dead);
    if (m_is_dead) return;
    if (Constants::IS_TWO_PLAYER) return AimOnSharedScreen();
    AimByStickOrTarget();
    Face();
}

// On a shared screen the search goes on even while he is dead; alone it needs auto-aim held and a
// living player.
bool PlayerController::WantsTarget() const { return Constants::IS_TWO_PLAYER || (IsAutoAimHeld() && !m_is_dead); }

bool PlayerController::HoldsLevel() const {
    return m_weapons_manager->GetCurrTypeWeapon() == Constants::TypeWeapon::ARM;
}

// Half a screen has no room for an aim stick.
void PlayerController::AimOnSharedScreen() {
    if (m_enemy_target) {
        AimAtTarget();
    } else {
        AimByMovement();
    }
    Face();  // before he fires, or the first shot at an enemy behind him would leave the other way
    if (m_enemy_target && VirtualInput::Held(m_name_aim_shot)) m_weapons_manager->Shoot();
}

// Both events carry a player type, so another player's death changes nothing here. The marker is
// hidden on revival too.
void PlayerController::SetDead(TypePlayer player, bool is_dead) {
    if (player != m_player_stat->m_type_player) return;
    m_is_dead = is_dead;
    HideMarker();
}
